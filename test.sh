#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests; then builds the web page and plays it in
# Chromium as a phone (tools/web/test.sh). Arguments go to CTest (-R journeys). PRESET=asan runs the desktop's
# tests under the sanitizers, without the page; WEB=0 leaves the page out.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

preset=${PRESET:-release}
install_packages
build "$preset"
ctest --preset "$preset" --parallel "$(nproc)" --no-tests=error "$@"
if [ "$preset" = release ] && [ "${WEB:-1}" != 0 ]; then
    tools/web/test.sh
fi
