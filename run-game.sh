#!/usr/bin/env bash
# Builds the game (release) and runs it. Extra arguments go to the game: ./run-game.sh --help
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
# the game and its assets only: the tests and benchmarks are ./run-tests.sh's
cmake --build --preset release --target clockout-caper
exec build/release/clockout-caper "$@"
