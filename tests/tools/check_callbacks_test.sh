#!/usr/bin/env bash
# The callback check reports exactly the lines of its fixture that are marked as refused.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
expected=$(grep -n "// refused" "$here/callbacks/kept.cpp" | cut -d: -f1 | sort -n)
reported=$("$here/../../tools/check_callbacks.sh" "$here/callbacks" | cut -d: -f2 | sort -n | uniq || true)
if [ "$expected" != "$reported" ]; then
    echo "expected reports on lines:" $expected
    echo "reported on lines:" $reported
    exit 1
fi
