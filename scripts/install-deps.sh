#!/bin/sh
# Installs what building and playing Brennolix needs on Debian 12, and nothing
# when it is all there already. With --tests, also what the test suite needs
# (virtual displays, PDF and packaging tools, Stockfish, the collection check's
# Node modules). Uses sudo when not run as root.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
packages="cmake ninja-build g++ pkg-config qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev
 libqt6svg6-dev libqt6sql6-sqlite qt6-charts-dev libqt6opengl6-dev qt6-tools-dev-tools fonts-dejavu-core
 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n"
tests=no
[ "${1:-}" = "--tests" ] && tests=yes
if [ "$tests" = yes ]; then
    packages="$packages libbenchmark-dev poppler-utils xvfb xdotool trayer python3-pyatspi at-spi2-core dbus
 openbox orca speech-dispatcher
 appstream desktop-file-utils groff-base dpkg-dev lintian stockfish"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
if [ -n "$missing" ]; then
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo="sudo"
    echo "Installing:$missing"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
fi
# The collection check replays every puzzle with a rules library from npm.
if [ "$tests" = yes ] && [ -f "$here/tools/content/install-deps.sh" ]; then
    sh "$here/tools/content/install-deps.sh"
fi
