#!/usr/bin/env bash
# Starts the game on a private X server with openbox and a private accessibility bus, and
# walks it as a screen-reader user would (tools/accessibility_tree.py): prints the tree of
# every window as AT-SPI has it, and takes a screenshot of the first-run box over the Player
# List into OUT.
#   tools/accessibility-session.sh [BUILD-DIR] [OUT-DIR]   (defaults: build/release docs/screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" extras
build=$(cd "${1:-build/release}" && pwd)
out=$(mkdir -p "${2:-docs/screenshots}" && cd "${2:-docs/screenshots}" && pwd)
source "$here/background.sh"
mkdir -p "$work/config" "$work/runtime" "$work/data" "$work/players"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
export ASAN_OPTIONS=detect_leaks=0 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
exec 3>"$work/displayfd"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 50); do [ -s "$work/displayfd" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/displayfd")"
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1
export VARNHOLT_BUILD=$build VARNHOLT_WORK=$work VARNHOLT_OUT=$out
dbus-run-session -- bash -c '
  "$VARNHOLT_BUILD/varnholt" --data-dir "$VARNHOLT_WORK/players" >"$VARNHOLT_WORK/game.log" 2>&1 &
  game=$!
  /usr/bin/python3 "'"$here"'/accessibility_tree.py" "$VARNHOLT_WORK" &
  walker=$!
  for _ in $(seq 200); do
    [ -e "$VARNHOLT_WORK/first-run-box.ready" ] && { import -window root "$VARNHOLT_OUT/desktop-first-run-box.png"; break; }
    kill -0 $walker 2>/dev/null || break
    sleep 0.2
  done
  wait $walker; status=$?
  kill $game 2>/dev/null; wait $game 2>/dev/null
  exit $status
'
