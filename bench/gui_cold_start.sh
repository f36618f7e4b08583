#!/usr/bin/env bash
# The window's cold start as a user meets it: a new `wendrel` process on the
# offscreen platform, from the start of main to the window's first paint
# (wendrel --time-first-paint), the median of RUNS runs.
#
#   bench/gui_cold_start.sh [WENDREL [RUNS]]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
wendrel=${1:-$here/../build/bin/wendrel}
runs=${2:-11}
times=()
for ((r = 0; r < runs; ++r)); do
  line=$(QT_QPA_PLATFORM=offscreen "$wendrel" --time-first-paint 2>/dev/null | grep 'first paint after')
  times+=("$(awk '{ print $4 }' <<<"$line")")
done
median=$(printf '%s\n' "${times[@]}" | sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }')
echo "wendrel cold start to first paint (offscreen): median $median ms of $runs runs (${times[*]})"
