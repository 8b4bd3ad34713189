#!/usr/bin/env bash
# The figures that move with the machine's load, in about four minutes, for a series on a quiet
# machine: start-up against the bare window and the stock-Qt title page (9 interleaved runs; the
# memory is read after 1 s and no set is played, as memory does not move with the load), then the
# program's CPU in a human turn from outside (3 runs of 30 s, hazards on and off).
#
#   bench/idle_series.sh [BUILD_DIR]
#
# BUILD_DIR (default build/release) is a Release build with -DVARNHOLT_BENCH=ON, as `make bench`
# makes. BENCH_PREVIOUS=OLD/varnholt adds an older build to both rotations (twice the time).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-build/release}" && pwd)
for tool in varnholt window_probe bare_window stock_title_window; do
  if [ ! -x "$build/$tool" ]; then
    echo "$build/$tool is missing; build it with:" >&2
    echo "  cmake -S . -B $build -DCMAKE_BUILD_TYPE=Release -DVARNHOLT_TESTS=OFF -DVARNHOLT_BENCH=ON && cmake --build $build" >&2
    exit 1
  fi
done
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
BENCH_SETTLE_SECONDS=1 BENCH_SOAK_SETS=0 bash "$here/startup_vs_bare.sh" "$build" 9
bash "$here/hazard_turn_outside.sh" "$build/varnholt" 30 3
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
