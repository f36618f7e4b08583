#!/usr/bin/env bash
# Writes the template a new worksheet starts from, data/template.dbl: no
# dwelling, no project rows; the category colours of the example, the
# choices an assessor most often needs, and the standard prices, standing
# charge and CO2 factors of the shipped price table data/t12_ae.txt (mains
# gas for the heating and hot water, standard electricity for the secondary
# heaters, pumps, fans and lighting).
# Usage: make_template_worksheet.sh path/to/wendrel-calc path/to/resources/data
set -euo pipefail
calc=$1
data=$2

# A record of the price table: "Name: standing  price co2 primary".
record() {
  local line
  line=$(grep -m1 -P "^\t+$1: " "$data/t12_ae.txt") || { echo "no '$1' in t12_ae.txt" >&2; exit 1; }
  echo "${line#*: }"
}
read -r gas_standing gas_price gas_co2 _ <<<"$(record 'Mains gas')"
read -r _ elec_price elec_co2 _ <<<"$(record 'Standard tariff')"

args=(--new --no-calc)
set_box() { args+=(--set "$1=$2"); }
set_opt() { args+=(--opt "$1=$2"); }

# 10. Prices (p/kWh) and the standing charge (GBP a year)
set_box 220 "$gas_price"    # space heating, main system: mains gas
set_box 222 "$elec_price"   # space heating, secondary system: electric heaters
set_box 231 "$gas_price"    # water heating: mains gas
set_box 233 "$elec_price"   # pumps and fans
set_box 236 "$elec_price"   # lighting
set_box 246 "$gas_standing"

# 12. Emission factors (kg CO2/kWh)
set_box 261 "$gas_co2"; set_box 264 "$elec_co2"; set_box 267 "$gas_co2"
set_box 278 "$elec_co2"; set_box 281 "$elec_co2"

# Choices: natural ventilation (the natural-ventilation formula of item 3),
# no mechanical ventilation system, no keep-hot facility, main system shown.
set_opt 33 3; set_opt 34 0; set_opt 35 0; set_opt 7 0
# The energy for lighting (boxes 235 and 280) worked out from the worksheet.
set_opt 101 2

# Settings: English, report words in English, the category colours
set_opt 12 0; set_opt 20 0
set_opt 80 15923191; set_opt 81 15923191; set_opt 82 16777215; set_opt 83 14219519
set_opt 84 16777215; set_opt 85 15923191; set_opt 86 15923191; set_opt 87 16777215
set_opt 88 16777215

"$calc" "${args[@]}" --write "$data/template.dbl" >/dev/null
