#!/usr/bin/env bash
# A screen reader's view of Chronella: the real program on Xvfb (openbox),
# on a private session bus with its accessibility bus, read through AT-SPI by
# accessibility_walk.py. Every control a person can act on, in every window
# (opened by the keyboard, a click on a control AT-SPI locates, or a window key
# sent as a second start sends it), must have a name; the day list reads its
# events and the month grid its days.
#   test_accessibility.sh BIN_DIR SAMPLE_DATA_TOOL
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# A session bus of our own: the accessibility bus is started on it on demand.
# The accessibility bus it starts keeps its socket in the runtime folder: a
# folder of this run's own, so that two runs at once never share one.
if [ -z "${CHRONELLA_A11Y_BUS:-}" ]; then
  runtime=$(mktemp -d)
  status=0
  CHRONELLA_A11Y_BUS=1 XDG_RUNTIME_DIR=$runtime dbus-run-session -- "$0" "$@" || status=$?
  rm -rf "$runtime"
  exit $status
fi
bin=$(cd "$1" && pwd)
sample_data=$2
# Debian's own Python, which the python3-pyatspi package extends.
walk() { /usr/bin/python3 "$here/accessibility_walk.py" "$@"; }
source "$here/scratch_run.sh"
fail() { echo "FAIL: $*" >&2; [ -f "$work/chronella.log" ] && cat "$work/chronella.log" >&2; exit 1; }
# A window with unnamed controls is reported, and the walk goes on to the next.
failed=()
check() { local what=$1; shift; walk "$@" || failed+=("$what"); }
started=$SECONDS

export HOME=$work CHRONELLA_HOME=$work/data XDG_RUNTIME_DIR=$work/run QT_QPA_PLATFORM=xcb
# English dates and day names whatever this machine's locale.
unset LC_ALL LC_TIME
export LANG=en_US.UTF-8
# Qt speaks to the accessibility bus without a screen reader asking for it.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_desktop

# A month of events around today (today's include "Staff meeting"), alarms
# and task lists.
"$sample_data" || fail "no sample data"
# An alarm two minutes ago that the last run ten minutes ago missed: it rings
# at the program's first tick, ten seconds after the start.
missed_day=$(date -d '2 minutes ago' +%-m/%-d/%Y)
missed_time=$(date -d '2 minutes ago' '+%-I:%M %p')
last_run=$(date -d '10 minutes ago' +%Y-%m-%dT%H:%M:%S)
sqlite3 "$CHRONELLA_HOME/settings.db" <<SQL || fail "could not set up the missed alarm"
INSERT OR IGNORE INTO store_keys(parent, name, folded)
  SELECT id, 'Alarms', 'software\\velmora\\chronella\\alarms' FROM store_keys
  WHERE folded = 'software\\velmora\\chronella';
INSERT OR IGNORE INTO store_keys(parent, name, folded)
  SELECT id, '$missed_day', lower('software\\velmora\\chronella\\alarms\\$missed_day') FROM store_keys
  WHERE folded = 'software\\velmora\\chronella\\alarms';
INSERT INTO store_values(key, name, folded, data)
  SELECT id, '$missed_time', lower('$missed_time'), 'Water the plants|Bell.wav' FROM store_keys
  WHERE folded = lower('software\\velmora\\chronella\\alarms\\$missed_day');
INSERT OR REPLACE INTO store_values(key, name, folded, data)
  SELECT id, 'Last Run', 'last run', '$last_run' FROM store_keys
  WHERE folded = 'software\\velmora\\chronella\\preferences';
SQL

# Without a tray the Events Calendar opens at start.
"$bin/chronella" >"$work/chronella.log" 2>&1 & pids+=($!)

window() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
# Keys to one window, once it has the focus.
keys() {
  local id
  id=$(window "$1") || fail "\"$1\" is not open"
  shift
  xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
  xdotool key --clearmodifiers --delay 150 "$@"
}
# A click on a control of a window (on a list, its first row), where AT-SPI says it is.
click() {
  xdotool windowactivate --sync "$(window "$1")" >/dev/null 2>&1 || true
  local at
  at=$(walk --point "$2" "$1") || fail "no \"$2\" to click in \"$1\""
  xdotool mousemove $at click 1
}
closes() {
  for _ in $(seq 50); do xdotool search --onlyvisible --name "^$1\$" >/dev/null || return 0; sleep 0.1; done
  fail "\"$1\" did not close on Escape"
}

# The missed alarm rings in a window of its own at the first tick. Waited for
# first, so that it takes the focus from no other step.
check "the Alarm window" --timeout 20 "Alarm"
keys "Alarm" Escape
closes "Alarm"

send L
send T
check "the working windows" --event "Staff meeting" --month-grid "Events Calendar" "Alarm Manager" "Task Lists"

# The event editor from the day list: Enter edits the event clicked on.
click "Events Calendar" "Events of the selected day"
keys "Events Calendar" Return
check "the event editor" --expect "All day" --expect "Lasts" --expect "Ends at" --expect "Repeat by rule" \
  --expect "15 minutes" --expect "Other lead times in minutes" "Event"
# A rule's parts show once a rule is chosen.
click "Event" "Lasts"
keys "Event" Tab Tab space
check "the event editor's rule" --expect "Repeat every" --expect "Repeat from" --expect "Monday" \
  --expect "Repeat until" --expect "Number of times" "Event"
keys "Event" Escape
closes "Event"

# The day customisation panel over the day list, from its Custom button.
click "Events Calendar" "Custom"
check "the day customisation panel" --expect "Customize Selected Date" "Events Calendar"
click "Events Calendar" "<-Back"

# Search over the day list (Ctrl+F), with what it found; Escape ends it.
keys "Events Calendar" ctrl+f s t a f f
check "the calendar's search" --expect "Search events" --expect "Events found" --expect "Done" "Events Calendar"
keys "Events Calendar" Escape

# Upcoming from the Tools menu; Escape closes it.
keys "Events Calendar" alt+t u
check "Upcoming" --expect "Upcoming events and alarms" --expect "Show in Calendar" "Upcoming"
keys "Upcoming" Escape
closes "Upcoming"

# The Holiday Editor from the Calendar menu, and Add New Holiday and Import
# Holidays from it.
keys "Events Calendar" alt+c h
check "the Holiday Editor" "Holiday Editor"
click "Holiday Editor" "New"
check "Add New Holiday" "Add New Holiday" --expect "Every year"
keys "Add New Holiday" Escape
closes "Add New Holiday"
click "Holiday Editor" "Import..."
check "Import Holidays" "Import Holidays" --expect "iCalendar file" --expect "From year" --expect "To year"
keys "Import Holidays" Escape
closes "Import Holidays"
keys "Holiday Editor" Escape
closes "Holiday Editor"

# The calendar's other windows from its menus.
keys "Events Calendar" alt+c c
check "Calendar Preferences" --expect "Week starts on:" --expect "Show week numbers" "Calendar Preferences"
keys "Calendar Preferences" Escape
closes "Calendar Preferences"
keys "Events Calendar" alt+c p
check "the print options" "Print Event Options"
keys "Print Event Options" Escape
closes "Print Event Options"
keys "Events Calendar" alt+h a
check "About" "C"
keys "C" Escape
closes "C"
keys "Events Calendar" alt+h h
check "Help" "Chronella Help"
keys "Chronella Help" Escape
closes "Chronella Help"

# Time Zones from the Alarm Manager's Zones button.
click "Alarm Manager" "Zones"
check "Time Zones" "Time Zones"
keys "Time Zones" Escape
closes "Time Zones"

# The task panel over the folder tree: Enter on a task edits it there.
click "Task Lists" "Tasks"
keys "Task Lists" Return
check "the task panel" --expect "Priority" "Task Lists"

# Preferences, which the tray menu opens, from a second start's key.
send P
check "Preferences" "Chronella Preferences"
keys "Chronella Preferences" Escape
closes "Chronella Preferences"

[ ${#failed[@]} -eq 0 ] || fail "${failed[*]}"
echo "PASS: every control named, in $((SECONDS - started)) s"
