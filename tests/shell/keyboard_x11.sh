#!/bin/sh
# The keyboard tests once more on a real X server with a window manager: which
# window takes the keys when a dialog opens or closes is the window system's
# decision, and the offscreen platform hands every new window the focus.
# Skipped (77) without Xvfb, openbox, xdotool or xprop.
set -u
test_binary=$1
for tool in Xvfb openbox xdotool xprop; do
    command -v "$tool" >/dev/null 2>&1 || { echo "skipped: no $tool"; exit 77; }
done
. "$(dirname "$0")/../support/scratch-display.sh"
start_scratch_display 60 89 || exit 77
openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null' EXIT
# Tests started before the window manager manages windows would see no focus at all.
for i in $(seq 1 50); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
done
QT_QPA_PLATFORM=xcb "$test_binary"
