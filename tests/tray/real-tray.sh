#!/bin/sh
# Runs the tray tests on a scratch X display with trayer as the notification area.
# Exit 77 (skipped) when Xvfb, trayer or xdotool is missing.
test="$1"; shift
for tool in Xvfb trayer xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
. "$(cd "$(dirname "$0")" && pwd)/../support/scratch-display.sh"
xvfb=""; tray=""
trap 'kill $tray $xvfb 2>/dev/null; wait 2>/dev/null' EXIT INT TERM
start_scratch_display 140 199 || exit 77
trayer --edge top --align right --widthtype pixel --width 120 --height 32 >/dev/null 2>&1 &
tray=$!
sleep 1
BRENNOLIX_REAL_TRAY=1 QT_QPA_PLATFORM=xcb "$test" "$@"
