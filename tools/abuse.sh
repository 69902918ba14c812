#!/usr/bin/env bash
# Abuses the game under AddressSanitizer and UndefinedBehaviorSanitizer, on every core:
#     tools/abuse.sh STEPS
# The steps are shared out in runs of the monkey over seeds, starts (a new player; the saved levels 1, 12,
# 45, 2000, 6000 and 6001, in a level or in the menu), the three screen shapes, and the embedded or a shared
# backend. A run faults when the driver fails (a fault in the game, a stock below zero, a screen that stopped
# answering) or a sanitizer reports. It prints the table, keeps the log of each faulty run in
# build-asan/abuse/ (results.txt has a line for each run as it ends), and fails when a run did. Runs take
# RUN_STEPS steps each, on JOBS cores from SEED on:
#     JOBS=4 SEED=100 RUN_STEPS=1500 tools/abuse.sh 100000
set -euo pipefail
cd "$(dirname "$0")/.."

steps=${1:?"Usage: tools/abuse.sh STEPS"}
jobs=${JOBS:-$(nproc)}
first_seed=${SEED:-1}
run_steps=${RUN_STEPS:-1500}
build=${BUILD:-build-asan}  # Another build folder only to try the script out.
drive=$build/stackmoor-drive
backend_program=$build/stackmoor-backend
logs=$build/abuse
[[ -x $drive ]] || { echo "Build $drive first: build asan stackmoor-drive stackmoor-backend" >&2; exit 2; }

levels=(new 1 12 45 2000 6000 6001)
# Past it there is no level file until one is downloaded, so the menu is where such a player starts.
last_shipped_level=6000
sizes=(540x960 540x1260 720x960)
rm -rf "$logs" && mkdir -p "$logs"

# One shared backend for the runs that use one, on a free loopback port.
backend_url=
if [[ -x $backend_program ]]; then
    backend_data=$(mktemp -d)
    save_key=$(sed -n 's/^save.key = //p' content/settings.conf)  # With it the backend tells the games their country.
    coproc BACKEND { exec "$backend_program" --data "$backend_data" --port 0 --listen 127.0.0.1 --save-key "$save_key" 2>/dev/null; }
    read -r backend_url <&"${BACKEND[0]}"
    trap 'kill "$BACKEND_PID" 2>/dev/null; rm -rf "$backend_data"' EXIT
fi

# One run: its number picks the seed, the start, the screen shape and the backend.
run() {
    local number=$1 count=$2
    local seed=$((first_seed + number))
    local level=${levels[$((number % ${#levels[@]}))]}
    local size=${sizes[$((number / ${#levels[@]} % ${#sizes[@]}))]}
    local options=(--seed "$seed" --size "$size")
    local script=""
    if [[ $level == new ]]; then
        :
    elif ((number % 2 && level <= last_shipped_level)); then
        options+=(--level "$level")
    else
        options+=(--skip-intro --record "{\"level\": $level}")
        script="until scene Menu\n"
    fi
    local where=embedded
    if [[ -n $backend_url ]] && ((number % 3 == 2)); then
        options+=(--backend "$backend_url")
        where=shared
    fi
    local log="$logs/run-$number.log"
    local status=0
    printf "${script}monkey %d\n" "$count" | ASAN_OPTIONS=detect_leaks=0 "$drive" "${options[@]}" \
        >"$log" 2>&1 || status=$?
    if ((status != 0)) || grep -qE 'runtime error:|ERROR: AddressSanitizer' "$log"; then
        echo "fault run $number ($level, $size, $where, seed $seed): $(grep -m1 -E '"ok":false|runtime error:|ERROR: Addr' "$log" | cut -c1-300)"
    else
        rm -f "$log"
        echo "ok run $number"
    fi
}
export -f run
export drive logs first_seed backend_url last_shipped_level
export levels_text="${levels[*]}" sizes_text="${sizes[*]}"

runs=$(((steps + run_steps - 1) / run_steps))
started=$(date +%s)
results=$(for ((number = 0; number < runs; ++number)); do
    echo "$number $((number == runs - 1 ? steps - number * run_steps : run_steps))"
done | xargs -P "$jobs" -L 1 bash -c 'levels=($levels_text); sizes=($sizes_text); run "$@"' _ |
    tee "$logs/results.txt")

faults=$(grep -c '^fault' <<<"$results" || true)
grep '^fault' <<<"$results" || true
echo
echo "| steps | runs | faults | jobs | seconds |"
echo "|---|---|---|---|---|"
echo "| $steps | $runs | $faults | $jobs | $(($(date +%s) - started)) |"
((faults == 0))
