#!/usr/bin/env bash
# Fails when a file in src/ includes from a layer above its own, or a game header from a later game folder.
set -euo pipefail
cd "$(dirname "$0")/../src"
{ grep -rnE --include='*.h' --include='*.cpp' '^#include "[a-z]+/' . || true; } | awk -F: '
BEGIN {
    count = split("engine platform kit core services level boosters economy meta events social app", order, " ")
    for (i = 1; i <= count; i++) rank[order[i]] = i
}
function isGame(folder) { return rank[folder] >= rank["core"] && rank[folder] <= rank["social"] }
function allowed(from, to, file) {
    if (from == to) return 1
    if (from == "backend") return 0
    if (to == "backend") return from == "platform" || from == "app"
    if (isGame(from) && isGame(to) && file ~ /\.cpp$/) return 1
    return rank[to] < rank[from]
}
# A file of web/ is in the layer of the folder below it, and web/main.cpp in the app.
function layer(parts, count) {
    if (parts[1] != "web") return parts[1]
    return count > 2 ? parts[2] : "app"
}
{
    count = split(substr($1, 3), path, "/"); split($3, quoted, "[\"/]")
    quotedCount = split(substr($3, index($3, "\"") + 1), includee, "/")
    if (!allowed(layer(path, count), layer(includee, quotedCount), $1)) {
        printf "src/%s:%s: error: %s may not include from %s\n", substr($1, 3), $2, layer(path, count),
            layer(includee, quotedCount)
        failed = 1
    }
}
END { exit failed }'
