#!/usr/bin/env bash
# Builds and runs every test: unit tests and playscripts. --sanitize does it in the
# address + undefined-behaviour sanitizer build instead of the debug build.
set -euo pipefail
cd "$(dirname "$0")"
preset=debug
[ "${1:-}" = "--sanitize" ] && preset=asan
tools/install-deps.sh
cmake --preset "$preset" -DCC_WERROR=ON >/dev/null
cmake --build --preset "$preset"
# windowed tests need a display: a virtual one when there is none
if [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a ctest --preset "$preset"
else
  ctest --preset "$preset"
fi
