#!/usr/bin/env bash
# Screenshots of a network duel between two copies on this machine, each on a private X
# server with openbox and its own data, settings and runtime folders, joined over loopback:
#   duel-hosting.png   the host's Player List, waiting with its port and join code
#   duel-joining.png   the joiner's Player List, connected, its player not yet picked
#   duel-set.png       the host's game window once both have picked their player
#   duel-host-window.png  the Host a Network Duel window, opened with Alt+H in the Player List
#   duel-join-window.png  the Join a Network Duel window, opened with Alt+J: the host copy
#                         chosen from the games found where an avahi-daemon runs (else an
#                         address typed), and a code typed in
#   tools/screenshot-duel.sh [BUILD-DIR] [OUT-DIR]    (defaults: build/release docs/screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" extras
command -v xdotool >/dev/null || { echo "$0: needs xdotool (apt-get install xdotool)" >&2; exit 1; }
build=$(cd "${1:-build/release}" && pwd)
out=$(mkdir -p "${2:-docs/screenshots}" && cd "${2:-docs/screenshots}" && pwd)
source "$here/background.sh"
export ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
port=${DUEL_PORT:-47639}

# One X server, window manager and copy of the game; $1 host or join, $2 display number.
start_copy() {
  local role=$1 display=":$2" home="$work/$1"
  mkdir -p "$home/config" "$home/runtime" "$home/data"
  chmod 700 "$home/runtime"
  Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
  DISPLAY=$display openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  sleep 0.5
  # Two players in each file, written as the game writes them (29-byte records).
  python3 - "$home/data/Varnholt.Data" "$role" <<'EOF'
import struct, sys
names = {"host": ["Annika", "Cecilia"], "join": ["Bertil", "Dagny"]}[sys.argv[2]]
with open(sys.argv[1], "wb") as f:
    for i, n in enumerate(names):
        f.write(n.ljust(20).encode("cp1252") + struct.pack("<hhhhB", 3 + i, 1, 250 - 50 * i, i + 1, 0))
EOF
  mkdir -p "$home/config/Varnholt"
  printf '[Defaults]\nNewUser=NoShow\nNumRounds=1\nWindSetting=1\n' >"$home/config/Varnholt/Varnholt.ini"
  local args=(--host "$port" --code 4711)
  [ "$role" = join ] && args=(--join "127.0.0.1:$port" --code 4711)
  [ "${3:-}" = plain ] && args=()
  DISPLAY=$display XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    "$build/varnholt" --data-dir "$home/data" "${args[@]}" >"$work/$role.log" 2>&1 &
  pids+=($!)
}

shot() { DISPLAY=":$1" import -window root "$out/$2"; echo "wrote $out/$2"; }
pick() {  # Enter in the Player List picks its highlighted player
  local id
  id=$(DISPLAY=":$1" xdotool search --sync --onlyvisible --name "Player List" | head -1)
  DISPLAY=":$1" xdotool windowactivate --sync "$id" key Return
}

# The two windows of the Player List's network buttons, each on a copy of its own started
# without a duel: past the title page (Enter is Continue) to the Player List, then the keys.
list_keys() {
  local id
  id=$(DISPLAY=":$1" xdotool search --sync --onlyvisible --name "Varnholt" | head -1)
  DISPLAY=":$1" xdotool windowactivate --sync "$id" key Return
  sleep 2
  id=$(DISPLAY=":$1" xdotool search --sync --onlyvisible --name "Player List" | head -1)
  DISPLAY=":$1" xdotool windowactivate --sync "$id" key "$2"
  sleep 2
}
start_copy host 362 plain
sleep 3
list_keys 362 alt+h
shot 362 duel-host-window.png
start_copy join 363 plain
sleep 3
list_keys 363 alt+j
if pgrep -x avahi-daemon >/dev/null; then
  # DNS-SD runs: the host copy is in the list, and the first game found is chosen.
  sleep 2
  DISPLAY=:363 xdotool key Down alt+c
else
  DISPLAY=:363 xdotool type --delay 20 "192.168.1.20:$port"
  DISPLAY=:363 xdotool key Tab
fi
DISPLAY=:363 xdotool type --delay 20 "4711"
sleep 0.5
shot 363 duel-join-window.png
for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; wait "${pids[i]}" 2>/dev/null || true; done
pids=()
rm -rf "$work/host" "$work/join"

start_copy host 360
sleep 3
shot 360 duel-hosting.png
start_copy join 361
sleep 4
shot 361 duel-joining.png
pick 361
sleep 0.5
pick 360
sleep 4
shot 360 duel-set.png
