#!/bin/bash
# Builds the replay reader's fuzzer with clang's libFuzzer and runs it for a bounded time from
# the committed corpus; the suite runs it this way.
#   tools/fuzz/run_replay_fuzz.sh [seconds] [folder]   (default 60 s, build/fuzz)
# Exit 77 (a skip) where clang has no libFuzzer.
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="${2:-$root/build/fuzz}"
mkdir -p "$out/replay-corpus"
if ! command -v clang++ >/dev/null ||
   ! echo 'extern "C" int LLVMFuzzerTestOneInput(const char*, long) { return 0; }' |
     clang++ -x c++ -fsanitize=fuzzer - -o "$out/probe" 2>/dev/null; then
  echo "clang++ with libFuzzer is not installed: not fuzzing"
  exit 77
fi
clang++ -std=c++20 -g -O1 -fPIC -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
  -I"$root" $(pkg-config --cflags Qt6Core) \
  "$root/tools/fuzz/fuzz_replay_reader.cpp" "$root/replay/MoveLog.cpp" \
  $(pkg-config --libs Qt6Core) -o "$out/fuzz_replay_reader"
# New inputs the run finds go to the scratch corpus; the committed one only seeds it.
"$out/fuzz_replay_reader" -max_total_time="${1:-60}" -max_len=4096 -timeout=10 -print_final_stats=1 \
  "$out/replay-corpus" "$root/tools/fuzz/replay-corpus"
