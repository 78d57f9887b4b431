#!/usr/bin/env bash
# Builds the libraries of the browser build with emcc from Debian's source packages, into a prefix
# cached by the packages' versions, the compiler's version and this script, and prints that prefix.
# A second run with nothing changed only prints it. Nothing is fetched from outside Debian's archive:
# the source packages come through a private apt source list, so the machine's own lists stay as
# they are.
#
#   tools/web/build-deps.sh [--print-prefix]     (CC_WEB_CACHE: the cache folder, default
#                                                 ~/.cache/clockout-web; CC_WEB_JOBS: make -j, 4)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
cache=${CC_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/clockout-web}
jobs=${CC_WEB_JOBS:-4}
export NODE_PATH=${NODE_PATH:-/usr/share/nodejs} # Debian's emscripten finds its node modules there
print_only=false
[[ ${1:-} == --print-prefix ]] && print_only=true

command -v emcc >/dev/null || { echo "build-deps: emcc is missing (tools/install-deps.sh --web)" >&2; exit 1; }

# Source package, and the installed package whose version the desktop build uses (the same
# library versions on both builds). Effects are decoded by the mixer's own stb_vorbis, tunes
# streamed by libvorbisfile as on the desktop, PNG by libpng (which also writes the screenshots),
# text shaped by HarfBuzz as on the desktop.
packages=(
  zlib:zlib1g
  libpng1.6:libpng16-16
  freetype:libfreetype6
  harfbuzz:libharfbuzz0b
  libogg:libogg0
  libvorbis:libvorbis0a
  libsdl2:libsdl2-2.0-0
  libsdl2-image:libsdl2-image-2.0-0
  libsdl2-mixer:libsdl2-mixer-2.0-0
  libsdl2-ttf:libsdl2-ttf-2.0-0
  sqlite3:libsqlite3-0
  pugixml:libpugixml1v5
  nlohmann-json3:nlohmann-json3-dev
)

# The private apt: Debian's deb-src lines for the release this machine runs.
apt_dir=$cache/apt
apt_opts=(-o Dir::Etc::SourceList="$apt_dir/sources.list" -o Dir::Etc::SourceParts=/nonexistent
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1
          -o APT::Sandbox::User="$(id -un)")
apt_ready() {
  [[ -s $apt_dir/sources.list ]] && compgen -G "$apt_dir/lists/*Sources" >/dev/null
}
prepare_apt() {
  apt_ready && return
  # shellcheck disable=SC1091
  local codename; codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  mkdir -p "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  cat >"$apt_dir/sources.list" <<LIST
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian $codename-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] http://deb.debian.org/debian-security $codename-security main
LIST
  echo "build-deps: reading Debian's source lists" >&2
  apt-get "${apt_opts[@]}" -qq update >&2
}

# The version to build: the desktop's, else the newest source the archive lists.
wanted_version() {
  local source=$1 binary=$2 version
  version=$(dpkg-query -W -f='${Version}' "$binary" 2>/dev/null || true)
  if [[ -z $version ]]; then
    prepare_apt
    version=$(apt-cache "${apt_opts[@]}" showsrc "$source" | sed -n 's/^Version: //p' | head -1)
  fi
  echo "$version"
}

manifest=""
for entry in "${packages[@]}"; do
  manifest+="${entry%%:*}=$(wanted_version "${entry%%:*}" "${entry#*:}")"$'\n'
done
key=$( { echo "$manifest"; emcc --version | head -1; cat "$0"; } | sha256sum | cut -c1-16)
prefix=$cache/deps-$key
if [[ -f $prefix/.complete ]]; then
  echo "$prefix"
  exit 0
fi
$print_only && { echo "build-deps: no libraries built yet for this toolchain (run tools/web/build-deps.sh)" >&2; exit 1; }

work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/src" "$prefix"
prepare_apt

# Fetches and unpacks one source package; prints the unpacked folder. When the wanted version is no
# longer in the archive (a security update replaced it), the newest listed version is taken.
unpack() {
  local source=$1 version=$2 candidates
  candidates=$( { echo "$version"; apt-cache "${apt_opts[@]}" showsrc "$source" | sed -n 's/^Version: //p'; } | awk '!seen[$0]++')
  (
    cd "$work/src"
    for candidate in $candidates; do
      if apt-get "${apt_opts[@]}" -qq source --download-only "$source=$candidate" >/dev/null 2>&1; then
        [[ $candidate == "$version" ]] || echo "build-deps: $source $version is gone from the archive; building $candidate" >&2
        echo "$source=$candidate" >>"$work/versions.txt"
        local dsc; dsc=$(ls "${source}_${candidate#*:}.dsc")
        dpkg-source --no-check -x "$dsc" "$source" >/dev/null
        echo "$work/src/$source"
        exit 0
      fi
    done
    echo "build-deps: cannot fetch the source of $source from Debian's archive" >&2
    exit 1
  )
}

version_of() { sed -n "s/^$1=//p" <<<"$manifest"; }

cflags="-O2"
cmake_build() { # folder, cmake options...
  local source=$1; shift
  emcmake cmake -S "$source" -B "$source/_web" -G Ninja -Wno-dev -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" \
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" -DBUILD_SHARED_LIBS=OFF "$@" >"$source/_web.log" 2>&1 ||
    { tail -30 "$source/_web.log" >&2; return 1; }
  cmake --build "$source/_web" -j "$jobs" >>"$source/_web.log" 2>&1 && cmake --install "$source/_web" >>"$source/_web.log" 2>&1 ||
    { tail -30 "$source/_web.log" >&2; return 1; }
}

build() { # source package, cmake options...
  local source=$1; shift
  echo "build-deps: $source $(version_of "$source")" >&2
  cmake_build "$(unpack "$source" "$(version_of "$source")")" "$@"
}

start=$SECONDS
# zlib's CMake file wants a Windows resource that Debian's source leaves out: its few files are
# compiled directly.
echo "build-deps: zlib $(version_of zlib)" >&2
zlib=$(unpack zlib "$(version_of zlib)")
mkdir -p "$prefix/lib" "$prefix/include"
for file in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate inftrees trees \
  uncompr zutil; do
  emcc $cflags -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$zlib/$file.c" -o "$zlib/$file.o"
done
emar rcs "$prefix/lib/libz.a" "$zlib"/*.o
cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"
# libogg's type-size checks read the test programs they compile, which emcc does not leave in the
# form they expect: WebAssembly's sizes are given instead.
ogg_sizes=()
for entry in INT16:2 UINT16:2 U_INT16:2 INT32:4 UINT32:4 U_INT32:4 INT64:8 SHORT:2 INT:4 LONG:4 LONG_LONG:8; do
  ogg_sizes+=("-DHAVE_${entry%%:*}_SIZE=TRUE" "-D${entry%%:*}_SIZE=${entry#*:}")
done
build libogg -DINSTALL_DOCS=OFF -DBUILD_TESTING=OFF "${ogg_sizes[@]}"
build libvorbis
build libpng1.6 -DPNG_SHARED=OFF -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
# FreeType's own copy of zlib would clash with the one above: it takes that one instead.
build freetype -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_BROTLI=ON \
  -DFT_REQUIRE_ZLIB=ON -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"
build harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
build libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF
build libsdl2-image -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF \
  -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
  -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF -DSDL2IMAGE_LBM=OFF \
  -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_SVG=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
build libsdl2-mixer -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_VENDORED=OFF \
  -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF
build libsdl2-ttf -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON
build pugixml -DPUGIXML_BUILD_TESTS=OFF
build nlohmann-json3 -DJSON_BuildTests=OFF -DJSON_Install=ON

# SQLite's Debian source is its full tree: its amalgamation is generated with the host's compiler
# and tclsh, then compiled with emcc. One thread; exclusive locking, so its write-ahead log keeps
# its index in memory and needs no shared-memory file.
echo "build-deps: sqlite3 $(version_of sqlite3)" >&2
sqlite=$(unpack sqlite3 "$(version_of sqlite3)")
(cd "$sqlite" && mkdir -p _host && cd _host && ../configure --quiet >/dev/null && make -s sqlite3.c >/dev/null 2>&1)
emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_LOCKING_MODE=1 \
  -c "$sqlite/_host/sqlite3.c" -o "$sqlite/_host/sqlite3.o"
emar rcs "$prefix/lib/libsqlite3.a" "$sqlite/_host/sqlite3.o"
cp "$sqlite/_host/sqlite3.h" "$sqlite/_host/sqlite3ext.h" "$prefix/include/"

cp "$work/versions.txt" "$prefix/versions.txt" # what was built, which the key's versions name
touch "$prefix/.complete"
rm -rf "$work"
echo "build-deps: built in $((SECONDS - start)) s" >&2
echo "$prefix"
