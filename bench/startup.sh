#!/usr/bin/env bash
# Start-up cost of Chronella beside a bare Qt window program of ours (the
# floor), under X11 (Xvfb, without a tray host) and under Wayland (weston's
# headless compositor): over 7 runs each, the time from start until the window
# is viewable and the resident memory 2 s later; an empty store and one of
# 20,000 events. Prints medians and the ratios to the floor. Run after a build:
#   bench/startup.sh [build folder] [program]
# where program defaults to the build's bin/chronella (give an installed
# prefix's bin/chronella to time the installed program).
# Under X11 the window is viewable when X says so (asked every 10 ms); weston
# has no one to ask, so there it counts from the program's own protocol log,
# when the window takes its title, just before its first picture. weston, like
# GNOME, leaves the title bars to the program; the "compositor decorates" rows
# run as Chronella runs where the compositor draws them (KDE, sway). The floor
# takes Qt's Wayland defaults, which load the OpenGL driver for its title bar;
# Chronella sets up OpenGL only when asked for (src/app/wayland_buffers.h), so
# under Wayland it stays below the floor. The last line sets its private
# memory under weston against X11's.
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
mkdir -m 700 "$work/wayland"
XDG_RUNTIME_DIR=$work/wayland weston --backend=headless-backend.so --socket=bench --idle-time=0 \
  --width=1280 --height=900 >"$work/weston.log" 2>&1 &
weston=$!
# Only the script's own shell cleans up, not the subshells that measure.
trap '[ "$BASHPID" = "$$" ] && { kill $xvfb $weston 2>/dev/null; rm -rf "$work"; }' EXIT
export DISPLAY=$display
sleep 1
[ -S "$work/wayland/bench" ] || { echo "weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }

median() { printf '%s\n' "$@" | sort -n | sed -n "$(( ($# + 1) / 2 ))p"; }

# Whether the window titled $1 is viewable on the display in use.
shows() {
  if [ "${QT_QPA_PLATFORM:-xcb}" = xcb ]; then
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1
  else
    grep -qF "set_title(\"$1\")" "$work/log"
  fi
}

# One run: start, wait for the window titled $2, sleep 2 s, read VmRSS and
# RssAnon (the private part: the rest is files mapped, such as libraries and
# the store, which the system shares and can drop), end.
# Prints "milliseconds resident-KiB private-KiB".
measure() {
  local command=$1 title=$2 start pid rss
  start=$(date +%s%N)
  $command >"$work/log" 2>&1 &
  pid=$!
  # xdotool's own --sync looks only every half second: ask every 10 ms,
  # for 30 s at the most.
  local tries=0
  until shows "$title"; do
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

report() {
  awk -v name="$1" -v ms="$2" -v kib="$3" -v anon="$4" -v fms="${floor_result[0]}" -v fkib="${floor_result[1]}" \
      -v fanon="${floor_result[2]}" 'BEGIN {
    printf "%-44s %6d ms (%.2f x floor)  %7.1f MiB (floor + %.1f MiB), private %.1f MiB (floor + %.1f MiB)\n",
           name, ms, ms / fms, kib / 1024, (kib - fkib) / 1024, anon / 1024, (anon - fanon) / 1024 }'
}
report_floor() {
  awk -v name="$1" -v ms="${floor_result[0]}" -v kib="${floor_result[1]}" -v anon="${floor_result[2]}" 'BEGIN {
    printf "%-44s %6d ms                    %7.1f MiB,                   private %.1f MiB\n",
           name, ms, kib / 1024, anon / 1024 }'
}

mkdir -p "$work/empty"
"$build/bench/make_bench_store" "$work/full" 20000

export QT_QPA_PLATFORM=xcb
floor_result=($(series "$floor" "Floor Window"))
report_floor "X11: floor (bare Qt window)"
x11_empty=($(run_chronella empty))
x11_full=($(run_chronella full))
report "X11: Chronella, empty store" "${x11_empty[@]}"
report "X11: Chronella, 20,000 events" "${x11_full[@]}"

# The socket by its full path: each case has a runtime folder of its own.
export QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=$work/wayland/bench WAYLAND_DEBUG=client
floor_result=($(series "$floor" "Floor Window"))
report_floor "Wayland: floor (bare Qt window)"
wayland_empty=($(run_chronella empty))
wayland_full=($(run_chronella full))
report "Wayland: Chronella, empty store" "${wayland_empty[@]}"
report "Wayland: Chronella, 20,000 events" "${wayland_full[@]}"
export QT_WAYLAND_DISABLE_WINDOWDECORATION=1
report "Wayland, compositor decorates: empty store" $(run_chronella empty)
report "Wayland, compositor decorates: 20,000 ev." $(run_chronella full)

# Chronella's own windows under weston against X11, private memory.
awk -v e="${wayland_empty[2]}" -v xe="${x11_empty[2]}" -v f="${wayland_full[2]}" -v xf="${x11_full[2]}" 'BEGIN {
  printf "Wayland (weston) against X11, private: empty store %+.1f MiB, 20,000 events %+.1f MiB\n",
         (e - xe) / 1024, (f - xf) / 1024 }'
