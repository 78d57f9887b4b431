#!/usr/bin/env bash
# Builds the game (release) and runs it. Extra arguments go to the game: ./run-game.sh --help
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
exec build/release/clockout-caper "$@"
