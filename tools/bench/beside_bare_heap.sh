#!/usr/bin/env bash
# Measures the game beside a bare heap: Bullet and OpenGL ES with the same number of toys and no game around it.
# Both run on the same pinned cores, in turn, A B A B, and the table gives the medians and the game's ratios,
# since the machine may be busy with other work; an earlier build, when given, goes before the game in one round
# and after it in the next. In each run too, after the drawing, the real window's use of the processor while
# nothing is touched, under Xvfb, for a new player in the menu and in the level that Play opens. Then the memory
# that the game holds as it plays on through many levels.
#
#   tools/bench/beside_bare_heap.sh [RUNS]        (default 5 runs of each)
#
#   STACKMOOR_BARE_HEAP   the bare heap's source; by default ../shared/bench/bare_heap.cpp beside the repository
#   STACKMOOR_CORES       the cores to pin both to (default 0-3)
#   STACKMOOR_BUILD=DIR   the build folder to measure (default build/ in the repository)
#   STACKMOOR_BEFORE=DIR  also measures the build folder of an earlier version, in turn with the others
#   STACKMOOR_WINDOW=0    leaves out the real window
#   STACKMOOR_LEVELS=N    levels played for the memory figures: 50 (the default), 10, or 0 to leave them out
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
runs=${1:-5}
cores=${STACKMOOR_CORES:-0-3}
bare_source=${STACKMOOR_BARE_HEAP:-$root/../shared/bench/bare_heap.cpp}
# Each build folder measured: an earlier one first, when given, to see what a change did.
builds=(${STACKMOOR_BEFORE:+before} game)
declare -A folder=([game]=${STACKMOOR_BUILD:-$root/build} [before]=${STACKMOOR_BEFORE:-})
[ -f "$bare_source" ] || { echo "There is no bare heap at $bare_source: set STACKMOOR_BARE_HEAP" >&2; exit 1; }
for build in "${builds[@]}"; do
    for program in stackmoor-bench stackmoor stackmoor-drive; do
        [ -x "${folder[$build]}/$program" ] || { echo "There is no ${folder[$build]}/$program" >&2; exit 1; }
    done
done

work=$(mktemp -d)
cleanup() {
    for pid in ${game_pid:-} ${xvfb_pid:-}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The bare heap's own first lines say how it is built and set.
build_line=$(grep -m1 -E '^// *(g\+\+|c\+\+|clang)' "$bare_source" | sed -E 's|^// *||')
(cd "$work" && eval "${build_line//bare_heap.cpp/\"$bare_source\"} -o bare_heap")
export YS_N=150 YS_NOPNG=1 YS_FW=540 YS_FALLDRAW=100

pinned() { taskset -c "$cores" "$@"; }
field() { grep -oE "$1=[0-9.]+" | head -1 | cut -d= -f2; }
median() { printf '%s\n' "$@" | sort -g | awk '{v[NR] = $1} END {print NR ? v[int((NR + 1) / 2)] : "-"}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0 && a != "-") printf "%.2f", a / b; else printf "-"}'; }

declare -A bare game before
add() { local -n into=$1; into[$2]="${into[$2]:-} $3"; }

measure_game() {
    local out start counter
    out=$(pinned "${folder[$1]}/stackmoor-bench" --benchmark_filter='^(LevelStart|DrawStillHeap|DrawUntouched)' 2>/dev/null)
    start=$(grep '^LevelStart' <<<"$out")
    for counter in hiddenFrames hiddenMs fall1sMs fall2sMs fall2sCpuMs fall2sMainCpuMs fallWorstMs fallFirstMs step1sMs step2sMs; do
        add "$1" "$counter" "$(field "$counter" <<<"$start")"
    done
    add "$1" rest "$(awk '$1 ~ /^DrawStillHeap/ {print $2}' <<<"$out")"
    # The processor time of the untouched menu and level, drawn as a window draws, which a busy machine
    # does not starve as it starves the real window.
    add "$1" menuShare "$(grep '^DrawUntouchedMenu' <<<"$out" | field coreShare)"
    add "$1" levelShare "$(grep '^DrawUntouchedLevel' <<<"$out" | field coreShare)"
}

m() { local -n from=$1; median ${from[$2]:-}; }

# The share of one core that the real window takes over ten seconds in which nothing is touched.
cpu_share() {
    local before after
    before=$(awk '{print $14 + $15}' "/proc/$1/stat")
    sleep 10
    after=$(awk '{print $14 + $15}' "/proc/$1/stat")
    awk -v d=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN {printf "%.0f", d / hz / 10 * 100}'
}

# The real window, in the menu and then in a level at rest: the share of one core of each, in percent.
measure_window() {
    local dir=${folder[$1]} data=$work/player-$1 play menu=- level=- x y w h
    rm -rf "$data"  # A new player each time.
    printf 'until scene Menu\nwait 2\n' | "$dir/stackmoor-drive" --data "$data" --skip-intro >/dev/null 2>&1
    # Where Play is, as the driver sees it on a window of the size that the game opens on Xvfb's screen.
    play=$(printf 'until scene Menu\nscreen\n' |
        "$dir/stackmoor-drive" --data "$data" --size 648x1152 2>/dev/null |
        grep -oE '"name":"Play"[^}]*"rect":\[[0-9., ]+\]' | head -1 | grep -oE '\[[0-9., ]+\]' | tr -d '[] ' || true)
    # Taskset becomes the game, so that its process is the game's.
    taskset -c "$cores" "$dir/stackmoor" --data "$data" 2>/dev/null &
    game_pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Stackmoor$' | head -1)
    sleep 8
    menu=$(cpu_share "$game_pid")
    if [ -n "$play" ]; then
        IFS=, read -r x y w h <<<"$play"
        xdotool mousemove --window "$window" $((${x%.*} + ${w%.*} / 2)) $((${y%.*} + ${h%.*} / 2)) click 1
        sleep 12
        level=$(cpu_share "$game_pid")
    fi
    kill "$game_pid" 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    add "$1" windowMenu "$menu"
    add "$1" windowLevel "$level"
}

# The real window is measured in each run, after the drawing, in turn with the other builds.
if [ "${STACKMOOR_WINDOW:-1}" != 0 ]; then
    Xvfb -displayfd 3 -screen 0 720x1280x24 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    until [ -s "$work/display" ]; do sleep 0.1; done
    export DISPLAY=:$(cat "$work/display")
fi

for run in $(seq "$runs"); do
    echo "Run $run of $runs" >&2
    out=$(cd "$work" && pinned ./bare_heap)
    falling=$(grep -m1 "^n=150 falling" <<<"$out")
    add bare step1s "$(sed -E 's/.*steps 0-49 ([0-9.]+), 0-99 ([0-9.]+) ms; draw.*/\1/' <<<"$falling")"
    add bare step2s "$(sed -E 's/.*steps 0-49 ([0-9.]+), 0-99 ([0-9.]+) ms; draw.*/\2/' <<<"$falling")"
    add bare fall1s "$(sed -E 's/.*draw median steps 0-49 ([0-9.]+), 0-99 ([0-9.]+) ms.*/\1/' <<<"$falling")"
    add bare fall2s "$(sed -E 's/.*draw median steps 0-49 ([0-9.]+), 0-99 ([0-9.]+) ms.*/\2/' <<<"$falling")"
    add bare rest "$(grep -m1 '^  540x960 msaa0 shadow1:' <<<"$out" | grep -oE '[0-9.]+ ms' | cut -d' ' -f1)"
    # Each round turns the builds' order round, since a run tends to go faster after another than first.
    order=("${builds[@]}")
    [ $((run % 2)) = 1 ] || order=($(printf '%s\n' "${builds[@]}" | tac))
    for build in "${order[@]}"; do measure_game "$build"; done
    if [ "${STACKMOOR_WINDOW:-1}" != 0 ]; then
        for build in "${order[@]}"; do measure_window "$build"; done
    fi
done

# The resident memory in the menu, after ten levels, after the last and the most, in megabytes.
declare -A memory
levels=${STACKMOOR_LEVELS:-50}
if [ "$levels" != 0 ]; then
    for build in "${builds[@]}"; do
        echo "Playing $levels levels for the memory figures" >&2
        line=$(pinned "${folder[$build]}/stackmoor-bench" --benchmark_filter="^MemoryOverLevels/$levels/" 2>/dev/null |
            grep '^MemoryOverLevels')
        memory[$build]="$(field menuMB <<<"$line") $(field tenLevelsMB <<<"$line") $(field lastMB <<<"$line") $(field highestMB <<<"$line")"
    done
fi

round() { awk -v v="$1" 'BEGIN {if (v == "-" || v == "") print "-"; else printf "%.1f", v}'; }
# A figure of each build, with its ratio to the bare heap's figure when that is named.
row() {
    local line="| $1 |" build value
    for build in "${builds[@]}"; do
        value=$(m "$build" "$2")
        line+=" $(round "$value") |"
        [ -z "${3:-}" ] || line+=" $(ratio "$value" "$(m bare "$3")") |"
    done
    [ -z "${3:-}" ] || line+=" $(round "$(m bare "$3")") |"
    echo "$line"
}
# The nth of the words kept for each build.
words() {
    local -n from=$2
    local line="| $1 |" build
    for build in "${builds[@]}"; do line+=" $(awk -v n="$3" '{print n <= NF ? $n : "-"}' <<<"${from[$build]:--}") |"; done
    echo "$line"
}
header() {
    local line="| |" rule="|---|" build
    for build in "${builds[@]}"; do
        line+=" $build |"
        rule+="---|"
        [ -z "$1" ] || { line+=" $build / bare |"; rule+="---|"; }
    done
    [ -z "$1" ] || { line+=" bare heap |"; rule+="---|"; }
    printf '%s\n%s\n' "$line" "$rule"
}

echo
echo "Medians of $runs runs of each, in turn, pinned to cores $cores; milliseconds unless said."
echo
header ratios
row "drawn frame, first second of the fall" fall1sMs fall1s
row "drawn frame, first two seconds of the fall" fall2sMs fall2s
row "slowest drawn frame of the first two seconds" fallWorstMs fall2s
row "first drawn frame of the fall" fallFirstMs fall2s
row "drawn frame at rest" rest rest
row "physics step, first second" step1sMs step1s
row "physics step, first two seconds" step2sMs step2s
echo
header ""
row "processor time of a drawn frame, first two seconds of the fall, all threads" fall2sCpuMs
row "its main thread alone" fall2sMainCpuMs
row "frames drawn before the heap falls" hiddenFrames
row "their median" hiddenMs
row "untouched menu, drawn as a window draws, % of a core" menuShare
row "untouched level at rest, likewise, % of a core" levelShare
row "real window, idle menu, % of a core" windowMenu
row "real window, level at rest, % of a core" windowLevel
words "memory in the menu (MB)" memory 1
words "memory after ten levels (MB)" memory 2
words "memory after $levels levels (MB)" memory 3
words "memory at most (MB)" memory 4
