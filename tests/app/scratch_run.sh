# Sourced by the script tests: a scratch folder ($work) and the programs they
# start (their pids in $pids), both gone when the test ends; start_desktop
# gives them a display with a window manager.
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own (the first free one from :90), with openbox on it.
start_desktop() {
  for n in $(seq 90 190); do
    [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || { export DISPLAY=:$n; break; }
  done
  Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 & pids+=($!)
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
  openbox >/dev/null 2>&1 & pids+=($!)
}

# Sends a window key to the running program, as a second start does, through
# its socket in the runtime folder (see SingleInstance::defaultServerName).
send() {
  local socket=""
  for _ in $(seq 100); do
    socket=$(ls "$XDG_RUNTIME_DIR"/chronella-"$(id -u)"-* 2>/dev/null | grep -v '\.lock$' | head -1 || true)
    [ -n "$socket" ] && break
    sleep 0.1
  done
  [ -n "$socket" ] || fail "the program does not listen for window keys"
  /usr/bin/python3 - "$socket" "$1" <<'PY'
import socket, sys
s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
s.connect(sys.argv[1])
s.sendall(sys.argv[2].encode())
s.close()
PY
}
