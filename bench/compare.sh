#!/usr/bin/env bash
# The game beside a bare SDL2 floor program, watched from outside under Xvfb: the first visible
# frame, the moment the title shows, CPU per thread and frames while animating and at a still
# screen, peak RSS, the size on disk. RUNS runs of each (default 5); medians with min and max, and
# the game's figures as ratios to the floor's of the same runs. Prints a markdown table.
# Usage: bench/compare.sh [RUNS] [--every-scene]   (builds build/release first; --every-scene: only
#        the peak RSS of every scene started in turn, RUNS times)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
[ -d build/release ] || cmake --preset release >/dev/null
cmake --build --preset release -j4 --target clockout-caper floor xprobe >/dev/null
echo "machine: $(nproc) cores, load average $(cut -d' ' -f1-3 /proc/loadavg) at the start"
python3 bench/compare.py --build build/release --runs "$runs" "${@:2}"
echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end"
