#!/usr/bin/env bash
# Plays the real program in a real window, on the display it is given (xvfb-run in CI): it must come up, take a
# click on the consent, refuse a second copy, and save and end cleanly when it is told to.
set -euo pipefail
cd "$(dirname "$0")/.."

data=$(mktemp -d)
build/stackmoor --data "$data" &
game=$!
trap 'kill "$game" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "The window check failed: $1" >&2
    exit 1
}

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Stackmoor$') || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
for attempt in $(seq 60); do
    xdotool mousemove --window "$window" $((WIDTH / 2)) $((HEIGHT * 74 / 100)) click 1
    sleep 1
    if grep -qs policy "$data/preferences.json"; then break; fi
    [ "$attempt" -lt 60 ] || fail "the consent could not be accepted"
done

if timeout 20 build/stackmoor --data "$data"; then fail "a second copy ran"; fi

rm "$data/player.save"
kill -TERM "$game"
wait "$game" || fail "it ended with status $?"
[ -s "$data/player.save" ] || fail "it did not save on closing"
echo "The game came up in a window, took a click, and saved on closing"
