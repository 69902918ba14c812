#!/usr/bin/env bash
# Builds the page into build-web/page: the third-party libraries for the web (cached), the game's module and the
# content, which is the desktop build's own. Arguments go to ninja.
set -euo pipefail
cd "$(dirname "$0")/../.."
source tools/setup.sh

install_packages
install_packages tools/web/packages.txt

build release content
mkdir -p build-web
JOBS=${JOBS:-$(nproc)} tools/web/third_party.sh build-web/third_party.cmake
[ -f build-web/build.ninja ] || cmake --preset web >/dev/null
ninja -C build-web "$@"
ln -sfn ../../build/content build-web/page/content
# The home screen's icons are the desktop window's, drawn by the bake.
for size in 180 192 512; do
    build/stackmoor-bake sheet brand/window_icon --bare --cell $size --background '#2585F0' \
        -o build-web/page/icon-$size.png
done
