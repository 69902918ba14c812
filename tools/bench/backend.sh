#!/usr/bin/env bash
# The stand-alone backend under load, on 127.0.0.1: the top 100 of a board of 100,000 read at 8 and at 256
# connections, and board entries written at 256 and read back. The server runs on four cores and the clients
# on four others. Arguments: the programs to measure, in turns (default: build/stackmoor-backend).
# SECONDS_EACH sets how long each load lasts (default 10), ROUNDS how many turns each program has (default 2).
set -euo pipefail
cd "$(dirname "$0")/../.."
programs=("${@:-build/stackmoor-backend}")
load=build/stackmoor-backend-load
seconds=${SECONDS_EACH:-10}
rounds=${ROUNDS:-2}
server_cores=0-3
client_cores=4-7

work=$(mktemp -d)
server=
stop_server() {
    if [ -n "$server" ]; then kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; fi
    server=
}
trap 'stop_server; rm -rf "$work"' EXIT

"$load" prepare --data "$work/board"

measure() {
    local program=$1
    rm -rf "$work/data" "$work/state" "$work/url"
    cp -r "$work/board" "$work/data"
    taskset -c "$server_cores" "$program" --data "$work/data" --port 0 >"$work/url" 2>"$work/log" &
    server=$!
    while [ ! -s "$work/url" ]; do sleep 0.05; done
    local url
    url=$(head -1 "$work/url")
    for connections in 8 256; do
        taskset -c "$client_cores" "$load" reads --url "$url" --connections "$connections" --seconds "$seconds"
    done
    taskset -c "$client_cores" "$load" writes --url "$url" --connections 256 --seconds "$seconds" --state "$work/state"
    taskset -c "$client_cores" "$load" verify --url "$url" --state "$work/state"
    stop_server
}

for ((round = 1; round <= rounds; round++)); do
    for program in "${programs[@]}"; do
        echo "== $program, round $round"
        measure "$program"
    done
done
