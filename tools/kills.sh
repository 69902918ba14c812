#!/usr/bin/env bash
# Kills the game again and again while it plays a campaign or buys coins, each loop on one player's folder:
#     tools/kills.sh KILLS
# Each kill is a SIGKILL at a random moment, or one that the game deals itself at a chosen pass of a moment
# inside a save, a file's write, a purchase or a reward (the driver's `arm`). After each, the game starts
# again on the folder, and a kill fails when that start does not load the record, when a file was set aside
# as damaged, when the saved level fell below the one the last start confirmed, or when a purchase was paid
# twice or, once granted and saved, lost. It prints the table and fails when a kill did.
#     JOBS=4 BUILD=build-asan SEED=7 tools/kills.sh 200
set -euo pipefail
cd "$(dirname "$0")/.."

kills=${1:?"Usage: tools/kills.sh KILLS"}
jobs=${JOBS:-4}
build=${BUILD:-build}
first_seed=${SEED:-1}
drive=$build/stackmoor-drive
root=$build/kills
[[ -x $drive ]] || { echo "Build $drive first" >&2; exit 2; }
rm -rf "$root" && mkdir -p "$root"

to_shop='until scene Menu\nwait 1\ntap AddCoins\nwait 1\ndrag 270 800 270 150 0.4\nwait 1\ndrag 270 800 270 150 0.4\nwait 1\n'
buy="${to_shop}tap Buy_COIN_1\nwait 1\ntap ConfirmPurchase\nwait 3\n"
play='until scene Menu\ncampaign 100000\n'
export drive buy play

# The first member of that name in the record: the record's own, since no nested one comes before it.
member() { grep -o "\"$1\":-\?[0-9]*" <<<"$2" | head -n 1 | cut -d: -f2; }

# Starts the game on the folder, and gives its record once any purchase left pending has been delivered.
check() {
    printf 'until scene Menu\nwait 2\nrecord\n' | "$drive" --data "$1" 2>/dev/null | tail -n 1
}

# One loop of kills on a folder of its own.
loop() {
    local job=$1 count=$2
    local folder=$root/player-$job
    RANDOM=$((first_seed * 1000 + job))
    printf 'record\n' | "$drive" --data "$folder" --skip-intro --record '{"level": 20}' >/dev/null 2>&1
    # What one purchase pays, from one that nothing cuts short.
    local before after pack
    before=$(member coin "$(check "$folder")")
    printf "$buy" | "$drive" --data "$folder" >/dev/null 2>&1
    after=$(check "$folder")
    pack=$(($(member coin "$after") - before))
    local confirmed coin
    confirmed=$(member level "$after")
    coin=$(member coin "$after")
    for ((kill = 1; kill <= count; ++kill)); do
        local kind=play script=$play moment=timer
        ((RANDOM % 3 == 0)) && kind=purchase script=$buy
        if ((RANDOM % 2)); then
            local moments=(write save reward)
            [[ $kind == purchase ]] && moments=(write save purchase)
            moment=${moments[$((RANDOM % 3))]}
            script="arm $moment $((1 + RANDOM % 4))\n$script"
        fi
        local log=$root/kill-$job-$kill.log status=0
        if [[ $moment == timer ]]; then
            printf "$script" | "$drive" --data "$folder" --seed "$RANDOM" >"$log" 2>&1 &
            local game=$!
            sleep "$((RANDOM % 6)).$((RANDOM % 10))"
            kill -KILL "$game" 2>/dev/null || true
            wait "$game" 2>/dev/null || true
        else
            # It kills itself; should the moment never come, the kill comes from outside.
            { printf "$script" | timeout -s KILL 60 "$drive" --data "$folder" --seed "$RANDOM" >"$log" 2>&1; } \
                2>/dev/null || status=$?
        fi

        local record fault=
        record=$(check "$folder")
        local level now
        level=$(member level "$record")
        now=$(member coin "$record")
        if [[ -z $level ]]; then
            fault="the record did not load: ${record:0:200}"
        elif find "$folder" -name '*.damaged-*' | grep -q .; then
            fault="a file was set aside: $(find "$folder" -name '*.damaged-*' | head -n 1)"
        elif ((level < confirmed)); then
            fault="the level fell from $confirmed to $level"
        elif [[ $kind == purchase ]] && ((now != coin && now != coin + pack)); then
            fault="$now coins after a purchase of $pack on $coin"
        elif [[ $moment == purchase ]] && ((status == 137 && now != coin + pack)); then
            fault="a purchase granted and saved was lost: $now coins, $coin before"
        elif ((now < 0)); then
            fault="$now coins"
        fi
        echo "kill $job $kind $moment ${fault:+fault $fault}"
        [[ -z $fault ]] && rm -f "$log"
        confirmed=$level
        coin=$now
    done
}
export -f loop member check
export root first_seed

started=$(date +%s)
results=$(for ((job = 0; job < jobs; ++job)); do
    echo "$job $(((kills + jobs - 1 - job) / jobs))"
done | xargs -P "$jobs" -L 1 bash -c 'loop "$@"' _ | tee "$root/results.txt")

grep ' fault ' <<<"$results" || true
faults=$(grep -c ' fault ' <<<"$results" || true)
echo
echo "| kills | timer | write | save | reward | purchase | faults | seconds |"
echo "|---|---|---|---|---|---|---|---|"
count() { grep -c " $1 " <<<"$results" || true; }
echo "| $(grep -c '^kill' <<<"$results") | $(count timer) | $(count write) | $(count save) | $(count reward) |" \
    "$(count 'purchase purchase') | $faults | $(($(date +%s) - started)) |"
((faults == 0))
