/*
 * Checks how a lightning strike is planned: its bolts, their branches and zigzag modes, the pause
 * and the thunder. The exact paths come from scripted or constant draws, so the order and range of
 * the draws are part of what is tested; a changed order breaks the script. Seeded strikes over
 * generated fields then check the general rules, and the last test checks how often a tick strikes
 * at all.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "Fakes.h"
#include "game/Battlefield.h"
#include "game/Lightning.h"

namespace {

using game::Bolt;
using game::FieldPoint;
using game::Lightning;
using game::Terrain;

// Columns count from 1 to 1000, so the loop starts at 1.
Terrain Flat(int height) {
  Terrain t;
  for (int x = 1; x <= 1000; ++x) t(x) = static_cast<std::int16_t>(height);
  return t;
}

// Lands each draw at the same share of its range and never runs out: 0.8 gives 4 from 1 to 4, and
// 770 from 50 to 950.
struct ConstantRandom : RandomSource {
  explicit ConstantRandom(double v) : value(v) {}
  double Next() override { return value; }
  double value;
};

// Three bolts over flat ground at 25 with one tall column at 24: the first runs left off the
// field, the second branches from its point 28 and hits the tall column after one point, the
// third branches from that one-point bolt (a drawn 0) and zigzags left in mode 1.
ScriptedRandom ThreeBoltScript() {
  ScriptedRandom r;
  // The number of bolts comes first. A bolt from the sky then draws its start column and its mode,
  // and after that a direction (0 left, -1 right) and a length for each group of steps.
  r.Int(1, 4, 3);
  r.Int(50, 950, 50).Int(1, 3, 2);
  for (int g = 0; g < 12; ++g) r.Int(-1, 0, 0).Int(1, 4, 4);
  // The leading 0 makes this bolt a branch. Its range 14 to 28 is three and six tenths of the
  // first bolt's 48 points, rounded down.
  r.Int(-1, 0, 0).Int(14, 28, 28).Int(1, 3, 2).Int(-1, 0, -1).Int(1, 4, 1);
  // The previous bolt has a single point, so both ends of the branch range round down to 0.
  r.Int(-1, 0, 0).Int(0, 0, 0).Int(1, 3, 1);
  // In mode 1 a third draw gives the drift added to the group's last step: from column 23, four
  // steps left reach 19 and a drift of 3 makes it 16.
  r.Int(-1, 0, 0).Int(1, 4, 4).Int(1, 3, 3);
  r.Int(-1, 0, 0).Int(1, 4, 4).Int(1, 3, 3);
  r.Int(-1, 0, 0).Int(1, 4, 4).Int(1, 3, 1);
  r.Int(-1, 0, -1).Int(1, 4, 1).Int(1, 3, 2);
  r.Int(-1, 0, 0).Int(1, 4, 1);
  // The pause runs from 50 up to 50 for each bolt plus 50 more, here 50 * 4 = 200. The thunder is
  // drawn last.
  r.Int(50, 200, 200);
  r.Int(1, 2, 1);
  return r;
}

TEST(LightningPathTest, AScriptedStrikeBranchesAndStartsAZeroBranchAtTheFirstPoint) {
  Terrain t = Flat(25);
  // The second bolt starts at (23, 972), and its first step right meets this column at 971, so it
  // keeps only its starting point.
  t(24) = 970;
  ScriptedRandom random = ThreeBoltScript();
  // Counted before planning, because the draws empty the script.
  const int scripted = static_cast<int>(random.values.size());
  const Lightning s = game::PlanLightning(random, t, true);
  EXPECT_EQ(random.draws, scripted);
  EXPECT_TRUE(random.values.empty());

  ASSERT_EQ(s.bolts.size(), 3u);
  const Bolt& first = s.bolts[0];
  EXPECT_EQ(first.branchFrom, 0);
  ASSERT_EQ(first.points.size(), 48u);
  EXPECT_EQ(first.points.front(), (FieldPoint{50, 999}));
  EXPECT_EQ(first.points.back(), (FieldPoint{3, 952}));

  const Bolt& second = s.bolts[1];
  EXPECT_EQ(second.branchFrom, 28);
  ASSERT_EQ(second.points.size(), 1u);
  // branchFrom counts points from 1, so point 28 has index 27.
  EXPECT_EQ(second.points[0], first.points[27]);

  const Bolt& third = s.bolts[2];
  EXPECT_EQ(third.branchFrom, 1) << "a drawn 0 starts at the previous bolt's first point";
  const std::vector<FieldPoint> expected = {{23, 972}, {22, 971}, {21, 970}, {20, 969}, {16, 968}, {15, 967}, {14, 966},
                                            {13, 965}, {9, 964},  {8, 963},  {7, 962},  {6, 961},  {4, 960},  {3, 959}};
  EXPECT_EQ(third.points, expected) << "mode 1 drifts left between groups";
  ASSERT_EQ(third.modes.size(), 1u);
  EXPECT_EQ(third.modes[0].mode, 1);

  EXPECT_EQ(s.pauseMilliseconds, 200);
  EXPECT_EQ(s.thunder, "thunder2");
}

TEST(LightningPathTest, WithTheSoundOffNoThunderIsDrawn) {
  Terrain t = Flat(25);
  t(24) = 970;
  ScriptedRandom random = ThreeBoltScript();
  const Lightning s = game::PlanLightning(random, t, false);
  EXPECT_TRUE(s.thunder.empty());
  EXPECT_EQ(random.values.size(), 1u) << "the thunder's draw is left";
}

TEST(LightningPathTest, TheModeIsUpdatedAtEveryMultipleOfAHundredPoints) {
  // 0.8 throughout: four bolts, groups of four to the left, mode 3 (drift 3 right) and 2 in
  // turn. The first bolt reaches the ground at its 972nd point.
  ConstantRandom random(0.8);
  // A group moves 4 left, and in mode 3 drifts 3 back. The 500 steps in mode 3 thus cost 125
  // columns and the 471 in mode 2 cost 471, which takes the bolt from 770 to 174.
  const Lightning s = game::PlanLightning(random, Flat(25), true);
  ASSERT_EQ(s.bolts.size(), 4u);
  const Bolt& b = s.bolts[0];
  ASSERT_EQ(b.points.size(), 972u);
  EXPECT_EQ(b.points.front(), (FieldPoint{770, 999}));
  EXPECT_EQ(b.points.back(), (FieldPoint{174, 28}));
  ASSERT_EQ(b.modes.size(), 10u);
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(b.modes[static_cast<std::size_t>(i)].atPoint, 100 * i);
    EXPECT_EQ(b.modes[static_cast<std::size_t>(i)].mode, i % 2 == 0 ? 3 : 2);
  }
  EXPECT_EQ(s.bolts[1].branchFrom, 525);  // RandomInt(291, 583)
  EXPECT_EQ(s.pauseMilliseconds, 210);  // RandomInt(50, 250)
  EXPECT_EQ(s.thunder, "thunder3");

  // Groups of three (0.5) end on 300 but never on 100 or 200.
  ConstantRandom half(0.5);
  // The mode changes only where a group ends on a multiple of 100. This bolt starts at column 500
  // in mode 2 and moves one column left a point, so it leaves the field before 600 could bring
  // another update.
  const Lightning h = game::PlanLightning(half, Flat(25), true);
  ASSERT_EQ(h.bolts[0].modes.size(), 2u);
  EXPECT_EQ(h.bolts[0].modes[1].atPoint, 300);
}

// From 0 or 2 the draw is itself the new mode. From 1 or 3 a 0 keeps the mode and a 1 leads to 2,
// so the drift never flips sides in one update.
TEST(LightningPathTest, ModeUpdatesFollowTheirRules) {
  const struct {
    int mode, lo, hi, draw, next;
  } table[] = {{0, 1, 3, 1, 1}, {0, 1, 3, 3, 3}, {2, 1, 3, 2, 2}, {2, 1, 3, 1, 1},
               {1, 0, 1, 0, 1}, {1, 0, 1, 1, 2}, {3, 0, 1, 0, 3}, {3, 0, 1, 1, 2}};
  for (const auto& c : table) {
    ScriptedRandom random;
    random.Int(c.lo, c.hi, c.draw);
    EXPECT_EQ(game::NextZigzagMode(random, c.mode), c.next) << c.mode << " draw " << c.draw;
    EXPECT_EQ(random.draws, 1);
  }
}

// One or two bolts use the drawn number as it is; three or four add 1 to it.
TEST(LightningPathTest, ThunderFollowsTheNumberOfBolts) {
  const struct {
    int bolts, draw;
    const char* thunder;
  } table[] = {{1, 1, "thunder1"}, {1, 2, "thunder2"}, {2, 1, "thunder1"}, {2, 2, "thunder2"},
               {3, 1, "thunder2"}, {3, 2, "thunder3"}, {4, 1, "thunder2"}, {4, 2, "thunder3"}};
  for (const auto& c : table) {
    ScriptedRandom random;
    random.Int(1, 2, c.draw);
    EXPECT_EQ(game::ThunderFor(random, c.bolts), c.thunder) << c.bolts << " draw " << c.draw;
  }
}

// Seeded strikes over generated fields keep the rules' shape: bolts from the sky start at the
// top, branches start on the previous bolt within its middle stretch, a bolt falls one unit a
// point, and the mode carries over from bolt to bolt.
TEST(LightningPathTest, SeededStrikesKeepTheirShape) {
  // The counters prove that branches occur and that both ends of their range are reached, which
  // the bounds checks alone would not show.
  int branches = 0, lowEnds = 0, highEnds = 0;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    MersenneRandom random(seed);
    std::int16_t offset = 0;
    const game::Battlefield field = game::GenerateBattlefield(random, 1, 10, offset);
    const Lightning s = game::PlanLightning(random, field.terrain, true);
    ASSERT_GE(s.bolts.size(), 1u);
    ASSERT_LE(s.bolts.size(), 4u);
    EXPECT_GE(s.pauseMilliseconds, 50);
    EXPECT_LE(s.pauseMilliseconds, 50 * (static_cast<int>(s.bolts.size()) + 1));
    // Declared outside the bolt loop, so a bolt's first update is checked against the previous
    // bolt's last mode.
    int mode = 0;
    for (std::size_t b = 0; b < s.bolts.size(); ++b) {
      const Bolt& bolt = s.bolts[b];
      ASSERT_FALSE(bolt.points.empty());
      if (bolt.branchFrom == 0) {
        EXPECT_EQ(bolt.points[0].y, 999);
        EXPECT_GE(bolt.points[0].x, 50);
        EXPECT_LE(bolt.points[0].x, 950);
      } else {
        // The first bolt must come from the sky; without this check b - 1 would wrap around.
        ASSERT_GT(b, 0u);
        const auto& previous = s.bolts[b - 1].points;
        const int n = static_cast<int>(previous.size());
        // For a previous bolt of up to 3 points, 3 * n / 10 is 0, and the branch then starts at
        // point 1.
        EXPECT_GE(bolt.branchFrom, std::max(1, 3 * n / 10));
        EXPECT_LE(bolt.branchFrom, std::max(1, 6 * n / 10));
        EXPECT_EQ(bolt.points[0], previous[static_cast<std::size_t>(bolt.branchFrom - 1)]);
        ++branches;
        lowEnds += bolt.branchFrom == 3 * n / 10;
        highEnds += bolt.branchFrom == 6 * n / 10;
      }
      for (std::size_t i = 1; i < bolt.points.size(); ++i) ASSERT_EQ(bolt.points[i].y, bolt.points[i - 1].y - 1);
      ASSERT_FALSE(bolt.modes.empty());
      EXPECT_EQ(bolt.modes[0].atPoint, 0);
      for (const game::ModeUpdate& u : bolt.modes) {
        EXPECT_EQ(u.atPoint % 100, 0);
        if (mode == 1 || mode == 3) {
          EXPECT_TRUE(u.mode == mode || u.mode == 2) << mode << " became " << u.mode;
        }
        EXPECT_GE(u.mode, 1);
        EXPECT_LE(u.mode, 3);
        mode = u.mode;
      }
    }
  }
  EXPECT_GT(branches, 100);
  EXPECT_GT(lowEnds, 0);
  EXPECT_GT(highEnds, 0);
}

TEST(LightningPathTest, TheTickStrikesOnceInTen) {
  for (const int chance : {1, 2, 10}) {
    ScriptedRandom random;
    random.Int(1, 10, chance);
    const auto s = game::LightningTick(random, Flat(25), false);
    EXPECT_EQ(s.has_value(), chance == 1) << chance;
    // Draws are counted only without a strike, since planning one draws further.
    if (!s) {
      EXPECT_EQ(random.draws, 1);
    }
  }
  // The draw's edges: one in 9 or in 11 moves the line between a strike and none.
  for (const auto& [draw, strikes] : {std::pair{0.0, true}, {1.0 / 10 - 1e-9, true}, {1.0 / 10, false},
                                      {1.0 - 1e-9, false}}) {
    // A draw of exactly 0.1 already maps to 2, so it must not strike, while one just below still
    // maps to 1.
    ScriptedRandom random;
    random.values = {draw};
    EXPECT_EQ(game::LightningTick(random, Flat(25), false).has_value(), strikes) << draw;
  }
}

}  // namespace
