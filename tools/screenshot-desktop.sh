#!/usr/bin/env bash
# Shows the game as it looks on a desktop: a private X server with Debian's openbox window
# manager, whose title bars show each window's icon. Takes two screenshots into OUT:
#   desktop-window-icon.png   the first window with its icon in the title bar
#   desktop-second-copy.png   after another program took the front and a second copy was
#                             started: the first copy's window is back in front
# and prints which window the window manager made active.
#   tools/screenshot-desktop.sh [BUILD-DIR] [OUT-DIR]    (defaults: build/release docs/screenshots)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
bash "$here/setup.sh" extras
build=$(cd "${1:-build/release}" && pwd)
out=$(mkdir -p "${2:-docs/screenshots}" && cd "${2:-docs/screenshots}" && pwd)
source "$here/background.sh"
mkdir -p "$work/config" "$work/runtime" "$work/data"
chmod 700 "$work/runtime"
export XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime" XDG_DATA_HOME="$work/data"
export ASAN_OPTIONS=detect_leaks=0
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
display=":${SCREENSHOT_DISPLAY:-150}"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
for _ in $(seq 50); do xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
openbox --sm-disable >/dev/null 2>&1 &
pids+=($!)
sleep 1

active_name() {
  local id
  id=$(xprop -root _NET_ACTIVE_WINDOW | awk '{print $NF}')
  [ "$id" = "0x0" ] && { echo "(none)"; return; }
  xprop -id "$id" WM_CLASS _NET_WM_NAME 2>/dev/null | tr '\n' ' '
}

# Two players, so a Player List opened later comes without its empty-list notice: 29-byte records, the
# name space-filled to 20 bytes, then four zero 16-bit counts and a zero byte.
mkdir -p "$work/players"
for name in Annika Bertil; do printf '%-20s\0\0\0\0\0\0\0\0\0' "$name"; done >"$work/players/Varnholt.Data"
stacking() {  # window titles from the bottom of the stack to the top
  local ids
  ids=$(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,//g')
  for id in $ids; do
    xprop -id "$id" _NET_WM_NAME WM_CLASS 2>/dev/null | sed -n 's/^_NET_WM_NAME.*= "\(.*\)"/\1/p; s/^WM_CLASS.*= "\(xmessage\)".*/\1/p' | head -1
  done | paste -sd '|'
}

"$build/varnholt" --data-dir "$work/players" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do xwininfo -root -tree | grep -q '("varnholt" "Varnholt")' && break; sleep 0.2; done
sleep 2
import -window root "$out/desktop-window-icon.png"
echo "first copy up; active window: $(active_name)"

# Another program takes the front...
xmessage -geometry 700x500+100+80 -center "Another program in front of the game" &
pids+=($!)
sleep 1.5
echo "another program started; active window: $(active_name)"
# ...and a second copy is started: it raises the first and says it is already running.
"$build/varnholt" >/dev/null 2>&1 &
second=$!
pids+=("$second")
sleep 3
import -window root "$out/desktop-second-copy.png"
echo "second copy started; active window: $(active_name)"
echo "stacking, bottom to top: $(stacking)"
