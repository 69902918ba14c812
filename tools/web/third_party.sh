#!/usr/bin/env bash
# Builds the libraries of the web page that Debian packages only for the desktop, from Debian's own source
# packages, and keeps each one outside the checkout under a key of its version and of these build files, so that
# a second run only checks. Writes the folders it made into the CMake file named by its argument.
#
#   tools/web/third_party.sh build-web/third_party.cmake
#
# STACKMOOR_WEB_CACHE moves the cache (standard: ~/.cache/stackmoor/web); JOBS sets the parallel compiles.
# The sources come through apt-get with a private list of Debian's source archives, which checks them against
# Debian's signed indices; the system's own apt configuration is left alone.
set -euo pipefail
shopt -s inherit_errexit

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
output=$(realpath -m "${1:?Usage: third_party.sh OUTPUT.cmake}")
cache=${STACKMOOR_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/stackmoor/web}
jobs=${JOBS:-$(nproc)}
toolchain=$here/wasi.cmake
mkdir -p "$cache"
unset STACKMOOR_WEB_RUNTIME

# --- Debian's source packages, through a private apt state -----------------------------------------------------

apt_state=$cache/apt
apt_options=(-o "Dir::Etc::SourceList=$apt_state/sources.list" -o "Dir::Etc::SourceParts=-"
    -o "Dir::State::Lists=$apt_state/lists" -o "Dir::Cache=$apt_state/cache" -o "APT::Sandbox::User=root")

open_sources() {
    [ -z "$(find "$apt_state/lists" -name '*Sources*' -mtime -7 2>/dev/null | head -1)" ] || return 0
    mkdir -p "$apt_state/lists/partial" "$apt_state/cache/archives/partial"
    local keyring=/usr/share/keyrings/debian-archive-keyring.gpg suite
    : >"$apt_state/sources.list"
    for suite in "debian bookworm" "debian bookworm-updates" "debian-security bookworm-security"; do
        set -- $suite
        echo "deb-src [signed-by=$keyring] http://deb.debian.org/$1 $2 main" >>"$apt_state/sources.list"
    done
    echo "Reading the list of Debian's source packages" >&2
    apt-get "${apt_options[@]}" update -qq
}

# The versions of a source package that Debian's lists hold, newest first. A mirror may lack the newest one's
# files, so each is tried in turn.
source_versions() {
    local versions=() version i
    mapfile -t versions < <(apt-cache "${apt_options[@]}" showsrc --only-source "$1" 2>/dev/null |
        sed -n 's/^Version: //p' | sort -u)
    for ((i = 1; i < ${#versions[@]}; i++)); do
        version=${versions[i]}
        local j=$i
        while ((j > 0)) && dpkg --compare-versions "${versions[j - 1]}" lt "$version"; do
            versions[j]=${versions[j - 1]} && j=$((j - 1))
        done
        versions[j]=$version
    done
    printf '%s\n' "${versions[@]}"
}

# fetch PACKAGE VERSION FOLDER: the package's files, checked, into FOLDER.
fetch() {
    rm -rf "$3" && mkdir -p "$3"
    (cd "$3" && apt-get "${apt_options[@]}" -qq source --download-only "$1=$2" >/dev/null 2>&1)
}

# unpack FOLDER: the source tree with Debian's patches applied; prints its path.
unpack() {
    (cd "$1" && dpkg-source --no-check -x ./*.dsc tree >/dev/null 2>&1)
    echo "$1/tree"
}

# --- Building ---------------------------------------------------------------------------------------------------

# Only the WASI library's headers and, for C++, the runtime's: never the system's own beside them.
flags=(--target=wasm32-wasi --sysroot=/usr -O2 -w -fwasm-exceptions -mbulk-memory -mnontrapping-fptoint -nostdlibinc)
cc=(clang-19 "${flags[@]}" -isystem "$here/compat" -isystem /usr/include/wasm32-wasi)
cxx=()  # Once the runtime is built.

# archive PREFIX NAME COMPILER... -- SOURCE...: compiles the sources in parallel into PREFIX/lib/libNAME.a.
archive() {
    local prefix=$1 name=$2 compiler=() objects=$1/objects
    shift 2
    while [ "$1" != -- ]; do compiler+=("$1") && shift; done
    shift
    mkdir -p "$objects" "$prefix/lib"
    printf '%s\n' "$@" | xargs -P "$jobs" -I{} sh -c \
        'source=$0 objects=$1; shift; "$@" -c "$source" -o "$objects/$(echo "$source" | tr / _).o"' {} \
        "$objects" "${compiler[@]}"
    llvm-ar-19 rcs "$prefix/lib/lib$name.a" "$objects"/*.o
    rm -r "$objects"
}

# cmake_build SOURCE PREFIX OPTION...
cmake_build() {
    local source=$1 prefix=$2
    shift 2
    cmake -G Ninja -S "$source" -B "$source/build-web" -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >/dev/null
    ninja -C "$source/build-web" -j "$jobs" install >/dev/null
}

# The C++ runtime with exceptions and std::filesystem, single-threaded as the page is. Only the runtimes' folders
# of the compiler's source are unpacked.
build_runtime() {
    local tarball=$(echo "$1"/*.orig.tar.*) tree=$1/tree
    mkdir -p "$tree"
    tar -xf "$tarball" -C "$tree" --strip-components=1 --wildcards --no-wildcards-match-slash \
        '*/cmake' '*/runtimes' '*/libcxx' '*/libcxxabi' '*/libunwind' '*/llvm/cmake' '*/llvm/utils' \
        '*/third-party'
    cmake_build "$tree/runtimes" "$2" -DLLVM_ENABLE_RUNTIMES="libcxx;libcxxabi;libunwind" \
        -DCMAKE_CXX_FLAGS_INIT="-include $here/compat/wasi_compat.h" -DCMAKE_C_COMPILER_WORKS=ON \
        -DCMAKE_CXX_COMPILER_WORKS=ON -DLIBCXX_ENABLE_SHARED=OFF -DLIBCXXABI_ENABLE_SHARED=OFF \
        -DLIBUNWIND_ENABLE_SHARED=OFF -DLIBCXX_ENABLE_THREADS=OFF -DLIBCXXABI_ENABLE_THREADS=OFF \
        -DLIBUNWIND_ENABLE_THREADS=OFF -DLIBCXX_HAS_PTHREAD_API=OFF -DLIBCXXABI_HAS_PTHREAD_API=OFF \
        -DLIBCXX_HAS_MUSL_LIBC=ON -DLIBCXX_ENABLE_EXCEPTIONS=ON -DLIBCXXABI_ENABLE_EXCEPTIONS=ON \
        -DLIBCXXABI_USE_LLVM_UNWINDER=ON -DLIBCXX_ENABLE_FILESYSTEM=ON -DLIBCXX_ENABLE_TIME_ZONE_DATABASE=OFF \
        -DLIBCXX_INCLUDE_TESTS=OFF -DLIBCXX_INCLUDE_BENCHMARKS=OFF -DLIBCXXABI_INCLUDE_TESTS=OFF \
        -DLIBUNWIND_INCLUDE_TESTS=OFF -DLIBCXX_ENABLE_STATIC_ABI_LIBRARY=ON -DLIBCXXABI_ENABLE_STATIC_UNWINDER=ON \
        -DLIBUNWIND_HIDE_SYMBOLS=ON -DLIBCXXABI_SILENT_TERMINATE=ON
    archive "$2" setjmp "${cc[@]}" -- "$here/compat/setjmp.c"
}

build_zlib() {
    local tree=$(unpack "$1")
    archive "$2" z "${cc[@]}" -DZ_HAVE_UNISTD_H -- $(printf "$tree/%s.c\n" adler32 compress crc32 deflate gzclose gzlib gzread \
        gzwrite infback inffast inflate inftrees trees uncompr zutil)
    mkdir -p "$2/include" && cp "$tree"/{zlib.h,zconf.h} "$2/include"
}

build_zstd() {
    local tree=$(unpack "$1")
    archive "$2" zstd "${cc[@]}" -DZSTD_DISABLE_ASM -- \
        "$tree"/lib/{common,compress,decompress}/*.c
    mkdir -p "$2/include" && cp "$tree"/lib/{zstd.h,zstd_errors.h,zdict.h} "$2/include"
}

build_freetype() {
    cmake_build "$(unpack "$1")" "$2" -DCMAKE_C_FLAGS_INIT="-mllvm -wasm-enable-sjlj" -DFT_DISABLE_ZLIB=ON \
        -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
}

build_harfbuzz() {
    local tree=$(unpack "$1")
    archive "$2" harfbuzz "${cxx[@]}" -std=c++17 -DHB_NO_MT -- "$tree/src/harfbuzz.cc"
    mkdir -p "$2/include/harfbuzz" && cp "$tree"/src/hb*.h "$2/include/harfbuzz"
}

build_bullet() {
    cmake_build "$(unpack "$1")" "$2" -DBUILD_BULLET2_DEMOS=OFF -DBUILD_CPU_DEMOS=OFF -DBUILD_EXTRAS=OFF \
        -DBUILD_UNIT_TESTS=OFF -DBUILD_BULLET3=OFF -DBUILD_OPENGL3_DEMOS=OFF -DBUILD_PYBULLET=OFF \
        -DBUILD_ENET=OFF -DBUILD_CLSOCKET=OFF -DINSTALL_LIBS=ON -DUSE_GRAPHICAL_BENCHMARK=OFF
}

build_sqlite3() {
    local tree=$(unpack "$1")
    (cd "$tree" && mkdir -p amalgamation && cd amalgamation && CC=clang-19 ../configure -q >/dev/null && make -s sqlite3.c)
    archive "$2" sqlite3 "${cc[@]}" -include "$here/compat/sqlite_compat.h" -DSQLITE_THREADSAFE=0 \
        -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_OMIT_WAL -DSQLITE_MAX_MMAP_SIZE=0 -- "$tree/amalgamation/sqlite3.c"
    mkdir -p "$2/include" && cp "$tree"/amalgamation/{sqlite3.h,sqlite3ext.h} "$2/include"
}

build_tinyxml2() {
    local tree=$(unpack "$1")
    archive "$2" tinyxml2 "${cxx[@]}" -- "$tree/tinyxml2.cpp"
    mkdir -p "$2/include" && cp "$tree/tinyxml2.h" "$2/include"
}

build_fmt() {
    local tree=$(unpack "$1")
    archive "$2" fmt "${cxx[@]}" -std=c++20 -I"$tree/include" -- "$tree/src/format.cc"
    mkdir -p "$2/include" && cp -r "$tree/include/fmt" "$2/include"
}

# Only libcrypto. It seeds its randomness from /dev/urandom, which the page's files provide.
build_openssl() {
    local tree=$(unpack "$1")
    (cd "$tree" && ./Configure linux-generic32 CC=clang-19 AR=llvm-ar-19 RANLIB=llvm-ranlib-19 \
        CFLAGS="${cc[*]:1} -include $here/compat/openssl_compat.h -DNO_SYSLOG -D_WASI_EMULATED_SIGNAL \
            -D_WASI_EMULATED_PROCESS_CLOCKS -D_WASI_EMULATED_GETPID" \
        no-asm no-threads no-shared no-sock no-dso no-engine no-afalgeng no-ui-console no-tests no-stdio \
        no-secure-memory no-async --prefix="$2" --libdir=lib >/dev/null && make -s -j "$jobs" build_generated >/dev/null &&
        make -s -j "$jobs" libcrypto.a >/dev/null)
    mkdir -p "$2/include" "$2/lib"
    cp -r "$tree/include/openssl" "$2/include"
    cp "$tree/libcrypto.a" "$2/lib"
}

# --- The libraries ----------------------------------------------------------------------------------------------

# Debian's source package and the CMake name of its folder.
libraries=(
    "llvm-toolchain-19 runtime"
    "zlib zlib"
    "libzstd zstd"
    "freetype freetype"
    "harfbuzz harfbuzz"
    "bullet bullet"
    "sqlite3 sqlite3"
    "tinyxml2 tinyxml2"
    "fmtlib fmt"
    "openssl openssl"
)

# A library's key: what builds it, the shared steps, the compiler's flags and files, and the runtime it is built
# against. A change to one library's steps rebuilds that library alone.
key_of() {
    { declare -f "build_$1" archive cmake_build unpack; echo "${flags[*]} ${STACKMOOR_WEB_RUNTIME:-}"
        cat "$toolchain" "$here"/compat/*.[ch] "$here"/compat/*/*.h; } | sha256sum | cut -c1-12
}

# build PACKAGE NAME: the newest version that Debian serves, from the cache or built anew; prints its folder.
build() {
    local package=$1 name=$2 version prefix work key
    key=$(key_of "$name")
    while read -r version; do
        prefix=$cache/$package-${version#*:}-$key
        [ ! -f "$prefix/complete" ] || { echo "$prefix" && return; }
    done < <(source_versions "$package")
    while read -r version; do
        prefix=$cache/$package-${version#*:}-$key
        work=$cache/work/$package
        fetch "$package" "$version" "$work/source" || continue
        echo "Building $package ${version#*:} for the web" >&2
        rm -rf "$prefix"
        "build_$name" "$work/source" "$prefix" >&2
        touch "$prefix/complete"
        rm -rf "$work"
        echo "$prefix"
        return
    done < <(source_versions "$package")
    echo "Debian serves no source of $package" >&2
    return 1
}

open_sources
# Every library is built against the runtime, which comes first; the others side by side, since each has steps
# that run on one core (a configure script, one large source file).
runtime=$(build llvm-toolchain-19 runtime)
export STACKMOOR_WEB_RUNTIME=$runtime
cxx=(clang++-19 "${flags[@]}" -nostdinc++ -isystem "$runtime/include/c++/v1" "${cc[@]:1}")
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
builds=()
for entry in "${libraries[@]:1}"; do
    read -r package name <<<"$entry"
    build "$package" "$name" >"$results/$name" &
    builds+=($!)
done
failed=0
for pid in "${builds[@]}"; do wait "$pid" || failed=1; done
((failed == 0)) || exit 1
lines=("set(STACKMOOR_WEB_RUNTIME \"$runtime\")")
for entry in "${libraries[@]:1}"; do
    read -r package name <<<"$entry"
    lines+=("set(STACKMOOR_WEB_${name^^} \"$(cat "$results/$name")\")")
done
mkdir -p "$(dirname "$output")"
printf '%s\n' "# Written by tools/web/third_party.sh." "${lines[@]}" >"$output.new"
mv "$output.new" "$output"
