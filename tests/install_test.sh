#!/usr/bin/env bash
# Installs the build into a throw-away prefix and plays the installed game headless for a moment:
# the layout a desktop expects, a stripped program, and assets found from bin/ without --assets.
# Usage: install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "install: $*" >&2; exit 1; }
for f in bin/clockout-caper share/applications/clockout-caper.desktop share/clockout-caper/scenes/title.json \
         share/icons/hicolor/scalable/apps/clockout-caper.svg; do
  [ -e "$prefix/$f" ] || fail "no $f"
done
for size in 48 64 128 256 512; do
  [ -s "$prefix/share/icons/hicolor/${size}x${size}/apps/clockout-caper.png" ] || fail "no ${size}x${size} icon"
done
[ ! -e "$prefix/bin/assets" ] || fail "assets beside the installed program"
readelf -S "$prefix/bin/clockout-caper" | grep -q '\.symtab' && fail "the installed program is not stripped"
grep -q '^Exec=clockout-caper$' "$prefix/share/applications/clockout-caper.desktop" || fail "the entry runs something else"
"$prefix/bin/clockout-caper" --headless --quiet --data-dir "$prefix/data" --screenshot "$prefix/shot.png" \
  --screenshot-at 2
[ -s "$prefix/shot.png" ] || fail "the installed game drew nothing"
echo "installed and played from $prefix"
