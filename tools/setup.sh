# What play.sh and test.sh share: the packages of packages.txt, and the build.

cd "$(dirname "${BASH_SOURCE[0]}")/.."

# install_packages [LIST]: those of packages.txt, or of another list in its form.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' "${1:-packages.txt}")
    if ! command -v apt-get >/dev/null; then
        if [ ! -f build/build.ninja ]; then
            echo "Stackmoor needs your system's equivalents of these Debian packages: ${wanted[*]}" >&2
        fi
        return
    fi
    # A package counts as present when an installed one provides it (a newer nodejs brings its own npm).
    local provided
    provided=$(dpkg-query -W -f '${db:Status-Abbrev} ${Provides}\n' 2>/dev/null | awk '/^ii/ { $1 = ""; print }' |
        tr ',' '\n' | awk '{ print $1 }' | sort -u)
    for package in "${wanted[@]}"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' ||
            grep -qxF "$package" <<<"$provided" || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    echo "Installing ${missing[*]}" >&2
    [ "$(id -u)" = 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -qy --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1 folder=build
    shift
    [ "$preset" = release ] || folder=build-$preset
    [ -f "$folder/build.ninja" ] || cmake --preset "$preset"
    ninja -C "$folder" "$@"
}
