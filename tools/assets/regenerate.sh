#!/bin/sh
# Rebuilds the asset generator in a scratch folder and rewrites the committed
# artwork and sounds under assets/. Extra arguments go to the generator, e.g.
#   tools/assets/regenerate.sh --preview /tmp/pieces-preview.png
set -eu
here=$(cd "$(dirname "$0")" && pwd)
repo=$(cd "$here/../.." && pwd)
build=${ASSETGEN_BUILD_DIR:-/tmp/assetgen-build}

cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target brennolix_assetgen >/dev/null
QT_QPA_PLATFORM=offscreen "$build/brennolix_assetgen" "$@" "$repo/assets"
echo "assets written to $repo/assets"
