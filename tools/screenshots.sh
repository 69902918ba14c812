#!/usr/bin/env bash
# Pictures of every screen, popup and panel at 9:16, 9:21 and 3:4, for looking them over:
#     tools/screenshots.sh FOLDER
# FOLDER/540x960/menu, level-easy, level-hard, level-extra-hard and first-start; the driver's `screens` command
# finds what to show. It prints each run's answer, and fails when a run does.
set -euo pipefail
cd "$(dirname "$0")/.."

folder=${1:?"Usage: tools/screenshots.sh FOLDER"}
drive=build/stackmoor-drive
sizes=(540x960 540x1260 720x960)
# Levels of the three difficulties, past the level that opens the last feature.
easy=45 hard=50 extra_hard=48

failed=0
tour() {
    local size=$1 name=$2 script=$3
    shift 3
    local out="$folder/$size/$name"
    mkdir -p "$out"
    echo "$size $name"
    if ! printf "${script}screens %s\n" "$out" | "$drive" --size "$size" "$@" 2>"$out/log.txt" | tail -n 1; then
        echo "$size $name failed: see $out/log.txt" >&2
        failed=1
    fi
}

for size in "${sizes[@]}"; do
    tour "$size" menu 'until scene Menu\n' --skip-intro --record "{\"level\": $easy}"
    tour "$size" level-easy '' --level "$easy"
    tour "$size" level-hard '' --level "$hard"
    tour "$size" level-extra-hard '' --level "$extra_hard"
    tour "$size" first-start 'until text Accept\n'
done
exit "$failed"
