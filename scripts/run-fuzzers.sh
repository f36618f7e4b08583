#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a bounded time, each on a
# scratch copy of its corpus: the hand-made seeds of fuzz/corpus/<target>/
# and the shipped files that fuzz/shipped_seeds.txt names. The repository is
# never written. Any crash, sanitizer report, leak, hang or broken property
# is a finding: the input is kept under <build>/fuzz-findings/ and the
# script fails.
#
#   bash scripts/run-fuzzers.sh [BUILD_DIR] [SECONDS_PER_TARGET]
#
# FUZZ_JOBS targets run at the same time (default 2).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(cd "${1:-build-fuzz}" && pwd)
seconds=${2:-30}
jobs=${FUZZ_JOBS:-2}
findings=$build/fuzz-findings
mkdir -p "$findings"

targets=()
for exe in "$build"/fuzz/fuzz_*; do
  [ -x "$exe" ] && [ -f "$exe" ] && targets+=("$exe")
done
if [ ${#targets[@]} -eq 0 ]; then
  echo "run-fuzzers: no fuzz targets in $build/fuzz" >&2
  exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

run_one() {
  local exe=$1 name corpus log
  name=$(basename "$exe")
  corpus=$scratch/$name
  log=$scratch/$name.log
  mkdir -p "$corpus"
  if [ -d "$root/fuzz/corpus/$name" ]; then cp -r "$root/fuzz/corpus/$name/." "$corpus/"; fi
  while read -r target glob; do
    [ "$target" = "$name" ] || continue
    for file in $glob; do
      [ -f "$file" ] && cp "$file" "$corpus/shipped-$(basename "$file")"
    done
  done < <(grep -v '^[[:space:]]*#' "$root/fuzz/shipped_seeds.txt" | grep -v '^[[:space:]]*$')
  if (cd "$scratch" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
      UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      "$exe" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=65536 \
      -artifact_prefix="$findings/$name-" -print_final_stats=1 "$corpus" >"$log" 2>&1); then
    echo "run-fuzzers: $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" |
      grep -o '[0-9]*$') inputs, no finding"
  else
    echo "run-fuzzers: $name: FINDING (input kept in $findings/)" >&2
    tail -n 40 "$log" >&2
    return 1
  fi
}
export -f run_one
export root scratch seconds findings

printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_one "$1"' _ {}
