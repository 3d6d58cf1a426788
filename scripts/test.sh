#!/bin/sh
# Builds and runs the whole test suite (widget tests run offscreen).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/scripts/install-deps.sh" --tests
sh "$here/scripts/build.sh"
cd "$here/build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --timeout 600
