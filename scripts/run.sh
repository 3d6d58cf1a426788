#!/bin/sh
# Installs what is missing, builds, and starts Brennolix.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/scripts/install-deps.sh"
sh "$here/scripts/build.sh"
exec "$here/build/brennolix" "$@"
