#!/usr/bin/env bash
# Builds and runs every test: unit tests and playscripts. --sanitize does it in the
# address + undefined-behaviour sanitizer build instead of the debug build.
set -euo pipefail
cd "$(dirname "$0")"
preset=debug
if [ "${1:-}" = "--sanitize" ]; then
  preset=asan
  export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
fi
tools/install-deps.sh
cmake --preset "$preset" -DCC_WERROR=ON >/dev/null
cmake --build --preset "$preset"
# Windowed tests need a display: a virtual one when there is none. The sanitizer build skips
# them: the system's software OpenGL leaks inside itself, beyond what our code can answer for.
if [ "$preset" = asan ]; then
  env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$preset"
elif [ -z "${DISPLAY:-}" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a ctest --preset "$preset"
else
  ctest --preset "$preset"
fi
