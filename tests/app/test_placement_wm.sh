#!/usr/bin/env bash
# Under a real window manager (openbox on Xvfb), the Events Calendar, the
# Alarm Manager and the Task Lists reopen exactly where they were closed,
# start after start. Offscreen tests cannot see this: there is no frame.
#   test_placement_wm.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/scratch_run.sh"
fail() { echo "FAIL: $*" >&2; exit 1; }

export HOME=$work CHRONELLA_HOME=$work/data LANG=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_desktop
sleep 1

# All three working windows open at start.
"$bin/chronella-cli" alarms >/dev/null
sqlite3 "$CHRONELLA_HOME/settings.db" <<'SQL'
INSERT OR IGNORE INTO store_keys(parent, name, folded) VALUES(0, 'Software', 'software');
INSERT OR IGNORE INTO store_keys(parent, name, folded)
  SELECT id, 'Velmora', 'software\velmora' FROM store_keys WHERE folded = 'software';
INSERT OR IGNORE INTO store_keys(parent, name, folded)
  SELECT id, 'Chronella', 'software\velmora\chronella' FROM store_keys WHERE folded = 'software\velmora';
INSERT OR IGNORE INTO store_keys(parent, name, folded)
  SELECT id, 'Preferences', 'software\velmora\chronella\preferences' FROM store_keys
  WHERE folded = 'software\velmora\chronella';
INSERT INTO store_values(key, name, folded, data)
  SELECT id, 'Open Alarm Manager', 'open alarm manager', 'Yes' FROM store_keys
  WHERE folded = 'software\velmora\chronella\preferences';
INSERT INTO store_values(key, name, folded, data)
  SELECT id, 'Open Task Lists', 'open task lists', 'Yes' FROM store_keys
  WHERE folded = 'software\velmora\chronella\preferences';
SQL

windows=("Events Calendar" "Alarm Manager" "Task Lists")
window() { timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -1; }
place() { xdotool getwindowgeometry "$1" | tr -s ' \n' ' ' | sed 's/Window [0-9]* //'; }

for start in 1 2 3 4; do
  "$bin/chronella" >"$work/chronella.log" 2>&1 & program=$!
  places=""
  for name in "${windows[@]}"; do
    w=$(window "$name") || fail "start $start: \"$name\" did not open"
    sleep 0.3
    if [ "$start" = 1 ]; then
      # Somewhere else than where it was designed to open.
      case $name in
        "Events Calendar") xdotool windowmove --sync "$w" 40 60 ;;
        "Alarm Manager") xdotool windowmove --sync "$w" 600 90 ;;
        "Task Lists") xdotool windowmove --sync "$w" 300 550 ;;
      esac
      sleep 0.3
    fi
    places+="$name: $(place "$w")"$'\n'
  done
  echo "start $start:"; echo -n "$places"
  if [ "$start" = 1 ]; then expected=$places
  elif [ "$places" != "$expected" ]; then fail "start $start: the windows moved"; fi
  for name in "Task Lists" "Alarm Manager" "Events Calendar"; do
    w=$(window "$name")
    xdotool windowactivate --sync "$w" key --clearmodifiers alt+F4
    for _ in $(seq 50); do xdotool search --onlyvisible --name "^$name\$" >/dev/null || break; sleep 0.1; done
  done
  kill -TERM "$program"
  wait "$program" || true
done
echo "PASS: the three windows reopened where they were, four starts running"
