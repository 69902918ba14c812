#!/usr/bin/env bash
# Plays the real program in a real window, on the display it is given (xvfb-run in CI): it must come up, take a
# click on the consent and refuse a second copy. Then, however its window goes (told to end, destroyed with no
# window manager, closed by a window manager, or the display gone), it must save and end with success.
set -euo pipefail
cd "$(dirname "$0")/.."

data=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$data"' EXIT

fail() {
    echo "The window check failed: $1" >&2
    exit 1
}

# start_game: the game on $DISPLAY, its process in $game and its window in $window.
start_game() {
    build/stackmoor --data "$data" &
    game=$!
    pids+=("$game")
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Stackmoor$') || fail "no window"
}

# expect_clean_end HOW: the game has been told to go, somehow; it saves and ends with success.
expect_clean_end() {
    local status=0
    timeout 30 tail --pid="$game" -f /dev/null || fail "it did not end once $1"
    wait "$game" || status=$?
    [ "$status" = 0 ] || fail "it ended with status $status once $1"
    [ -s "$data/player.save" ] || fail "it did not save once $1"
    rm "$data/player.save"
}

start_game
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
expect_clean_end "told to end"

start_game
xdotool windowclose "$window"
expect_clean_end "its window was destroyed"

matchbox-window-manager -use_titlebar no &
manager=$!
pids+=("$manager")
start_game
wmctrl -i -c "$window"
expect_clean_end "the window manager closed it"
kill "$manager"

# A display of its own, to take away.
Xvfb -displayfd 3 -screen 0 720x1280x24 3>"$data/display" &
server=$!
pids+=("$server")
for attempt in $(seq 40); do
    [ -s "$data/display" ] && break
    [ "$attempt" -lt 40 ] || fail "no display to take away"
    sleep 0.5
done
DISPLAY=:$(cat "$data/display") start_game
kill "$server"
expect_clean_end "its display went away"

echo "The game came up in a window, took a click, and saved and ended cleanly however its window went"
