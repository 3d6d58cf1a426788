#!/bin/sh
# Runs the AT-SPI check on a scratch X display inside its own D-Bus session.
# Exit 77 (skipped) only when no X server can be had.
program="$1"; shift
here=$(cd "$(dirname "$0")" && pwd)
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed: no X server for the AT-SPI check"; exit 77; }
for tool in dbus-run-session xdotool /usr/libexec/at-spi-bus-launcher; do
    command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: run scripts/install-deps.sh --tests"; exit 1; }
done
/usr/bin/python3 -c "import pyatspi" 2>/dev/null || { echo "python3-pyatspi is missing: run scripts/install-deps.sh --tests"; exit 1; }
. "$here/../support/scratch-display.sh"
xvfb=""
trap 'kill $xvfb 2>/dev/null; wait 2>/dev/null' EXIT INT TERM
start_scratch_display 200 259 || exit 77
export XDG_RUNTIME_DIR="${XDG_RUNTIME_DIR:-$(mktemp -d)}"
dbus-run-session -- /usr/bin/python3 "$here/atspi_check.py" "$program" "$@"
