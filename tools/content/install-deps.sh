#!/bin/sh
# Installs what the collection check needs: node and npm (Debian packages) and the locked npm modules.
# Idempotent, for a fresh Debian 12. Stockfish, needed only to rebuild the collections, is not installed here.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
if ! command -v node >/dev/null 2>&1; then
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends nodejs npm
fi
if [ ! -d "$here/node_modules/chess.js" ]; then
    (cd "$here" && npm ci --no-audit --no-fund)
fi
