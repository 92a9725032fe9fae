#!/usr/bin/env bash
# Window tests whose outcome hangs on which window the window manager puts in
# front, run under a real one (openbox on Xvfb) with real clicks: offscreen
# there is none to hand the focus on when a box closes.
#   test_window_order_wm.sh BIN_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
source "$(dirname "$0")/scratch_run.sh"

export HOME=$work LANG=C.UTF-8 QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=$work/run
mkdir -m 700 "$XDG_RUNTIME_DIR"

start_desktop
sleep 1
"$bin/test_missed_alarms" anAlarmThatRangUnderTheBoxIsInFrontOnceItCloses
