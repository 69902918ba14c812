#!/usr/bin/env bash
# Fuzzes the backend under the sanitizers: each target of tests/fuzz for its share of SECONDS (default 60),
# from the seeds in tests/fuzz/seeds and what earlier runs kept in build-fuzz/corpus. A finding is written to
# build-fuzz/ and fails the run.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
seconds=${1:-60}

build fuzz fuzz-targets
targets=(build-fuzz/fuzz-*)
each=$((seconds / ${#targets[@]}))
[ "$each" -ge 1 ] || each=1
for target in "${targets[@]}"; do
    name=${target#build-fuzz/fuzz-}
    corpus=build-fuzz/corpus/$name
    mkdir -p "$corpus"
    echo "Fuzzing $name for $each s"
    "$target" -max_total_time="$each" -max_len=65536 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="build-fuzz/$name-" "$corpus" "tests/fuzz/seeds/$name" 2>"build-fuzz/$name.log" ||
        { tail -50 "build-fuzz/$name.log"; exit 1; }
    grep -E '^stat::(number_of_executed_units|new_units_added)' "build-fuzz/$name.log" | tr '\n' ' '
    echo
done
