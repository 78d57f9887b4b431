#!/usr/bin/env bash
# The game's size and memory: program + assets on disk, peak RSS from launch through the splash to
# the idle title (in a window under Xvfb, sound on SDL's dummy device unless SDL_AUDIODRIVER says
# otherwise), and the time and peak RSS of the first frame of `--scene stage1` (headless: exec
# until its screenshot is written). Times are the median of RUNS runs with min and max.
# Usage: bench/footprint.sh [BUILD_DIR] [RUNS]     (defaults: build/release, 5)
set -euo pipefail
build=${1:-build/release}
runs=${2:-5}
game=$build/clockout-caper
[ -x "$game" ] || { echo "no game at $game: build it first (cmake --build --preset release)" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}

mib() { awk -v b="$1" 'BEGIN { printf "%.1f MiB", b / 1048576 }'; }
# "median (min–max)" of the numbers on stdin, with a unit.
spread() { sort -n | awk -v u="$1" '{ v[NR] = $1 } END { printf "%g %s (%g–%g)", v[int((NR + 1) / 2)], u, v[1], v[NR] }'; }

strip -o "$scratch/stripped" "$game"
program=$(stat -c %s "$scratch/stripped")
assets=$(du -sb --exclude=.pipeline-manifest.json "$build/assets" | cut -f1)
fonts=$(du -sb "$build/assets/fonts" | cut -f1)

title_rss() {
  xvfb-run -a bash -c '
    "$0" --data-dir "$1" --quiet & pid=$!
    sleep 8  # the splash, then the title with its tune playing
    awk "/VmHWM/ { print int(\$2 / 1024) }" /proc/$pid/status
    kill $pid; wait $pid 2>/dev/null || true
  ' "$game" "$scratch/title-$1"
}
stage_first_frame() {
  /usr/bin/time -f "%e %M" -o "$scratch/time" "$game" --headless --data-dir "$scratch/stage-$1" --quiet \
    --scene stage1 --screenshot "$scratch/stage1.png" --screenshot-at 0
  cat "$scratch/time"
}

for i in $(seq "$runs"); do title_rss "$i"; done >"$scratch/title"
for i in $(seq "$runs"); do stage_first_frame "$i"; done >"$scratch/stage"

echo "| figure | value |"
echo "|---|---|"
echo "| program (stripped) + assets on disk | $(mib $((program + assets))) (program $(mib "$program"), assets $(mib "$assets"), of them fonts $(mib "$fonts")) |"
echo "| peak RSS, launch → title → idle | $(spread MiB <"$scratch/title") |"
echo "| \`--scene stage1\`: exec → first frame | $(awk '{ print $1 * 1000 }' "$scratch/stage" | spread ms) |"
echo "| \`--scene stage1\`: peak RSS to the first frame | $(awk '{ print int($2 / 1024) }' "$scratch/stage" | spread MiB) |"
