#!/bin/sh
# Runs the tray tests on a scratch X display with trayer as the notification area.
# Exit 77 (skipped) when Xvfb, trayer or xdotool is missing.
test="$1"; shift
for tool in Xvfb trayer xdotool; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is not installed"; exit 77; }
done
display=""
for n in $(seq 140 199); do
    if [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ]; then display=":$n"; break; fi
done
[ -n "$display" ] || { echo "no free display"; exit 77; }
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $tray $xvfb 2>/dev/null; wait 2>/dev/null' EXIT INT TERM
export DISPLAY="$display"
for i in $(seq 1 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
trayer --edge top --align right --widthtype pixel --width 120 --height 32 >/dev/null 2>&1 &
tray=$!
sleep 1
BRENNOLIX_REAL_TRAY=1 QT_QPA_PLATFORM=xcb "$test" "$@"
