#!/bin/bash
# Builds and runs the fuzzers with clang's libFuzzer.
#   tools/fuzz/build.sh [seconds] [player|net]   (default 60 each, both; binaries in build/fuzz/)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build/fuzz"
seconds="${1:-60}"
which="${2:-all}"
flags=(-std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I"$root" $(pkg-config --cflags Qt6Core))
if [ "$which" = all ] || [ "$which" = player ]; then
  mkdir -p "$out/corpus"
  clang++ "${flags[@]}" \
    "$root/tools/fuzz/fuzz_player_file.cpp" "$root/roster/PlayerFile.cpp" "$root/roster/SafeFile.cpp" \
    "$root/roster/ChangeLock.cpp" "$root/roster/DiskIo.cpp" "$root/roster/Windows1252.cpp" \
    "$root/roster/NameEntry.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/fuzz_player_file"
  "$out/fuzz_player_file" -max_total_time="$seconds" -max_len=400 "$out/corpus"
fi
if [ "$which" = all ] || [ "$which" = net ]; then
  mkdir -p "$out/net-corpus"
  clang++ "${flags[@]}" \
    "$root/tools/fuzz/fuzz_net_message.cpp" "$root/net/Wire.cpp" "$root/replay/MoveLog.cpp" "$root/roster/NameEntry.cpp" \
    "$root/roster/Windows1252.cpp" \
    $(pkg-config --libs Qt6Core) -o "$out/fuzz_net_message"
  "$out/fuzz_net_message" -max_total_time="$seconds" -max_len=1200 "$out/net-corpus"
fi
