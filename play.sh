#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts it. Arguments go to the game.
# --web builds the web page instead and serves it, printing its address first (--port N, --listen ADDRESS).
set -euo pipefail
caller=$PWD
source "$(dirname "$0")/tools/setup.sh"

if [ "${1:-}" = --web ]; then
    shift
    tools/web/build.sh stackmoor >&2
    exec node tools/web/serve.mjs "$@"
fi

install_packages
build release stackmoor
game=$PWD/build/stackmoor
cd "$caller"
exec "$game" "$@"
