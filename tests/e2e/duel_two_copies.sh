#!/usr/bin/env bash
# Two real copies of the program, each on its own private X server with openbox and its own
# data, settings and runtime folders: one hosts with --host, the other joins over loopback
# with --join, and both players play a whole set with the Enter key alone (Enter picks the
# highlighted player, fires, and confirms every summary and message). Afterwards each player
# file holds its own player's set and nothing else changed.
#   tests/e2e/duel_two_copies.sh BUILD-DIR      (exit 77: skipped, a tool is missing)
set -uo pipefail
build=$(cd "$1" && pwd)
for tool in Xvfb openbox xdotool python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
source "$(dirname "$0")/../../tools/background.sh"
export ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM WAYLAND_DISPLAY

records() {  # name:played:won lines of a player file
  python3 - "$1" <<'EOF'
import struct, sys
data = open(sys.argv[1], "rb").read()
for i in range(0, len(data) - len(data) % 29, 29):
    played, won = struct.unpack("<hh", data[i + 20:i + 24])
    print("%s:%d:%d" % (data[i:i + 20].decode("cp1252").strip(), played, won))
EOF
}

write_file() {  # path name...: each player with 3 sets played, 1 won
  python3 - "$@" <<'EOF'
import struct, sys
with open(sys.argv[1], "wb") as f:
    for i, n in enumerate(sys.argv[2:]):
        f.write(n.ljust(20).encode("cp1252") + struct.pack("<hhhhB", 3, 1, 250, i + 1, 0))
EOF
}

port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
declare -A display
start_copy() {  # role, then the game's own arguments
  local role=$1 home="$work/$1"
  shift
  mkdir -p "$home/config/Varnholt" "$home/runtime" "$home/data"
  chmod 700 "$home/runtime"
  exec {fd}<> <(:)
  Xvfb -displayfd "$fd" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
  pids+=($!)
  local n
  read -r -t 20 n <&"$fd" || { echo "FAIL: no X server for the $role"; exit 1; }
  display[$role]=":$n"
  DISPLAY=":$n" openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  printf '[Defaults]\nNewUser=NoShow\nNumRounds=1\nGameSpeed=99\nSoundSetting=0\nMeteorsSetting=0\nLightningSetting=0\n' \
    >"$home/config/Varnholt/Varnholt.ini"
  sleep 0.5
  DISPLAY=":$n" XDG_CONFIG_HOME="$home/config" XDG_RUNTIME_DIR="$home/runtime" \
    "$build/varnholt" --data-dir "$home/data" "$@" >"$work/$role.log" 2>&1 &
  pids+=($!)
}

write_file "$work/host-file" Annika Cecilia
write_file "$work/join-file" Bertil Dagny
mkdir -p "$work/host/data" "$work/join/data"
cp "$work/host-file" "$work/host/data/Varnholt.Data"
cp "$work/join-file" "$work/join/data/Varnholt.Data"
start_copy host --host "$port" --code 4711
sleep 2
start_copy join --join "127.0.0.1:$port" --code 4711
sleep 2

done_both() {
  records "$work/host/data/Varnholt.Data" | grep -qx 'Annika:4:[12]' &&
    records "$work/join/data/Varnholt.Data" | grep -qx 'Bertil:4:[12]'
}
# Enter, again and again, in whichever window has the keyboard on each screen.
for _ in $(seq 1200); do
  done_both && break
  for role in host join; do DISPLAY=${display[$role]} xdotool key Return 2>/dev/null; done
  sleep 0.2
done

status=0
echo "host file:"; records "$work/host/data/Varnholt.Data" | sed 's/^/  /'
echo "join file:"; records "$work/join/data/Varnholt.Data" | sed 's/^/  /'
check() {  # file, pattern, what
  records "$1" | grep -qx "$2" || { echo "FAIL: $3"; status=1; }
}
check "$work/host/data/Varnholt.Data" 'Annika:4:[12]' "the host's player has the set"
check "$work/host/data/Varnholt.Data" 'Cecilia:3:1' "the host's other player is unchanged"
check "$work/join/data/Varnholt.Data" 'Bertil:4:[12]' "the joiner's player has the set"
check "$work/join/data/Varnholt.Data" 'Dagny:3:1' "the joiner's other player is unchanged"
[ "$(records "$work/host/data/Varnholt.Data" | wc -l)" = 2 ] || { echo "FAIL: the host's file gained a player"; status=1; }
[ "$(records "$work/join/data/Varnholt.Data" | wc -l)" = 2 ] || { echo "FAIL: the joiner's file gained a player"; status=1; }
# Exactly one of the two won the set.
won=$(( $(records "$work/host/data/Varnholt.Data" | grep -c '^Annika:4:2') + $(records "$work/join/data/Varnholt.Data" | grep -c '^Bertil:4:2') ))
[ "$won" = 1 ] || { echo "FAIL: $won winners"; status=1; }
if [ $status -ne 0 ]; then
  echo "--- host log"; tail -20 "$work/host.log"
  echo "--- join log"; tail -20 "$work/join.log"
fi
[ $status -eq 0 ] && echo "PASS: a whole set between two copies, each file with its own player's set"
exit $status
