#!/usr/bin/env bash
# Installs what is missing, builds the game and its content, and starts it. Arguments go to the game.
set -euo pipefail
caller=$PWD
source "$(dirname "$0")/tools/setup.sh"

install_packages
build release stackmoor
game=$PWD/build/stackmoor
cd "$caller"
exec "$game" "$@"
