#!/usr/bin/env bash
# Fails when a callback that is kept for later can outlive what it captures. Such a callback (a tween's, a
# timer's, an event handler, a panel's continuation, a reader's answer) may capture `this` only where the
# call before it names `*this` or `object` as its owner or target, since it dies with that, or where it is a
# continuation of the panel itself. It captures by reference only what it dies with, and never a raw address.
# Everything else holds a Ref<T>. The engine, which makes those guarantees, is left out.
#
# A callback kept in a data member of this object, or in what a member holds, is owned by it as well.
#
# It reads a whole statement at a time, lambdas and chained calls included, and judges each lambda by the
# owners named before it in the statement.
#
# Usage: check_callbacks.sh [FOLDER], src/ by default.
set -euo pipefail
root="${1:-$(dirname "$0")/../src}"
cd "$root"
find . \( -name '*.cpp' -o -name '*.h' \) -not -path './engine/*' | sort | xargs awk -v root="$(basename "$root")" '
FNR == 1 { statement = ""; depth = 0; Members() }
{
    line = $0
    gsub(/"([^"\\]|\\.)*"/, "\"\"", line)
    sub(/\/\/.*$/, "", line)
    if (statement == "") start = FNR
    statement = statement " " line
    depth += gsub(/\(/, "(", line) - gsub(/\)/, ")", line)
    if (depth > 0 || line !~ /[;{}][ \t]*$/) next
    Check(statement, start)
    statement = ""
    depth = 0
}
# The data members that the header beside a source file declares: a callback kept in one of them, or in
# what one of them holds, is owned by this object.
function Members(    header, line, name) {
    split("", members)
    header = FILENAME
    if (!sub(/\.cpp$/, ".h", header)) return
    while ((getline line < header) > 0) {
        if (line !~ /^[ \t]+[A-Za-z_][A-Za-z_0-9:<>, ]*[ \t*&]+[A-Za-z_][A-Za-z_0-9]*( = [^;]*| *\{[^;]*\})?;/) continue
        if (line ~ /(return|using|friend|static|\()/) continue
        name = line
        sub(/( = [^;]*| *\{[^;]*\})?;.*$/, "", name)
        sub(/^.*[ \t*&]/, "", name)
        members[name] = 1
    }
    close(header)
}
function IsOwnedMember(before,    receiver) {
    if (!match(before, /[A-Za-z_][A-Za-z_0-9]*((->|\.)[A-Za-z_][A-Za-z_0-9]*)*(->|\.)([A-Za-z_]+[ \t]*=[ \t]*|Subscribe\([^\[]*)$/)) return 0
    receiver = substr(before, RSTART, RLENGTH)
    sub(/(->|\.).*$/, "", receiver)
    return receiver in members
}
function Report(what, at) {
    printf "%s/%s:%d: error: %s\n", root, substr(FILENAME, 3), at, what
    failed = 1
}
# What the calls in the text name as the owner of their callbacks, or as the target of their tween.
function Owners(text,    found, owners) {
    owners = " "
    while (match(text, /(Subscribe|After|Then|OwnedBy|Tweens::[A-Za-z]+)\([ \t]*\*?[A-Za-z_][A-Za-z_0-9.]*[ \t]*[,)]/)) {
        found = substr(text, RSTART, RLENGTH)
        text = substr(text, RSTART + RLENGTH)
        sub(/^[^(]*\([ \t]*\*?/, "", found)
        sub(/[ \t]*[,)]$/, "", found)
        owners = owners found " "
    }
    return owners
}
function Check(text, at,    rest, before, list, names, count, i, name, owners, ownsThis) {
    if (text !~ /\.(OnStart|OnUpdate|OnLap|OnComplete|OnKill|Call|CallAt|Then|Subscribe|WhenFinished)\(/ &&
        text !~ /(^|[^A-Za-z_])After\(/ && text !~ /[A-Za-z](Action|Callback|callback)[ \t]*=[ \t]*\[/) return
    rest = text
    before = ""
    while (match(rest, /\[[^\]\[]*\][ \t]*(\(|\{|mutable)/)) {
        before = before substr(rest, 1, RSTART - 1)
        list = substr(rest, RSTART + 1, RLENGTH)
        rest = substr(rest, RSTART + RLENGTH)
        sub(/\].*$/, "", list)
        owners = Owners(before)
        ownsThis = index(owners, " this ") || index(owners, " object ") ||
                   before ~ /^[ \t]*(PrevAction|NextAction)[ \t]*=[ \t]*$/ || IsOwnedMember(before)
        count = split(list, names, ",")
        for (i = 1; i <= count; i++) {
            name = names[i]
            gsub(/[ \t]/, "", name)
            if (name == "this" && !ownsThis) {
                Report("a stored callback captures this, but nothing before it names *this as its owner", at)
            } else if (name ~ /^[A-Za-z_0-9]+=(&|this$)/) {
                Report("a stored callback captures a raw address; capture a Ref", at)
            } else if (name == "&") {
                Report("a stored callback captures everything by reference; capture a Ref or a copy", at)
            } else if (name ~ /^&/) {
                sub(/^&/, "", name)
                sub(/^[^=]*=/, "", name)
                if (!index(owners, " " name " "))
                    Report("a stored callback captures " name " by reference, which it may outlive", at)
            }
        }
    }
}
END { exit failed }'
