#!/usr/bin/env bash
# Runs a command (a window test) as on a Wayland desktop that leaves title
# bars to the program, as GNOME does: in weston's headless compositor, with
# QT_QPA_PLATFORM=wayland and no X11 display to fall back to. Ends as the
# command ends.
#   on_weston.sh COMMAND [ARGUMENT...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/scratch_run.sh"
export XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=weston-test
# The headless compositor has no seat (no keyboard at all), where Qt 6.4's
# Wayland text input would crash at the first key the test sends: the keys
# go through the compose input, as under X11.
export QT_IM_MODULE=compose
unset DISPLAY
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --width=1280 --height=900 \
  >"$work/weston.log" 2>&1 & pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ] || { echo "FAIL: weston did not start:" >&2; cat "$work/weston.log" >&2; exit 1; }
"$@"
