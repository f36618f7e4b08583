#!/usr/bin/env bash
# The window's cold start as a user meets it: a new `wendrel` process on the
# offscreen platform, from the start of main to the window's first paint
# (wendrel --time-first-paint, which ends the program there). Reports the
# median over RUNS runs of that time and of the process's CPU time (user +
# system, the whole process), which a loaded machine disturbs less.
#
#   bench/gui_cold_start.sh [WENDREL [RUNS]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wendrel=${1:-$here/../build/bin/wendrel}
runs=${2:-11}
elapsed=() cpu=()
for ((r = 0; r < runs; ++r)); do
  out=$( { TIMEFORMAT='%U %S'; time QT_QPA_PLATFORM=offscreen "$wendrel" --time-first-paint 2>/dev/null; } 2>&1)
  elapsed+=("$(awk '/first paint after/ { print $4 }' <<<"$out")")
  cpu+=("$(tail -n 1 <<<"$out" | awk '{ printf "%.1f", ($1 + $2) * 1000 }')")
done
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
echo "wendrel cold start to first paint (offscreen), median of $runs runs:" \
  "$(printf '%s\n' "${elapsed[@]}" | median) ms elapsed, $(printf '%s\n' "${cpu[@]}" | median) ms CPU for the process"
