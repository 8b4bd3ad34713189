#!/usr/bin/env bash
# CPU of the installed program in a human turn, measured from outside: the program is started
# under a private X server with fresh user folders and two players, the keyboard and pointer
# open a set of the two (so the turn is a human's), and the CPU time of all the program's
# threads (/proc/PID/task/*/schedstat) is taken over SECONDS of the turn, with meteors and
# lightning on and, as the yardstick, off. Each run has its own seed; the same run of two
# builds has the same seed, so both see the same chance.
#
#   bench/hazard_turn_outside.sh [PROGRAM [SECONDS [RUNS]]]
#
# PROGRAM defaults to build/release/varnholt, SECONDS to 40 (the turn's first 12 seconds are
# quiet; the rest draws meteors and strikes), RUNS to 3. BENCH_PREVIOUS names another build,
# run in the same rotation. BENCH_HAZARDS="1" leaves out the runs with the hazards unchecked.
set -euo pipefail
program=$(realpath "${1:-build/release/varnholt}")
seconds=${2:-40}
runs=${3:-3}
previous=${BENCH_PREVIOUS:+$(realpath "$BENCH_PREVIOUS")}
work=$(mktemp -d)
xvfb=""
pid=""
trap '[ -n "$pid" ] && kill "$pid" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM PULSE_SERVER WAYLAND_DISPLAY

threads() {  # "TID NANOSECONDS" for every thread of process $1: its CPU time so far
  local t
  for t in /proc/"$1"/task/*; do
    [ -r "$t/schedstat" ] && echo "${t##*/} $(cut -d' ' -f1 "$t/schedstat" 2>/dev/null)"
  done
}

window_at() {  # window_at TITLE : "X Y" of the program's window of that title, once it is mapped
  local line
  for _ in $(seq 100); do
    line=$(xwininfo -root -tree | grep -F "\"$1\": (\"varnholt\"" || true)
    [ -n "$line" ] && { sed -E 's/.* [0-9]+x[0-9]+\+(-?[0-9]+)\+(-?[0-9]+) .*/\1 \2/' <<<"$line"; return; }
    sleep 0.1
  done
  return 1
}

once() {  # once NAME PROGRAM HAZARDS SEED : appends "% of a core" to $work/NAME
  local name=$1 prog=$2 hazards=$3 seed=$4 home="$work/home" x y before after
  rm -rf "$home"; mkdir -p "$home/config/Varnholt" "$home/runtime" "$home/data" "$home/players"
  chmod 700 "$home/runtime"
  printf '[Defaults]\nNewUser=NoShow\nMeteorsSetting=%s\nLightningSetting=%s\n' "$hazards" "$hazards" \
    >"$home/config/Varnholt/Varnholt.ini"
  # 29-byte records: the name space-filled to 20 bytes, four zero counts and a zero byte.
  for n in Annika Bertil; do printf '%-20s\0\0\0\0\0\0\0\0\0' "$n"; done >"$home/players/Varnholt.Data"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_RUNTIME_DIR="$home/runtime" \
    "$prog" --data-dir "$home/players" --seed "$seed" >/dev/null 2>&1 &
  pid=$!
  if ! window_at "Varnholt" >/dev/null; then echo "$name: no title page" >&2; kill "$pid"; pid=""; return; fi
  sleep 0.5
  xdotool key Return
  if ! read -r x y <<<"$(window_at " Varnholt Player List")"; then echo "$name: no Player List" >&2; kill "$pid"; pid=""; return; fi
  sleep 0.5
  # Double-clicks on the two rows choose player 1 and player 2; the set starts at once.
  xdotool mousemove $((x + 100)) $((y + 135)) click --repeat 2 1
  sleep 0.5
  xdotool mousemove $((x + 100)) $((y + 151)) click --repeat 2 1
  if ! window_at " Varnholt Playing Field" >/dev/null; then echo "$name: no playing field" >&2; kill "$pid"; pid=""; return; fi
  # The pointer leaves the window, so nothing but the program itself moves.
  xdotool mousemove 0 0
  sleep 1
  threads "$pid" >"$work/before"
  sleep "$seconds"
  threads "$pid" >"$work/after"
  kill "$pid"; wait "$pid" 2>/dev/null || true; pid=""
  # A thread that ended in between takes its time along (a pool's idle thread: next to none);
  # one that began counts whole.
  awk -v s="$seconds" 'NR == FNR {start[$1] = $2; next} {used += $2 - ($1 in start ? start[$1] : 0)}
    END {printf "%.4f\n", used / (s * 1e9) * 100}' "$work/before" "$work/after" >>"$work/$name"
}

for i in $(seq "$runs"); do
  for hazards in ${BENCH_HAZARDS:-1 0}; do
    tag=$([ "$hazards" = 1 ] && echo on || echo off)
    if [ -z "$previous" ]; then once "program-$tag" "$program" "$hazards" "$i"
    elif [ $((i % 2)) -eq 1 ]; then once "program-$tag" "$program" "$hazards" "$i"; once "previous-$tag" "$previous" "$hazards" "$i"
    else once "previous-$tag" "$previous" "$hazards" "$i"; once "program-$tag" "$program" "$hazards" "$i"
    fi
  done
done

echo "CPU of the program in a human turn, $seconds s from the set's first frame + 1 s, % of one core ($runs runs; median (each run))"
for who in program previous; do
  for tag in on off; do
    f="$work/$who-$tag"
    [ -s "$f" ] || continue
    printf "  %-9s hazards %-3s %8.3f %%  (%s)\n" "$who" "$tag" \
      "$(sort -n "$f" | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}')" "$(paste -sd ' ' "$f")"
  done
done
