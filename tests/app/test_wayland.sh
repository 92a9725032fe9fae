#!/usr/bin/env bash
# The real program on a Wayland desktop: sway's headless compositor, which
# like KDE's draws the title bars, with QT_QPA_PLATFORM=wayland. Chronella
# starts without loading an OpenGL driver; its windows open from the keyboard
# and from window keys (as a second start sends them) and close as their title
# bars' close buttons close them; the calendar makes an event by keyboard; the
# places X11 lets it choose are left to the compositor without a warning, the
# sizes kept; and it ends cleanly, twice, the second time with the places the
# first stored. With a tray (a StatusNotifierItem host on a private session
# bus) its icon registers and answers clicks. Under weston, which leaves title
# bars to the program, it draws its own, still without an OpenGL driver, and a
# window that asks for OpenGL gets it.
#   test_wayland.sh BIN_DIR
set -euo pipefail
# sway refuses to run as root: run as root (as CI does), the test runs again
# as an ordinary user in a user namespace of its own, to which root's files
# (the build, wherever it is) belong.
if [ "$(id -u)" = 0 ]; then
  exec unshare --user --map-user=1000 --map-group=1000 -- "$0" "$@"
fi
bin=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/scratch_run.sh"
fail() {
  echo "FAIL: $*" >&2
  for log in chronella sway; do [ -f "$work/$log.log" ] && { echo "--- $log:" >&2; tail -20 "$work/$log.log" >&2; }; done
  exit 1
}

export HOME=$work CHRONELLA_HOME=$work/data LANG=C.UTF-8 XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=wayland
# Nothing may fall back to X11, nor find a tray on the caller's session bus.
unset DISPLAY LC_ALL LC_TIME DBUS_SESSION_BUS_ADDRESS
mkdir -m 700 "$XDG_RUNTIME_DIR"

cat >"$work/sway.cfg" <<'CFG'
output HEADLESS-1 resolution 1280x900
xwayland disable
# Stacked windows, as on GNOME and KDE, rather than tiles.
for_window [app_id="chronella"] floating enable
CFG
WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman \
  sway -c "$work/sway.cfg" >"$work/sway.log" 2>&1 & pids+=($!)
for _ in $(seq 100); do
  compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" >/dev/null && compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" >/dev/null && break
  sleep 0.1
done
WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -1)") || fail "sway did not start"
SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*" | head -1) || fail "sway did not start"
export WAYLAND_DISPLAY SWAYSOCK

# The windows the compositor shows, one a line: title, a tab, width x height.
windows() {
  swaymsg -t get_tree | /usr/bin/python3 -c '
import json, sys
def walk(node):
    if node.get("pid"):
        print("%s\t%dx%d" % (node["name"], node["rect"]["width"], node["rect"]["height"]))
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        walk(child)
walk(json.load(sys.stdin))'
}
titles() { windows | cut -f1; }
size_of() { windows | awk -F'\t' -v name="$1" '$1 == name {print $2}'; }
opens() {
  for _ in $(seq 100); do titles | grep -qxF "$1" && return 0; sleep 0.1; done
  fail "\"$1\" did not open (windows: $(titles | tr '\n' ','))"
}
closes() {
  for _ in $(seq 50); do titles | grep -qxF "$1" || return 0; sleep 0.1; done
  fail "\"$1\" did not close (windows: $(titles | tr '\n' ,))"
}
# Keys to the window with the focus. Each wtype is a new keyboard: the pause
# first lets the program take it.
keys() { wtype -s 300 "$@"; }
# As the close button of the window's title bar closes it.
close_window() { swaymsg "[title=\"^$1\$\"] kill" >/dev/null; }
# No line of Qt or the platform complaining.
quiet_log() {
  ! grep -iE 'qt\.|wayland|QWidget|QWindow|EGL|warning|critical' "$work/chronella.log" \
    || fail "the program complained under Wayland"
}
ends_cleanly() {
  kill -TERM "$program"
  local status=0
  wait "$program" || status=$?
  [ "$status" = 0 ] || fail "the program ended with $status"
  quiet_log
}

for start in 1 2; do
  # Without a tray the Events Calendar opens at start.
  "$bin/chronella" >"$work/chronella.log" 2>&1 & program=$!
  opens "Events Calendar"
  sleep 1
  # The compositor places it, but it keeps the size it was closed at.
  if [ "$start" = 1 ]; then
    swaymsg '[title="^Events Calendar$"] resize set 760 560' >/dev/null
    sleep 0.5
    size=$(size_of "Events Calendar")
  elif [ "$(size_of "Events Calendar")" != "$size" ]; then
    fail "the Events Calendar opened at $(size_of "Events Calendar"), not at $size as it closed"
  fi
  # Shared-memory buffers only: no OpenGL driver (Mesa, LLVM) for a program
  # that draws none.
  ! grep -E 'libEGL_mesa|/dri/|libLLVM|libgbm' "/proc/$program/maps" \
    || fail "the program loaded an OpenGL driver under Wayland"

  # The calendar by keyboard: Tab to the month grid, a week on (two at the
  # second start), Enter makes an event there, typed and saved with Enter.
  weeks=()
  for _ in $(seq "$start"); do weeks+=(-k Down); done
  keys -k Tab -k Tab -k Tab -k Tab "${weeks[@]}" -k Return
  opens "Event"
  sleep 0.5
  keys "Made on Wayland $start" -k Return
  closes "Event"
  day=$(date -d "+$((7 * start)) days" +%Y-%m-%d)
  "$bin/chronella-cli" events "$day" | grep -q "Made on Wayland $start" \
    || fail "the event typed on the grid is not on $day: $("$bin/chronella-cli" events "$day")"

  # Help and Calendar Preferences from the calendar's menus, closed by Escape.
  keys -M alt -k h -m alt -k h
  opens "Chronella Help"
  keys -k Escape
  closes "Chronella Help"
  keys -M alt -k c -m alt -k c
  opens "Calendar Preferences"
  keys -k Escape
  closes "Calendar Preferences"

  # The other working windows and Preferences from window keys; a second start
  # brings up the running calendar and ends.
  send L
  opens "Alarm Manager"
  send T
  opens "Task Lists"
  "$bin/chronella" >>"$work/chronella.log" 2>&1 || fail "a second start failed"
  send P
  opens "Chronella Preferences"
  keys -k Escape
  closes "Chronella Preferences"

  # Closed from their title bars; each stores its place for the next start.
  for name in "Task Lists" "Alarm Manager" "Events Calendar"; do
    close_window "$name"
    closes "$name"
  done
  ends_cleanly
done

# A panel with a tray, which on Wayland can only be a StatusNotifierItem host:
# the icon registers there, and two clicks on it bring back the calendar
# closed from its title bar.
dbus-daemon --config-file="$here/../support/session-bus.conf" --nofork --print-address=3 \
  3>"$work/bus-address" >/dev/null 2>&1 & pids+=($!)
for _ in $(seq 50); do [ -s "$work/bus-address" ] && break; sleep 0.1; done
DBUS_SESSION_BUS_ADDRESS=$(head -1 "$work/bus-address") || fail "no session bus"
export DBUS_SESSION_BUS_ADDRESS
/usr/bin/python3 "$here/status_notifier_watcher.py" >"$work/tray" & pids+=($!)
for _ in $(seq 50); do grep -q ready "$work/tray" && break; sleep 0.1; done
grep -q ready "$work/tray" || fail "the tray did not start"
"$bin/chronella" >"$work/chronella.log" 2>&1 & program=$!
for _ in $(seq 100); do grep -q '^item ' "$work/tray" && break; sleep 0.1; done
item=$(awk '/^item / {print $2; exit}' "$work/tray")
[ -n "$item" ] || fail "no tray icon registered"
opens "Events Calendar"
close_window "Events Calendar"
closes "Events Calendar"
/usr/bin/python3 "$here/status_notifier_watcher.py" --activate "$item" || fail "the tray icon does not answer"
opens "Events Calendar"
ends_cleanly
unset DBUS_SESSION_BUS_ADDRESS

# weston leaves title bars to the program: there Chronella draws its own
# (Qt's decoration plugin), still without the OpenGL driver; its windows open
# (the protocol log names each as it takes its title) and it says nothing
# else either. A window that asks for OpenGL gets it there, title bar and all.
weston --backend=headless-backend.so --socket=weston-test --idle-time=0 >"$work/weston.log" 2>&1 & pids+=($!)
for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/weston-test" ] && break; sleep 0.1; done
[ -S "$XDG_RUNTIME_DIR/weston-test" ] || { cat "$work/weston.log" >&2; fail "weston did not start"; }
export WAYLAND_DISPLAY=weston-test
WAYLAND_DEBUG=client "$bin/chronella" >"$work/protocol.log" 2>&1 & program=$!
titled() {
  for _ in $(seq 100); do grep -qF "set_title(\"$1\")" "$work/protocol.log" && return 0; sleep 0.1; done
  fail "\"$1\" did not open under weston"
}
titled "Events Calendar"
for _ in $(seq 100); do grep -q libbradient "/proc/$program/maps" && break; sleep 0.1; done
grep -q libbradient "/proc/$program/maps" || fail "no title bar for the Events Calendar under weston"
! grep -E 'libEGL_mesa|/dri/|libLLVM|libgbm' "/proc/$program/maps" \
  || fail "the program loaded an OpenGL driver under weston"
send L
titled "Alarm Manager"
kill -TERM "$program"
status=0
wait "$program" || status=$?
[ "$status" = 0 ] || fail "the program ended with $status under weston"
# The protocol log's own lines aside.
grep -v '^\[ *[0-9.]*\] ' "$work/protocol.log" >"$work/chronella.log" || true
quiet_log
"$bin/wayland_opengl_check" >"$work/opengl.log" 2>&1 || fail "OpenGL under weston: $(cat "$work/opengl.log")"
echo "PASS: Chronella ran under Wayland: windows opened and closed, an event made by keyboard, the tray icon, title bars drawn without the OpenGL driver, OpenGL when asked for, no complaint"
