#!/usr/bin/env bash
# Runs node test files against peers that nobody here wrote (the hosted services' JS SDK, their emulators,
# an independent rules evaluator). The packages of package-lock.json are installed once into a cache
# outside the source tree, keyed by the lock file, so later runs need no network.
#   run.sh FILE.test.js...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache_root=${STACKMOOR_PEERS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stackmoor/peers}
key=$(cat "$here/package.json" "$here/package-lock.json" | sha256sum | cut -c1-16)
folder=$cache_root/$key

if [ ! -f "$folder/installed" ]; then
    mkdir -p "$cache_root"
    # One installer at a time: CTest runs the test files side by side.
    exec 9>"$cache_root/.lock"
    flock 9
    if [ ! -f "$folder/installed" ]; then
        rm -rf "$folder.partial"
        mkdir -p "$folder.partial"
        cp "$here/package.json" "$here/package-lock.json" "$folder.partial/"
        echo "Installing the peers' npm packages into $folder" >&2
        # No install scripts: they fetch prebuilt binaries or compile optional native speed-ups.
        (cd "$folder.partial" && npm ci --ignore-scripts --prefer-offline --no-audit --no-fund --loglevel=error)
        touch "$folder.partial/installed"
        rm -rf "$folder"
        mv "$folder.partial" "$folder"
    fi
    exec 9>&-
fi

export NODE_PATH=$folder/node_modules
export PATH=$folder/node_modules/.bin:$PATH
# The emulators and the SDK stay on this machine: no update checks, no usage reports.
export FIREBASE_CLI_DISABLE_UPDATE_CHECK=true NO_UPDATE_NOTIFIER=1 FIREBASE_CLI_EXPERIMENTS= CI=${CI:-true}
exec node --test "$@"
