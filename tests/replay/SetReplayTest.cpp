// Sets played through the model with a fake clock, recorded, and played again from their logs:
// the same digests, battlefields and standings, and an edited log is caught by its digests.

#include <gtest/gtest.h>

#include <algorithm>

#include "game/SetReplay.h"
#include "replay/LiveSet.h"
#include "results/SetPoints.h"
#include "results/Standings.h"
#include "roster/PlayerFile.h"

namespace {

using namespace replay;
using namespace replay_test;

// The standings file two fresh players would have after the set.
QByteArray Standings(const basVarnholt::Session& s) {
  // The records count from 0 while the session's arrays count from 1, hence the shifted indices.
  std::vector<PlayerRecord> records(2);
  records[0].PlayerName = s.PlayerNames[1];
  records[1].PlayerName = s.PlayerNames[2];
  // A set left early earns no points, so its records hold only the names. That still lets the live
  // set and its replay be compared.
  if (s.SetCompleted) {
    PerPlayer<std::int16_t> points;
    for (int i = 1; i <= 2; ++i) points[i] = Results::SetPointsFor(s.TotalKills[i], s.RoundsWon[i]);
    Results::UpdateStandings(records, s.PlayerNames, points, Results::SetWinner(points));
  }
  QByteArray bytes;
  for (const PlayerRecord& r : records) {
    // The encoded bytes are compared instead of single fields, so a difference anywhere in a
    // stored record shows.
    const auto encoded = Support::EncodeRecord(r);
    bytes.append(reinterpret_cast<const char*>(encoded.data()), static_cast<qsizetype>(encoded.size()));
  }
  return bytes;
}

struct Replayed {
  ReplayOutcome outcome;
  std::vector<std::vector<std::int16_t>> grounds;
};

// A log that does not parse is marked as a failure here and gives back an empty result, since
// PlayModel needs the parsed records. The callback collects the ground in the same form in which
// LiveSet stores it at the start of each round.
Replayed Replay(const std::string& text) {
  Replayed r;
  const LogResult log = ParseLog(text);
  EXPECT_TRUE(log.ok()) << log.errorLine << ": " << log.error;
  if (!log.ok()) return r;
  r.outcome = PlayModel(log.records, [&r](const game::SetPlay& play) { r.grounds.push_back(Ground(play)); });
  return r;
}

// Each set is played live, written as text, parsed and played again. Comparing grounds and
// standings as well as digests catches a replay that agrees with its log but ends elsewhere.
TEST(SetReplayTest, AHundredSeededSetsPlayAgainFromTheirLogs) {
  std::vector<std::size_t> sizes;
  int hazards = 0, quits = 0;
  for (int i = 0; i < 100; ++i) {
    SetRules rules;
    // The product wraps round at 2^64, which is well defined for unsigned numbers. The factor is
    // odd, so no two sets get the same seed.
    rules.seed = 0x9e3779b97f4a7c15ull * static_cast<std::uint64_t>(i + 1);
    rules.skill = 4 + i % 3;
    // The remainders mix the options. Set 3, for example, has 10 rounds, field 1, no wind and
    // sound on.
    rules.options = {i % 4 == 3 ? 10 : 5, 1 + i % 3, i % 2 == 0, true, true, i % 5 != 0};
    rules.quitEarly = i % 10 == 9;
    const LiveSet live(rules);
    const std::string text = ToText(live.log);
    sizes.push_back(text.size());
    hazards += live.hazards;
    quits += live.s.SetCompleted ? 0 : 1;

    const Replayed again = Replay(text);
    // A replay that disagrees has gone another way, so the comparisons below would only add noise;
    // the test stops here.
    ASSERT_EQ(again.outcome.status, ReplayOutcome::Agree) << "set " << i << ": " << again.outcome.message;
    EXPECT_EQ(again.grounds, live.grounds) << "set " << i;
    EXPECT_EQ(again.outcome.completed, live.s.SetCompleted) << "set " << i;
    EXPECT_EQ(Standings(again.outcome.session), Standings(live.s)) << "set " << i;
    EXPECT_EQ(again.outcome.session.RoundsWon[1], live.s.RoundsWon[1]);
    EXPECT_EQ(again.outcome.session.TotalKills[2], live.s.TotalKills[2]);
  }
  // Without these two checks the test could pass on sets in which no hazard came and nobody quit.
  EXPECT_GT(hazards, 50) << "the sets saw meteors and lightning";
  EXPECT_GT(quits, 0) << "some sets were left early";
  std::sort(sizes.begin(), sizes.end());
  std::printf("[ figures  ] bytes per set: median %zu (%zu..%zu)\n", sizes[50], sizes.front(), sizes.back());
}

TEST(SetReplayTest, TwoPlayerSetsAndWindChangesPlayAgainToo) {
  for (int i = 0; i < 6; ++i) {
    SetRules rules;
    rules.seed = 1000 + static_cast<std::uint64_t>(i);
    rules.skill = 0;
    // Wind alternates from set to set; the first three have meteors and the last three lightning,
    // so each hazard is also tried without the other.
    rules.options = {5, 2, i % 2 == 1, i < 3, i >= 3, true};
    const LiveSet live(rules);
    const Replayed again = Replay(ToText(live.log));
    EXPECT_EQ(again.outcome.status, ReplayOutcome::Agree) << again.outcome.message;
    EXPECT_EQ(again.grounds, live.grounds);
    EXPECT_EQ(Standings(again.outcome.session), Standings(live.s));
  }
}

// An edited move is caught where the set first goes another way, not played as if real.
TEST(SetReplayTest, AnEditedLogIsReportedAtTheFirstDigestThatDiffers) {
  SetRules rules;
  rules.seed = 4242;
  rules.options = {5, 2, true, false, false, true};
  const LiveSet live(rules);
  const auto firstShot = std::find_if(live.log.begin(), live.log.end(),
                                      [](const Record& r) { return std::holds_alternative<Shot>(r); });
  ASSERT_NE(firstShot, live.log.end());
  const auto at = static_cast<std::size_t>(firstShot - live.log.begin());

  std::vector<Record> edited = live.log;
  Shot& shot = std::get<Shot>(edited[at]);
  // One step is the smallest edit, and going down from 999 keeps the speed in range, so the digest
  // has to catch it and not the parser.
  shot.speed = shot.speed == 999 ? 998 : shot.speed + 1;
  ReplayOutcome out = PlayModel(edited);
  EXPECT_EQ(out.status, ReplayOutcome::Disagree);
  EXPECT_EQ(out.round, 1);
  EXPECT_EQ(out.shot, 1);
  EXPECT_FALSE(out.field.empty());
  EXPECT_EQ(out.line, static_cast<int>(at) + 1);

  edited = live.log;
  // Record 1 is the seed, straight after the header.
  std::get<Seed>(edited[1]).seed += 1;
  out = PlayModel(edited);
  EXPECT_EQ(out.status, ReplayOutcome::Disagree);
  EXPECT_EQ(out.field, "terrain") << out.message;
}

}  // namespace
