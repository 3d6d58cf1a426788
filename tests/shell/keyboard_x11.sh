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
xvfb=""; wm=""
trap 'kill $wm $xvfb 2>/dev/null; wait 2>/dev/null' EXIT INT TERM
start_scratch_display 60 89 || exit 77
# Tests started before the window manager manages windows would see no focus at all.
start_window_manager 20 || exit 1
QT_QPA_PLATFORM=xcb "$test_binary"
status=$?
if [ $status -ne 0 ]; then
    # What the window manager was doing, for the failure's reader.
    echo "window manager: $(kill -0 "$wm" 2>/dev/null && echo running || echo gone)"
    xprop -root _NET_SUPPORTING_WM_CHECK _NET_ACTIVE_WINDOW _OB_THEME 2>&1 | sed 's/^/  /'
fi
exit $status
