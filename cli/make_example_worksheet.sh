#!/usr/bin/env bash
# Writes the example dwelling shipped as data/sapdata.dbl: an 85 m2 two-storey
# semi-detached house (1990s cavity masonry, filled cavity, double glazing,
# regular gas boiler with a 120-litre cylinder), recalculated by wendrel-calc.
# Every figure is entered as an assessor enters it: dimensions as
# data/example_dims.txt gives them, U-values, losses, prices and CO2 factors
# as the shipped tables hold them.
# Usage: make_example_worksheet.sh path/to/wendrel-calc path/to/resources/data
set -euo pipefail
calc=$1
data=$2

args=(--new)
set_box() { args+=(--set "$1=$2"); }
set_opt() { args+=(--opt "$1=$2"); }

# 1. Dimensions: two floors of 42.5 m2, as data/example_dims.txt sums them.
#    Ground floor height from floor to ceiling (2.50 m); the first floor from
#    floor to floor, its 2.45 m rooms plus the 0.25 m floor void below them.
set_box 1 42.5;  set_box 2 2.5
set_box 4 42.5;  set_box 5 2.7

# 2. Ventilation: two intermittent extract fans, masonry, solid ground floor,
#    no lobby, fully draught-stripped, two sheltered sides; naturally
#    ventilated, so the natural-ventilation formula (item 3, 0.5 + 0.5 x n^2)
set_box 20 2
set_opt 21 2; set_opt 22 0; set_opt 23 0
set_box 31 100
set_box 37 2
set_opt 33 3

# 3. Elements: area and U-value (W/m2K). Plan 5.0 m wide and 8.5 m deep; the
#    exposed perimeter (front, side, back) is 18.5 m, so the gross wall is
#    18.5 x (2.50 + 2.70) = 96.2 m2, less 14.5 m2 windows and 3.7 m2 doors.
set_box 45 3.7;   set_box 46 3.0     # solid wooden doors
set_box 48 14.5;  set_box 49 2.0     # double glazing, 16 mm gap, low-E 0.15, PVC-U
set_box 57 42.5;  set_box 58 0.45    # solid ground floor, 25 mm insulation, B 4.6 m (4 m row)
set_box 60 78.0;  set_box 61 0.35    # filled cavity wall, age band H (1991 to 1995)
set_box 66 42.5;  set_box 67 0.16    # pitched roof, 250 mm loft insulation

# 4. Water heating: 120 litre cylinder, 35 mm factory foam, thermostat,
#    separately timed, insulated primary pipework
set_box 91 120
set_box 93 0.0191
set_box 95 0.54
set_box 99 360
set_box 100 0

# 5. Internal gains: 12 lighting outlets, 6 low energy, one pump
set_box 108 12; set_box 109 6; set_box 112 1
set_opt 24 0

# 6. Solar gains by orientation: access %, area, flux, transmittance, frame
row() { local k=$((120 + 6 * $1)); set_box $k $2; set_box $((k+1)) $3; set_box $((k+2)) $4
        set_box $((k+3)) $5; set_box $((k+4)) $6; }
row 0 77 4.0 29 0.72 0.7   # North
row 2 77 2.0 48 0.72 0.7   # East
row 4 77 6.5 72 0.72 0.7   # South
row 6 77 2.0 48 0.72 0.7   # West

# 7. Heating: main system rows 4a..4g (Val1..Val3)
set_box 300 78; set_box 301 1; set_box 302 1      # row 1: regular gas boiler, 78 % (SEDBUK), radiators: heating type 1, R 1
set_box 309 1;  set_box 310 1; set_box 311 2      # row 4: radiators, programmer, room thermostat and TRVs: control type 2
set_box 312 2;  set_box 313 0; set_box 314 0      # row 5: control type 2, no temperature adjustment
set_box 185 18                                    # living area: the living room, 4.50 x 4.00 m
set_opt 7 0

# 9. Pumps and fans
set_box 203 1; set_box 205 1
set_opt 8 0; set_opt 9 0; set_opt 34 0; set_opt 35 0

# 10. Prices (p/kWh) and standing charges (GBP) of data/t12_ae.txt and
#     t12_be.txt: mains gas and standard electricity
set_box 220 2.10     # space heating, main
set_box 231 2.10     # water heating, gas
set_box 233 7.12     # pumps and fans, electricity
set_box 235 560      # lighting energy
set_box 236 7.12
set_box 246 40

# 12. Emission factors (kg CO2/kWh) and lighting energy
set_box 261 0.194; set_box 264 0.422; set_box 267 0.194
set_box 278 0.422; set_box 280 560; set_box 281 0.422

# 13. No solar collector
set_opt 37 0

# Settings: English, report words in English, category colours
set_opt 12 0; set_opt 20 0
set_opt 80 15923191; set_opt 81 15923191; set_opt 82 16777215; set_opt 83 14219519
set_opt 84 16777215; set_opt 85 15923191; set_opt 86 15923191; set_opt 87 16777215
set_opt 88 16777215

# Project rows 1..22 as in the project file beside it
n=0
while IFS= read -r line || [ -n "$line" ]; do
  n=$((n + 1))
  line=${line%$'\r'}
  [ $n -le 22 ] && [ -n "$line" ] && args+=(--text "$n=$line")
done < "$data/cuProj.txt"

# The lighting energy of lines 93 and 109 counts as typed by its figure, as in
# a data file from before the choice of Opts[101] (0).
set_opt 101 0

"$calc" "${args[@]}" --write "$data/sapdata.dbl"
