#!/usr/bin/env bash
# Kills the stand-alone backend KILLS times (default 20) at random moments while 64 players write to it,
# starts it again on the same folder and port, and checks each time that every write it acknowledged is there.
set -euo pipefail
source "$(dirname "$0")/setup.sh"
kills=${1:-20}

build release stackmoor-backend stackmoor-backend-load
work=$(mktemp -d)
server=
trap '[ -z "$server" ] || kill -9 "$server" 2>/dev/null || true; rm -rf "$work"' EXIT

start() {
    rm -f "$work/url"
    build/stackmoor-backend --data "$work/data" --port "${port:-0}" >"$work/url" 2>>"$work/log" &
    server=$!
    until [ -s "$work/url" ]; do
        kill -0 "$server" 2>/dev/null || { cat "$work/log"; exit 1; }
        sleep 0.05
    done
    url=$(head -1 "$work/url")
    port=${url##*:}
}

start
for ((kill = 1; kill <= kills; kill++)); do
    build/stackmoor-backend-load writes --url "$url" --connections 64 --seconds 3 --state "$work/state" >"$work/writes" &
    writers=$!
    # The kill comes once the players have signed up, at a random moment of their writes.
    until [ "$({ wc -l <"$work/state"; } 2>/dev/null || echo 0)" -ge 64 ]; do
        kill -0 "$writers" 2>/dev/null || break
        sleep 0.05
    done
    sleep "$(printf '0.%03d' $((RANDOM % 1000)))"
    sleep $((RANDOM % 2))
    kill -9 "$server"
    wait "$server" 2>/dev/null || true
    wait "$writers"
    start
    verdict=$(build/stackmoor-backend-load verify --url "$url" --state "$work/state")
    echo "kill $kill: $(cat "$work/writes"); $verdict"
done
