#!/usr/bin/env bash
# Start-up cost of Chronella beside a bare Qt window program of ours (the
# floor): over 7 runs each, the time from start until the window is viewable
# (asked of X every 10 ms under Xvfb, without a tray host) and the resident
# memory 2 s later; an empty store and one of 20,000 events. Prints medians
# and the ratios to the floor. Run after a build:
#   bench/startup.sh [build folder] [program]
# where program defaults to the build's bin/chronella (give an installed
# prefix's bin/chronella to time the installed program).
set -euo pipefail
# A session bus, as every desktop session has: without one each program would
# start a bus of its own on the way (the tray icon asks for one at once).
if [ -z "${CHRONELLA_BENCH_BUS:-}" ]; then
  CHRONELLA_BENCH_BUS=1 exec dbus-run-session -- "$0" "$@" 2> >(grep -v 'Failed to set fd limit' >&2)
fi
build=$(realpath "${1:-build}")
program=${2:-$build/bin/chronella}
floor=$build/bench/floor_window
runs=7

work=$(mktemp -d)
for n in $(seq 90 199); do
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { display=:$n; break; }
done
# -noreset: the server would otherwise reset, and refuse connections for a
# moment, each time its last program ends.
Xvfb "$display" -screen 0 1280x900x24 -noreset >/dev/null 2>&1 &
xvfb=$!
# Only the script's own shell cleans up, not the subshells that measure.
trap '[ "$BASHPID" = "$$" ] && { kill $xvfb 2>/dev/null; rm -rf "$work"; }' EXIT
export DISPLAY=$display
sleep 1

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# One run: start, wait for the window titled $2, sleep 2 s, read VmRSS and
# RssAnon (the private part: the rest is files mapped, such as libraries and
# the store, which the system shares and can drop), end.
# Prints "milliseconds resident-KiB private-KiB".
measure() {
  local command=$1 title=$2 start pid rss
  start=$(date +%s%N)
  $command >>"$work/log" 2>&1 &
  pid=$!
  # xdotool's own --sync looks only every half second: ask every 10 ms,
  # for 30 s at the most.
  local tries=0
  until xdotool search --onlyvisible --name "^$title\$" >/dev/null 2>&1; do
    (( ++tries < 3000 )) || { echo "no window \"$title\" from $command:" >&2; tail "$work/log" >&2; exit 1; }
    sleep 0.01
  done
  local shown=$(( ($(date +%s%N) - start) / 1000000 ))
  sleep 2
  rss=$(awk '/^VmRSS/ {r = $2} /^RssAnon/ {a = $2} END {print r, a}' "/proc/$pid/status")
  kill "$pid"; wait "$pid" 2>/dev/null || true
  echo "$shown $rss"
}

# Runs a case $runs times after one warm-up; prints the medians of the three.
series() {
  local times=() sizes=() private=() result
  measure "$1" "$2" >/dev/null
  for _ in $(seq "$runs"); do
    result=($(measure "$1" "$2"))
    times+=("${result[0]}"); sizes+=("${result[1]}"); private+=("${result[2]}")
  done
  echo "$(median "${times[@]}") $(median "${sizes[@]}") $(median "${private[@]}")"
}

run_chronella() {
  local home=$work/$1
  export CHRONELLA_HOME=$home XDG_RUNTIME_DIR=$work/run-$1
  mkdir -p "$XDG_RUNTIME_DIR"; chmod 700 "$XDG_RUNTIME_DIR"
  series "$program" "Events Calendar"
}

floor_result=($(series "$floor" "Floor Window"))
mkdir -p "$work/empty"
empty=($(run_chronella empty))
"$build/bench/make_bench_store" "$work/full" 20000
full=($(run_chronella full))

report() {
  awk -v name="$1" -v ms="$2" -v kib="$3" -v anon="$4" -v fms="${floor_result[0]}" -v fkib="${floor_result[1]}" \
      -v fanon="${floor_result[2]}" 'BEGIN {
    printf "%-28s %6d ms (%.2f x floor)  %7.1f MiB (floor + %.1f MiB), private %.1f MiB (floor + %.1f MiB)\n",
           name, ms, ms / fms, kib / 1024, (kib - fkib) / 1024, anon / 1024, (anon - fanon) / 1024 }'
}
awk -v ms="${floor_result[0]}" -v kib="${floor_result[1]}" -v anon="${floor_result[2]}" 'BEGIN {
  printf "%-28s %6d ms                    %7.1f MiB,                   private %.1f MiB\n",
         "floor (bare Qt window)", ms, kib / 1024, anon / 1024 }'
report "Chronella, empty store" "${empty[@]}"
report "Chronella, 20,000 events" "${full[@]}"
