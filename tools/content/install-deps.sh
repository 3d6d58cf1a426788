#!/bin/sh
# Installs what the collection check needs: node and npm (Debian packages) and the locked npm modules.
# Idempotent; run as root on a fresh Debian 12. Stockfish (for rebuilding the collections) is not needed here.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v node >/dev/null 2>&1; then
    apt-get update
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends nodejs npm
fi
if [ ! -d "$here/node_modules/chess.js" ]; then
    (cd "$here" && npm ci --no-audit --no-fund)
fi
