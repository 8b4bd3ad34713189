// Replays: bytes per set and the time to verify one at full speed. Plays the same 100 seeded
// sets against the computer as the suite's replay test (all three skills, wind on and off,
// meteors and lightning with a fake clock), records each and verifies its text.
//
//   bench_replay [sets, default 100]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "game/SetReplay.h"
#include "tests/replay/LiveSet.h"

int main(int argc, char** argv) {
  const int sets = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
  std::vector<std::size_t> bytes;
  std::vector<double> verifyMs, perShotUs;
  int disagreed = 0;
  for (int i = 0; i < sets; ++i) {
    replay_test::SetRules rules;
    rules.seed = 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(i + 1);
    rules.skill = 4 + i % 3;
    rules.options = {i % 4 == 3 ? 10 : 5, 1 + i % 3, i % 2 == 0, true, true, i % 5 != 0};
    rules.quitEarly = i % 10 == 9;
    const replay_test::LiveSet live(rules);
    const std::string text = replay::ToText(live.log);
    bytes.push_back(text.size());
    const auto start = std::chrono::steady_clock::now();
    const replay::ReplayOutcome out = replay::Verify(text);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (out.status != replay::ReplayOutcome::Agree) ++disagreed;
    verifyMs.push_back(ms);
    int shots = 0;
    for (const replay::Record& r : live.log) shots += std::holds_alternative<replay::Shot>(r) ? 1 : 0;
    perShotUs.push_back(1000.0 * ms / std::max(1, shots));
  }
  const auto median = [](auto v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  std::sort(bytes.begin(), bytes.end());
  std::printf("sets: %d, disagreeing: %d\n", sets, disagreed);
  std::printf("bytes per set: median %zu (%zu..%zu)\n", median(bytes), bytes.front(), bytes.back());
  std::printf("verify one set: median %.2f ms (max %.2f ms), %.1f us per shot\n", median(verifyMs),
              *std::max_element(verifyMs.begin(), verifyMs.end()), median(perShotUs));
  return disagreed == 0 ? 0 : 1;
}
