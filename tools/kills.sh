#!/usr/bin/env bash
# Kills the game again and again while it plays a campaign, buys coins or takes its team's helps, each loop on
# one player's folder:
#     tools/kills.sh KILLS
# Each kill is a SIGKILL at a random moment, or one that the game deals itself at a chosen pass of a moment
# inside a save, a file's write, a purchase, a reward or a help (the driver's `arm`). Each loop's player first
# makes a team and asks it for lives, and before each help kill teammates give one more help. After each, the game starts
# again on the folder, and a kill fails when that start does not load the record, when a file was set aside
# as damaged, when the saved level fell below the one the last start confirmed, when a purchase was paid twice
# or, once granted and saved, lost, when more helps were taken than given or taken helps were lost, or when a
# sanitizer reported. It prints the table and fails when a kill did.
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
team='until scene Menu\nwait 1\ntap Teams\nwait 1\ntap Create\ntap TeamName\ntype Kill Loop\nkey Enter\ntap CreateTeam
until text Say hello to your team!\ntap AskLives\nuntil text 0/5\nwait 1\n'
export drive buy play team

# The first member of that name in the record: the record's own, since no nested one comes before it.
member() { grep -o "\"$1\":-\?[0-9]*" <<<"$2" | head -n 1 | cut -d: -f2; }
text_member() { grep -o "\"$1\":\"[^\"]*\"" <<<"$2" | head -n 1 | cut -d'"' -f4; }

# Starts the game on the folder, and gives its record once any purchase left pending has been delivered.
check() {
    printf 'until scene Menu\nwait 2\nrecord\n' | "$drive" --data "$1" 2>/dev/null | tail -n 1
}

# One loop of kills on a folder of its own.
loop() {
    local job=$1 count=$2
    local folder=$root/player-$job
    RANDOM=$((first_seed * 1000 + job))
    printf 'record\n' | "$drive" --data "$folder" --skip-intro \
        --record '{"level": 21, "userInfo": {"playerName": "Kim", "playerNameChangeCount": 1}}' >/dev/null 2>&1
    # A team of the player's own making, and a request for lives that teammates help.
    local joined team_id request helps=0 checked=0
    joined=$(printf "${team}record\n" | "$drive" --data "$folder" 2>/dev/null | tail -n 1)
    team_id=$(text_member teamID "$joined")
    request=$(text_member lastLifeRequestMessageID "$joined")
    [[ -n $team_id && -n $request ]] || echo "setup $job fault the player could not ask a team for lives"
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
        if [[ -n $request ]] && ((RANDOM % 6 == 0)); then
            helps=$((helps + 1))
            kind=help
            script="until scene Menu\ndb teams teams_messages/$team_id/$request/Message_CurrentHelpCount $helps\nwait 1\n"
            script+="tap Teams\nwait 3\n"
        fi
        if ((RANDOM % 2)); then
            local moments=(write save reward)
            [[ $kind == purchase ]] && moments=(write save purchase)
            [[ $kind == help ]] && moments=(write save help)
            moment=${moments[$((RANDOM % 3))]}
            local pass=$((1 + RANDOM % 4))
            [[ $moment == help ]] && pass=1  # The one new help passes once.
            script="arm $moment $pass\n$script"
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
        local level now taken
        level=$(member level "$record")
        now=$(member coin "$record")
        taken=$(member lastLifeRequestCheckAmount "$record")
        if [[ -z $level ]]; then
            fault="the record did not load: ${record:0:200}"
        elif grep -qE 'runtime error:|ERROR: AddressSanitizer' "$log"; then
            fault="a sanitizer reported: $(grep -m1 -E 'runtime error:|ERROR: Addr' "$log" | cut -c1-200)"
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
        elif ((${taken:-0} > helps || ${taken:-0} < checked)); then
            fault="$taken helps taken, $checked before, of $helps given"
        fi
        # Whether the game died, at the armed moment or at the timer, or ended its script alive.
        local end=killed
        [[ $moment != timer && $status != 137 ]] && end=ended
        echo "kill $job $kind $moment $end ${fault:+fault $fault}"
        [[ -z $fault ]] && rm -f "$log"
        confirmed=$level
        coin=$now
        checked=${taken:-0}
    done
}
export -f loop member text_member check
export root first_seed

started=$(date +%s)
results=$(for ((job = 0; job < jobs; ++job)); do
    echo "$job $(((kills + jobs - 1 - job) / jobs))"
done | xargs -P "$jobs" -L 1 bash -c 'loop "$@"' _ | tee "$root/results.txt")

grep ' fault ' <<<"$results" || true
faults=$(grep -c ' fault ' <<<"$results" || true)
echo
# The moments count the kills that they dealt; "alive" counts the armed runs whose moment never came.
echo "| kills | timer | write | save | reward | purchase | help | alive | faults | seconds |"
echo "|---|---|---|---|---|---|---|---|---|---|"
count() { grep -c " $1 killed " <<<"$results" || true; }
echo "| $(grep -c '^kill [0-9]* [a-z]' <<<"$results") | $(count timer) | $(count write) | $(count save) |" \
    "$(count reward) | $(count 'purchase purchase') | $(count 'help help') | $(grep -c ' ended ' <<<"$results" || true) |" \
    "$faults | $(($(date +%s) - started)) |"
((faults == 0))
