#!/usr/bin/env bash
# Start-up of the program against a bare Qt Widgets window of the title page's size
# (8200 x 3465 twips, 547 x 231 pixels at 96 dpi) and against the title page's content built
# from stock Qt widgets (stock_title_window: what any Qt program pays for those texts, fonts
# and animations), interleaved, under a private X server, each run with fresh user folders. Prints, for each, the time until its first window is mapped,
# until that window is drawn completely (from the X server's damage events), and its resident
# memory 10 s after start, as medians and ranges over the runs, and the program's ratios;
# then the resident memory at the end of one whole set played through the real windows on the
# same server (bench_soak, when built), beside the bare window's.
#
#   bench/startup_vs_bare.sh [BUILD_DIR [RUNS [PROGRAM]]]
#
# BUILD_DIR holds window_probe, bare_window and stock_title_window (a build with -DVARNHOLT_BENCH=ON); PROGRAM
# defaults to BUILD_DIR/varnholt. BENCH_DISPLAY picks the X display number (default: a free one).
# BENCH_PREVIOUS names another build of the program (say, of the code before a change), run in
# the same rotation, so both are measured under the same load. BENCH_SETTLE_SECONDS (default 10)
# is when the resident memory is read; BENCH_SOAK_SETS (default RUNS) how many whole sets are
# played for the memory at a set's end, 0 for none.
set -euo pipefail
build=$(cd "${1:-build/release}" && pwd)
runs=${2:-9}
program=${3:-$build/varnholt}
settle=${BENCH_SETTLE_SECONDS:-10}
work=$(mktemp -d)
# A session's runtime folder lives in memory (/run/user/UID): take one in memory too where
# there is one, so the instance lock's sync costs what it costs a player.
runtime=$work/runtime
[ -d /dev/shm ] && [ -w /dev/shm ] && runtime=$(mktemp -d /dev/shm/varnholt-bench.XXXXXX)
xvfb=""
trap '[ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work" "$runtime"' EXIT

if [ -n "${BENCH_DISPLAY:-}" ]; then
  Xvfb ":$BENCH_DISPLAY" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  display=$BENCH_DISPLAY
  sleep 1
else
  exec 3>"$work/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -s "$work/display" ] && break; sleep 0.1; done
  display=$(cat "$work/display")
fi
export DISPLAY=":$display"
unset QT_QPA_PLATFORM PULSE_SERVER

once() {  # once NAME COMMAND... : one run with fresh user folders, appends its figures
  local name=$1; shift
  local home="$work/run"
  rm -rf "$home" "$runtime"; mkdir -p "$home/config" "$home/data" "$home/cache" "$runtime" "$home/cwd"
  chmod 700 "$runtime"
  (cd "$home/cwd" && HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
     XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$runtime" \
     "$build/window_probe" "$settle" "$@") >>"$work/$name" || echo "run of $name failed" >&2
}

animations="$(cd "$(dirname "$0")/.." && pwd)/resources/animations"
stock=()
[ -x "$build/stock_title_window" ] && stock=(stock "$build/stock_title_window" "$animations")
previous=${BENCH_PREVIOUS:-}
programs() {  # the program, and the previous build after it on odd runs, before it on even ones
  if [ -z "$previous" ]; then once program "$program"
  elif [ $(($1 % 2)) -eq 1 ]; then once program "$program"; once previous "$previous"
  else once previous "$previous"; once program "$program"
  fi
}
for i in $(seq "$runs"); do
  # Rotate which goes first, so none always finds the caches warmer.
  if [ $((i % 2)) -eq 1 ]; then
    once bare "$build/bare_window" 547 231; programs "$i"
    [ ${#stock[@]} -gt 0 ] && once "${stock[@]}"
  else
    [ ${#stock[@]} -gt 0 ] && once "${stock[@]}"
    programs "$i"; once bare "$build/bare_window" 547 231
  fi
done

summary() {  # summary NAME COLUMN : "median min max"
  sort -n -k"$2","$2" "$work/$1" | awk -v c="$2" '{v[NR]=$c} END {printf "%s %s %s", v[int((NR+1)/2)], v[1], v[NR]}'
}
size=$(awk 'NR==1 {print $4 "x" $5}' "$work/program")
echo "Start-up against a bare Qt Widgets window 547x231 and, where built, the title page's content made of stock Qt widgets ($(wc -l <"$work/program") interleaved runs; program's first window ${size})"
row() {  # row LABEL COLUMN UNIT DIVISOR
  local names=(bare) line
  [ -s "$work/stock" ] && names+=(stock)
  local yardsticks=("${names[@]}") subjects=()
  [ -s "$work/previous" ] && subjects+=(previous)
  subjects+=(program)
  names+=("${subjects[@]}")
  line=$(printf "  %-20s" "$1")
  local -A med
  for n in "${names[@]}"; do
    read -r m lo hi <<<"$(summary "$n" "$2")"
    med[$n]=$m
    line+=$(awk -v m="$m" -v lo="$lo" -v hi="$hi" -v d="$4" -v u="$3" 'BEGIN {printf " %7.1f %s (%.1f-%.1f)", m / d, u, lo / d, hi / d}')
  done
  for s in "${subjects[@]}"; do
    line+="  ${s}:"
    for n in "${yardsticks[@]}"; do
      if [ "$3" = MiB ]; then
        line+=$(awk -v p="${med[$s]}" -v b="${med[$n]}" -v n="$n" 'BEGIN {printf " %s%+.1f MiB", n, (p - b) / 1024}')
      else
        line+=$(awk -v p="${med[$s]}" -v b="${med[$n]}" -v n="$n" 'BEGIN {printf " %s x%.2f", n, p / b}')
      fi
    done
  done
  echo "$line"
}
heading=$(printf "  %-20s %-24s" "" "bare window")
[ -s "$work/stock" ] && heading+=$(printf " %-24s" "stock title page")
[ -s "$work/previous" ] && heading+=$(printf " %-24s" "previous build")
heading+=$(printf " %-24s %s" "program" "against")
echo "$heading"
row "mapped" 1 ms 1
row "drawn completely" 2 ms 1
row "resident after ${settle} s" 3 MiB 1024
read -r br _ _ <<<"$(summary bare 3)"

# Memory at the end of a whole set: one set per run, interleaved with the start-up runs' bare
# figure above as the yardstick.
soak_sets=${BENCH_SOAK_SETS:-$runs}
if [ -x "$build/bench_soak" ] && [ "$soak_sets" -gt 0 ]; then
  for i in $(seq "$soak_sets"); do
    home="$work/run"; rm -rf "$home"; mkdir -p "$home/cache" "$home/data"
    HOME="$home" XDG_CACHE_HOME="$home/cache" XDG_DATA_HOME="$home/data" VARNHOLT_SOAK_PLATFORM=xcb \
      "$build/bench_soak" 1 >"$work/soak.out" 2>/dev/null || { echo "soak run failed" >&2; continue; }
    awk '/^resident memory:/ {print $3 * 1024}' "$work/soak.out" >>"$work/soak"
  done
  if [ -s "$work/soak" ]; then
    read -r sm smin smax <<<"$(summary soak 1)"
    awk -v sm="$sm" -v smin="$smin" -v smax="$smax" -v br="$br" -v n="$(wc -l <"$work/soak")" 'BEGIN {
  printf "  %-22s %6.1f MiB               %6.1f MiB (%.1f-%.1f)  +%.1f MiB (%d sets)\n", "resident, end of a set", br / 1024, sm / 1024, smin / 1024, smax / 1024, (sm - br) / 1024, n
}'
  fi
fi
