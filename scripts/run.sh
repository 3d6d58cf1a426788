#!/bin/sh
# Installs what building and playing need, builds the program, and starts Brennolix.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
sh "$here/scripts/install-deps.sh"
sh "$here/scripts/build.sh" brennolix
exec "$here/build/brennolix" "$@"
