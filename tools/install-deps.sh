#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing the game need, if any is missing.
# --web adds what the browser build and its test need: emscripten (with the tools that unpack and
# prepare Debian's source packages for tools/web/build-deps.sh) and chromium; --fuzz adds
# what the libFuzzer programs need (preset "fuzz"). Both may be given.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config python3
  libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libvorbis-dev
  libsqlite3-dev nlohmann-json3-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  librsvg2-bin optipng pngquant sox libsox-fmt-all vorbis-tools python3-fonttools fontconfig fonts-noto-cjk fonts-noto-core fonts-comfortaa
  xvfb xauth libx11-dev libxext-dev libxtst-dev
)
for option in "$@"; do
  case "$option" in
    --web) packages+=(emscripten dpkg-dev xz-utils bzip2 tcl chromium) ;;
    --fuzz) packages+=(clang-14 libclang-rt-14-dev) ;;
    *) echo "install-deps.sh: unknown option $option (known: --web, --fuzz)" >&2; exit 2 ;;
  esac
done
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
