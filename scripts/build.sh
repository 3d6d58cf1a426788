#!/bin/sh
# Configures and builds into build/ (the program is build/brennolix): everything,
# or only the targets named (scripts/run.sh builds the program alone).
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
if [ $# -gt 0 ]; then
    cmake --build "$here/build" --parallel --target "$@"
else
    cmake --build "$here/build" --parallel
fi
