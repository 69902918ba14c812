#!/usr/bin/env bash
# Kills the game again and again, each loop on one player's folder:
#     tools/kills.sh KILLS
# The first loops play a campaign, buy coins or take their team's helps. Each kill is a SIGKILL at a random
# moment, or one that the game deals itself at a chosen pass of a moment inside a save, a file's write, a
# purchase, a reward or a help (the driver's `arm`). Each of these loops' players first makes a team and asks it
# for lives, and before each help kill teammates give one more help. After each, the game starts again on the
# folder, and a kill fails when that start does not load the record, when a file was set aside as damaged, when
# the saved level fell below the one the last start confirmed, when a purchase was paid twice or, once granted and
# saved, lost, when more helps were taken than given or taken helps were lost, or when a sanitizer reported.
# The other loops each make one thing happen that the game then shows as done, again and again, on the embedded
# backend and on a shared one: a task built, a gift, a chest, a booster bought, a name changed, an event's prize,
# a team made and left, and on the shared backend a team joined and left and a help given. The game kills itself
# at once or up to a second after it shows the thing done, and a kill fails when the start after it has lost the
# thing, or when the record and the server disagree on it. MOMENT_KILLS (KILLS/10 unless told) is the kills of
# each of those loops. It prints the tables and fails when a kill did.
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
        [[ -n $fault ]] || rm -f "$log"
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

# The moments that the game shows as done, each in a loop of its own on one player's folder. A shared backend
# serves the loops that name it, and both kinds serve a ladder of chests that opens at once.
moment_kills=${MOMENT_KILLS:-$(((kills + 9) / 10))}
ladder='{"LevelChestData": [{"threshold": 3, "rewards": [{"type": "Coin", "amount": 70}]},
    {"threshold": 100000, "rewards": [{"type": "Coin", "amount": 70}]}]}'
mkdir -p "$root/server"
echo "$ladder" >"$root/server/remote_config.json"
# The games' save key lets the backend tell them their country.
"$build/stackmoor-backend" --data "$root/server" --port 0 --save-key "$(sed -n 's/^save.key = //p' content/settings.conf)" >"$root/server.url" 2>"$root/server.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
until [[ -s $root/server.url ]]; do
    kill -0 "$server" 2>/dev/null || { cat "$root/server.log" >&2; exit 1; }
    sleep 0.05
done
shared=$(head -n 1 "$root/server.url")
export moment_kills ladder shared

# The game on a folder, on the loop's backend ($on).
play_on() {
    local folder=$1
    shift
    if [[ $on == shared ]]; then
        "$drive" --data "$folder" --backend "$shared" "$@"
    else
        "$drive" --data "$folder" --config "$ladder" "$@"
    fi
}

# The answers of a script that has to succeed, or nothing.
answers() {
    local folder=$1 script=$2
    shift 2
    printf "$script" | play_on "$folder" "$@" 2>/dev/null | grep -v '"ok":false' || true
}

# The record after a start, and the server's copy of a node, as the player's device reads it.
restart() {
    local instance=teams
    [[ ${2:-} == leaderboard ]] && instance=default
    answers "$1" "until scene Menu\nwait 2\n${2:+db $instance $2\n}record\n" | tail -n 2
}

menu='until scene Menu\nwait 1\n'
rename='tap Settings\nwait 1\ntap Rename\nwait 1\ntap Username\nkey End\n'
rename+='key Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\nkey Backspace\n'
make_team='tap Teams\nwait 1\ntap Create\ntap TeamName\ntype %s\nkey Enter\ntap CreateTeam\n'
make_team+='until text Say hello to your team!\nwait 1\n'
leave_team='tap Teams\nwait 2\ntap TeamInfo\nwait 1\ntap LeaveTeam\ntap Yes\nuntil text %s\n'
join_team='tap Teams\nwait 1\ntap Search\ntap TeamName\ntype %s\nkey Enter\ntap FindTeams\nuntil text %s\n'
join_team+='tap %s\nuntil text /50\ntap JoinTeam\nuntil text %s joined the team!\n'
export menu rename make_team leave_team join_team

# Sets `overlay` (members laid over the record before the kill's run), `script` (it ends where the moment shows
# as done) and `server` (the node that the check reads) for this kill of the loop's moment.
moment() {
    overlay='{}' server=
    case $kind in
    task)
        overlay='{"star": 20, "completedTaskCount": 0,
            "metaProgression": {"currentMapID": 0, "currentBatchIndex": 0, "activatedBuildings": []}}'
        script="${menu}tap TASKS\nwait 1\ntap Task\nuntil text 1/12\n" ;;
    gift)
        overlay='{"lastDailyRewardClaimDate": 0}'
        script="${menu}tap DailyGift\nwait 1\ntap CLAIM\nuntil text Tap to open\ntap Tap to open\nuntil text Claim\n" ;;
    chest)
        overlay='{"levelChest": 0, "coin": 1000}'
        script="${menu}tap LevelChest\nwait 2\ntap 270 480\nuntil text Claim\n" ;;
    booster)
        overlay='{"hint": 0, "coin": 1000, "life": 5}'
        script="${menu}tap Play\nwait 1\ntap Play\nuntil scene Game\nwait 2\ntap Hint\nwait 1\ntap Buy\nwait 0.2\n" ;;
    name)
        overlay='{"userInfo": {"playerNameChangeCount": 0}}'
        script="${menu}${rename}type Ren$kill\ntap Continue\nuntil text Player name updated!\n"
        [[ $on == embedded ]] && server=leaderboard ;;  # A shared one shows a player no board whole.
    prize)
        overlay='{"level": 40, "seasonalPassIndex": 2, "freeSeasonalPassCollectedIndexes": []}'
        script="${menu}tap SeasonalPass\nwait 2\ntap Claim\nwait 0.5\n" ;;
    team)  # Made, then left.
        overlay='{"coin": 1000}'
        if ((kill % 2)); then
            step=made script="${menu}$(printf "$make_team" "Kills $job $kill")\n"
        else
            step=left script="${menu}$(printf "$leave_team" "Search")\n" server="teams/$team"
        fi ;;
    join)  # Joined, then left, a team that the host made.
        if ((kill % 2)); then
            step=joined script="${menu}$(printf "$join_team" "Host $job" "Host $job" "Host $job" "Kim$job")\n"
        else
            step=left script="${menu}$(printf "$leave_team" "1/50")\n"
        fi
        server="teams/$host_team" ;;
    help)  # The host asks, and the player helps.
        answers "$host" "${menu}tap Teams\nwait 1\ntap AskLives\nuntil text 0/5\nwait 1\n" \
            --record '{"lastLifeRequestTime": ""}' >/dev/null
        local asked=$request
        request=$(text_member lastLifeRequestMessageID "$(restart "$host")")
        [[ $request != "$asked" ]] || step=unasked  # The host could not ask again: no kill this time.
        overlay='{"coin": 1000}'
        script="${menu}tap Teams\nuntil text asking for lives!\nwait 2\ntap Help\nuntil text 1/5\n"
        server="teams_messages/$host_team/$request/Message_CurrentHelpCount" ;;
    esac
}

# What the start after the kill should hold, from its record and the server's node: nothing, or the fault.
lost() {
    local record=$1 node=$2
    case $kind/${step:-} in
    task/*) [[ $(member completedTaskCount "$record") == 1 && $(member star "$record") == 18 ]] ||
        echo "the task: $(member completedTaskCount "$record") built, $(member star "$record") stars" ;;
    gift/*) [[ $(member lastDailyRewardClaimDate "$record") != 0 ]] || echo "the gift is to be taken again" ;;
    chest/*) [[ $(member levelChest "$record") == 1 && $(member coin "$record") == 1070 ]] ||
        echo "the chest: $(member levelChest "$record") opened, $(member coin "$record") coins" ;;
    booster/*) [[ $(member hint "$record") == 3 && $(member coin "$record") == 700 ]] ||
        echo "the booster: $(member hint "$record") hints, $(member coin "$record") coins" ;;
    name/*) [[ $(text_member playerName "$record") == "Ren$kill" ]] ||
        echo "the name is $(text_member playerName "$record")"
        [[ $on == shared ]] || grep -q "\"Ren$kill\"" <<<"$node" || echo "the board does not know the name" ;;
    prize/*) grep -q '"freeSeasonalPassCollectedIndexes":\[1\]' <<<"$record" || echo "the prize is to be claimed again" ;;
    team/made | join/joined)
        local id
        id=$(text_member teamID "$record")
        [[ -n $id ]] || { echo "the record has no team"; return; }
        [[ $kind == join || $(member coin "$record") == 900 ]] || echo "$(member coin "$record") coins after a team of 100"
        grep -q "\"Kim$job\"" <<<"$node" || echo "the server's team does not list the player" ;;
    */left)
        [[ -z $(text_member teamID "$record") ]] || echo "the record still has its team"
        ! grep -q "\"Kim$job\"" <<<"$node" || echo "the server's team still lists the player" ;;
    help/*) [[ $(member coin "$record") == 1005 ]] || echo "$(member coin "$record") coins after a help"
        grep -q '"value":1' <<<"$node" || echo "the server counts the help as $node" ;;
    esac
}

moments_loop() {
    local on=$1 kind=$2 job=$3
    local folder=$root/$on-$kind host=$root/$on-$kind-host host_team= team= step= request= kill overlay script server
    RANDOM=$((first_seed * 1000 + job + 100))
    printf 'record\n' | play_on "$folder" --skip-intro \
        --record "{\"level\": 21, \"userInfo\": {\"playerName\": \"Kim$job\", \"playerNameChangeCount\": 1}}" >/dev/null 2>&1
    if [[ $kind == join || $kind == help ]]; then
        answers "$host" "${menu}$(printf "$make_team" "Host $job")\n" --skip-intro \
            --record '{"level": 21, "userInfo": {"playerName": "Host", "playerNameChangeCount": 1}}' >/dev/null
        host_team=$(text_member teamID "$(restart "$host")")
        [[ $kind == help ]] && answers "$folder" "${menu}$(printf "$join_team" "Host $job" "Host $job" "Host $job" "Kim$job")\n" >/dev/null
    fi
    for ((kill = 1; kill <= moment_kills; ++kill)); do
        step=
        moment
        if [[ $step == unasked ]]; then
            echo "moment $on $kind unasked"
            continue
        fi
        local delays=(0 0.1 0.4 1) log=$root/$on-$kind-$kill.log
        printf "${script}wait ${delays[$((RANDOM % 4))]}\narm now\n" | play_on "$folder" --record "$overlay" >"$log" 2>&1 || true
        local shown=yes
        grep -q '"ok":false' "$log" && shown=no
        local after record node fault=
        after=$(restart "$folder" "$server")
        record=$(tail -n 1 <<<"$after")
        [[ -n $server ]] && node=$(head -n 1 <<<"$after")
        if [[ $kind/$step == team/made ]]; then
            team=$(text_member teamID "$record")
            [[ -n $team ]] && node=$(restart "$folder" "teams/$team" | head -n 1)
        fi
        if [[ $shown == no ]]; then
            # No kill came; most often an earlier kill lost the state that this one begins from.
            echo "moment $on $kind${step:+ $step} unshown $(grep -m1 '"ok":false' "$log" | cut -c1-200)"
            continue
        elif [[ -z $(member level "$record") ]]; then
            fault="the record did not load"
        else
            fault=$(lost "$record" "$node" | head -n 1)
        fi
        echo "moment $on $kind${step:+ $step} ${fault:+lost $fault}$([[ -n $fault ]] || echo kept)"
        [[ -n $fault ]] || rm -f "$log"
    done
}
export -f play_on answers restart moment lost moments_loop

started=$(date +%s)
moment_results=$(for on in embedded shared; do
    for kind in ${MOMENTS:-task gift chest booster name prize team join help}; do
        [[ $on == embedded && ($kind == join || $kind == help) ]] || echo "$on $kind"  # They need two players.
    done
done | awk '{print $0, NR}' |
    xargs -P "$jobs" -L 1 bash -c 'moments_loop "$@"' _ | tee -a "$root/results.txt")
grep ' \(lost\|unshown\) ' <<<"$moment_results" || true
lost_count=$(grep -c ' \(lost\|unshown\) ' <<<"$moment_results" || true)
echo
# "unshown" counts the runs whose moment never showed, so that no kill came.
echo "| moment | backend | kills | lost | unshown |"
echo "|---|---|---|---|---|"
for name in "task" "gift" "chest" "booster" "name" "prize" "team made" "team left" "join joined" "join left" \
    "help"; do
    for on in embedded shared; do
        total=$(grep -c "^moment $on $name \(kept\|lost\)" <<<"$moment_results" || true)
        ((total > 0)) || grep -q "^moment $on $name unshown" <<<"$moment_results" || continue
        echo "| $name | $on | $total | $(grep -c "^moment $on $name lost" <<<"$moment_results" || true) |" \
            "$(grep -c "^moment $on $name unshown" <<<"$moment_results" || true) |"
    done
done
echo "$(grep -c '^moment.* \(lost\|kept\)' <<<"$moment_results") kills of moments in $(($(date +%s) - started)) seconds;" \
    "$(grep -c ' unasked$' <<<"$moment_results" || true) times the host could not ask for lives again"
((faults == 0 && lost_count == 0))
