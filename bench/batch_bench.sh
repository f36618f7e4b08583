#!/usr/bin/env bash
# Batch throughput of wendrel-calc: makes 20,000 data files in a temporary
# folder (variants of the shipped example) and times the summary, --csv and
# --boxes over all of them, and --csv with --jobs 2. Reports files per second
# of elapsed time and per CPU-second (user + system), the median of RUNS runs.
#
#   bench/batch_bench.sh [WENDREL_CALC [RUNS [FILES [BASELINE_CALC]]]]
#
# WENDREL_CALC defaults to build/bin/wendrel-calc; the output of each run is
# written to a file in the temporary folder, as a batch would write it. With
# BASELINE_CALC (an older build) each run times the baseline and then the
# program in turn, so that both meet the same load on a busy machine.
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
calc=$(realpath "${1:-$here/../build/bin/wendrel-calc}")
runs=${2:-5}
files=${3:-20000}
baseline=${4:+$(realpath "$4")}
example="$here/../resources/data/sapdata.dbl"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# Ten different dwellings: the example with another floor area, wall U-value,
# heating efficiency and fuel price each.
for i in 0 1 2 3 4 5 6 7 8 9; do
  "$calc" "$example" --set 1=$((40 + 7 * i)) --set 61=0.$((25 + 3 * i)) --set 300=$((70 + 2 * i)) \
    --set 220=$((2 + i)).5 --write "v$i.dbl" >/dev/null
done
# One file of FILES images, cut into FILES data files by one process.
for ((i = 0; i < files; i += 10)); do printf '%s\n' v0.dbl v1.dbl v2.dbl v3.dbl v4.dbl v5.dbl v6.dbl v7.dbl v8.dbl v9.dbl; done |
  head -n "$files" | xargs cat >all.bin
mkdir d
split -b 16836 -a 5 -d --additional-suffix=.dbl all.bin d/f
rm all.bin
mapfile -t names < <(cd d && printf '%s\n' f*.dbl)
cd d

# "elapsed user system" of one run of program $1, in seconds.
one_run() {
  local program=$1
  shift
  local TIMEFORMAT='%R %U %S'
  { time "$program" "$@" "${names[@]}" >../out.txt 2>../err.txt; } 2>&1 | tail -n 1
}

median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

line() {
  awk -v label="$1" -v n="${#names[@]}" -v e="$2" -v c="$3" 'BEGIN {
    printf "%-26s %8.3f s %8.3f CPU-s %10.0f files/s %10.0f files/CPU-s\n", label, e, c,
      (e > 0 ? n / e : 0), (c > 0 ? n / c : 0) }'
}

report() {
  local label=$1
  shift
  local elapsed=() cpu=() base_elapsed=() base_cpu=() e u s
  for ((r = 0; r < runs; ++r)); do
    if [[ -n $baseline ]]; then
      read -r e u s < <(one_run "$baseline" "$@")
      base_elapsed+=("$e")
      base_cpu+=("$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')")
    fi
    read -r e u s < <(one_run "$calc" "$@")
    elapsed+=("$e")
    cpu+=("$(awk -v u="$u" -v s="$s" 'BEGIN { print u + s }')")
  done
  if [[ -n $baseline ]]; then
    line "$label (baseline)" "$(printf '%s\n' "${base_elapsed[@]}" | median)" \
      "$(printf '%s\n' "${base_cpu[@]}" | median)"
  fi
  line "$label" "$(printf '%s\n' "${elapsed[@]}" | median)" "$(printf '%s\n' "${cpu[@]}" | median)"
}

echo "wendrel-calc over ${#names[@]} files, median of $runs runs"
report "summary"
report "--csv" --csv
report "--boxes" --boxes
if "$calc" --help | grep -q -- --jobs; then
  saved=$baseline
  baseline=""
  report "--csv --jobs 2" --csv --jobs 2
  report "--boxes --jobs 2" --boxes --jobs 2
  baseline=$saved
fi
