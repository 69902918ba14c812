#!/usr/bin/env bash
# How soon after its start the real window answers a tap on Play. Under Xvfb, a player at level 3 starts the game
# and taps Play every 50 ms from the start on; the first tap that works starts the level, which the journal notes
# with the time. Builds are measured in turn, A B A B, on pinned cores, and the table gives the medians.
#
#   tools/bench/first_tap.sh [RUNS]        (default 5 runs of each)
#
#   STACKMOOR_CORES       the cores to pin the game to (default 0-3)
#   STACKMOOR_BUILD=DIR   the build folder to measure (default build/ in the repository)
#   STACKMOOR_BEFORE=DIR  also measures the build folder of an earlier version, in turn with the other
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
cores=${STACKMOOR_CORES:-0-3}
builds=(${STACKMOOR_BEFORE:+before} game)
declare -A folder=([game]=${STACKMOOR_BUILD:-$root/build} [before]=${STACKMOOR_BEFORE:-})
readonly tap_interval=0.05 give_up_ms=15000 screen_size=720x1280

work=$(mktemp -d)
cleanup() {
    for pid in ${game_pid:-} ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -screen 0 "${screen_size}x24" 3>"$work/display" 2>/dev/null &
xvfb_pid=$!
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

# The window opens centred, at nine tenths of the screen's height.
screen_width=${screen_size%x*} screen_height=${screen_size#*x}
window_height=$((screen_height * 9 / 10)) window_width=$((screen_height * 9 / 10 * 9 / 16))
declare -A play_x play_y
for build in "${builds[@]}"; do
    dir=${folder[$build]}
    printf 'until scene Menu\nwait 2\n' |
        "$dir/stackmoor-drive" --data "$work/player-$build" --skip-intro --record '{"level":3}' >/dev/null 2>&1
    rect=$(printf 'until scene Menu\nscreen\n' |
        "$dir/stackmoor-drive" --data "$work/player-$build" --size "${window_width}x$window_height" 2>/dev/null |
        grep -oE '"name":"Play"[^}]*"rect":\[[0-9., ]+\]' | head -1 | grep -oE '\[[0-9., ]+\]' | tr -d '[] ')
    IFS=, read -r x y w h <<<"$rect"
    play_x[$build]=$(((screen_width - window_width) / 2 + ${x%.*} + ${w%.*} / 2))
    play_y[$build]=$(((screen_height - window_height) / 2 + ${y%.*} + ${h%.*} / 2))
done

# One start: the milliseconds from the start to the tap that began the level.
first_tap() {
    local data=$work/run start now taken=-
    rm -rf "$data"
    cp -r "$work/player-$1" "$data"
    start=$(date +%s%3N)
    taskset -c "$cores" "${folder[$1]}/stackmoor" --data "$data" >/dev/null 2>&1 &
    game_pid=$!
    while now=$(date +%s%3N) && [ $((now - start)) -lt "$give_up_ms" ]; do
        xdotool mousemove "${play_x[$1]}" "${play_y[$1]}" click 1 2>/dev/null || true
        taken=$(grep -h '"name":"level_start"' "$data/journal.jsonl" 2>/dev/null |
            grep -oE '"time":[0-9]+' | cut -d: -f2 | awk -v s="$start" '$1 >= s {print $1 - s; exit}')
        [ -z "$taken" ] || break
        taken=-
        sleep "$tap_interval"
    done
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    echo "$taken"
}

median() { printf '%s\n' "$@" | grep -v '^-$' | sort -g | awk '{v[NR] = $1} END {print NR ? v[int((NR + 1) / 2)] : "-"}'; }
declare -A taps
for run in $(seq "$runs"); do
    echo "Run $run of $runs" >&2
    for build in "${builds[@]}"; do taps[$build]="${taps[$build]:-} $(first_tap "$build")"; done
done

echo
echo "The first working tap on Play, milliseconds after the start: medians of $runs runs, pinned to cores $cores."
echo
for build in "${builds[@]}"; do echo "| $build | $(median ${taps[$build]}) | ${taps[$build]} |"; done
