#!/usr/bin/env bash
# Times `chronella-cli events DATE 31` from start to exit on a store of
# 100,000 events and 1,000 repeating ones: 30 runs, then the median and the
# slowest. Run after a build:
#   bench/cli_events.sh [build folder [events [repeating events]]]
set -euo pipefail
build=${1:-build}
events=${2:-100000}
rules=${3:-1000}
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
"$build/bench/make_bench_store" "$home" "$events" "$rules"
export CHRONELLA_HOME=$home
unset LC_ALL LC_TIME LANG DISPLAY WAYLAND_DISPLAY
"$build/bin/chronella-cli" events 2021-03-01 31 > /dev/null # warm the file cache
times=()
for _ in $(seq 30); do
  start=$(date +%s%N)
  "$build/bin/chronella-cli" events 2021-03-01 31 > /dev/null
  times+=($(( ($(date +%s%N) - start) / 1000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "chronella-cli events DATE 31, $events events and $rules repeating: median ${sorted[15]} µs, slowest ${sorted[29]} µs"
