#!/usr/bin/env bash
# Runs every benchmark of a release build under a private X server, with private settings,
# runtime folder and working directory, and prints their figures.
set -euo pipefail
bash "$(dirname "$0")/../tools/setup.sh" extras
build=$(cd "${1:-build/release}" && pwd)
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/config" "$work/runtime" "$work/cwd" "$work/data"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
display=":$((90 + RANDOM % 9))"
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY="$display"
cd "$work/cwd"
for b in "$build"/bench_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b"
done
echo "== bench_game events"
"$build/bench_game" events
echo "== startup_vs_bare.sh"
bash "$here/startup_vs_bare.sh" "$build"
