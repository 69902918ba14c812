#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Arguments go to CTest (-R journeys).
# PRESET=asan runs them under the sanitizers.
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_packages
build "${PRESET:-release}"
exec ctest --preset "${PRESET:-release}" --parallel "$(nproc)" --no-tests=error "$@"
