#!/usr/bin/env bash
# Resident memory of the program 10 s after start with a sound server running: a private
# PulseAudio with one null sink, so the sound module connects and holds its stream, under a
# private X server, each run with fresh user folders. Prints every run's VmRSS and the median.
#
#   bench/resident_with_sound.sh [PROGRAM [RUNS]]
#
# BENCH_DISPLAY picks the X display number (default 99).
set -euo pipefail
program=$(realpath "${1:-build/release/varnholt}")
runs=${2:-5}
display=${BENCH_DISPLAY:-99}
work=$(mktemp -d)
xvfb="" pulse=""
trap '[ -n "$pulse" ] && kill "$pulse" 2>/dev/null; [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
mkdir -p "$work/pulse/home" "$work/pulse/runtime"
chmod 700 "$work/pulse/runtime"
socket="$work/pulse/native"
HOME="$work/pulse/home" XDG_CONFIG_HOME="$work/pulse/home" XDG_RUNTIME_DIR="$work/pulse/runtime" \
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disable-shm=yes \
  --log-target=stderr --log-level=error -L "module-null-sink sink_name=varnholt rate=44100" \
  -L "module-native-protocol-unix socket=$socket auth-anonymous=1" 2>/dev/null &
pulse=$!
for _ in $(seq 50); do [ -S "$socket" ] && break; sleep 0.1; done
[ -S "$socket" ] || { echo "pulseaudio did not start" >&2; exit 1; }
sleep 1

values=()
for i in $(seq "$runs"); do
  home="$work/run"
  rm -rf "$home"; mkdir -p "$home/config" "$home/data" "$home/cache" "$home/runtime" "$home/cwd"
  chmod 700 "$home/runtime"
  (cd "$home/cwd" && exec env -u QT_QPA_PLATFORM DISPLAY=":$display" PULSE_SERVER="unix:$socket" HOME="$home" \
     XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
     XDG_RUNTIME_DIR="$home/runtime" "$program" >/dev/null 2>&1) &
  pid=$!
  sleep 10
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  sound=$(grep -c "libvarnholt_sound" "/proc/$pid/maps" || true)
  kill "$pid"; wait "$pid" 2>/dev/null || true
  [ "$sound" -gt 0 ] || echo "run $i: the sound module was not loaded" >&2
  echo "run $i: VmRSS $rss kB"
  values+=("$rss")
done
printf '%s\n' "${values[@]}" | sort -n | awk '{v[NR]=$1} END {printf "median VmRSS %.1f MiB (%.1f-%.1f) over %d runs\n", v[int((NR+1)/2)]/1024, v[1]/1024, v[NR]/1024, NR}'
