#!/usr/bin/env bash
# Builds the page and plays it in Chromium as a phone: the tests of tests/web, whose packages npm fetches by
# their lock file into its cache. Two phones play on the desktop build's shared backend, which is built too.
# Arguments go to node --test (--test-name-pattern=journey).
set -euo pipefail
cd "$(dirname "$0")/../.."
tools/web/build.sh
source tools/setup.sh
build release stackmoor-backend
npm ci --prefix tests/web --no-audit --no-fund --silent
exec node --test "$@" tests/web/
