#!/usr/bin/env bash
# CPU use of the game in a window (under Xvfb) over 10 s of a still screen, after 3 s to settle.
# Usage: bench/idle-cpu.sh [BUILD_DIR] [SCENE]     (defaults: build/release, title)
set -euo pipefail
build=${1:-build/release}
scene=${2:-title}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
xvfb-run -a bash -c '
  "$0/clockout-caper" --data-dir "$1" --scene "$2" --quiet & pid=$!
  sleep 3
  ticks() { awk "{print \$14 + \$15}" /proc/$pid/stat; }
  t0=$(ticks); sleep 10; t1=$(ticks)
  kill $pid; wait $pid 2>/dev/null || true
  hz=$(getconf CLK_TCK)
  awk -v t="$((t1 - t0))" -v hz="$hz" "BEGIN { printf \"CPU over 10 s at a still screen: %.2f %% of one core\n\", 100 * t / hz / 10 }"
' "$build" "$data" "$scene"
