#!/bin/sh
# Runs the Orca check: the real screen reader, headless, on a scratch X display in
# its own D-Bus session, speaking through speech-dispatcher into a file.
# Exit 77 (skipped) only when no X server can be had.
program="$1"; shift
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: no X server for the Orca check"; exit 77; }
for tool in dbus-run-session xdotool openbox orca speech-dispatcher /usr/libexec/at-spi-bus-launcher \
            /usr/lib/speech-dispatcher-modules/sd_generic; do
    command -v "$tool" >/dev/null 2>&1 || [ -x "$tool" ] || { echo "$tool is missing: run scripts/install-deps.sh"; exit 1; }
done
. "$here/../support/scratch-display.sh"
xvfb=""
trap 'kill $xvfb 2>/dev/null; wait 2>/dev/null' EXIT INT TERM
start_scratch_display 260 299 || exit 77
export XDG_RUNTIME_DIR="$(mktemp -d)"
dbus-run-session -- /usr/bin/python3 -u "$here/orca_check.py" "$program" "$@"
