#!/bin/bash
# Builds and runs the player-file fuzzer with clang's libFuzzer.
#   tools/fuzz/build.sh [seconds]     (default 60; the binary lands in build/fuzz/)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$root/build/fuzz"
mkdir -p "$out/corpus"
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -I"$root" \
  $(pkg-config --cflags Qt6Core) \
  "$root/tools/fuzz/fuzz_player_file.cpp" "$root/roster/PlayerFile.cpp" "$root/roster/Windows1252.cpp" \
  "$root/roster/NameEntry.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out/fuzz_player_file"
"$out/fuzz_player_file" -max_total_time="${1:-60}" -max_len=400 "$out/corpus"
