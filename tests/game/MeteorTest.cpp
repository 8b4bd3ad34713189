#include <gtest/gtest.h>

#include "Fakes.h"
#include "game/Meteor.h"

namespace {

using game::FieldPoint;
using game::Meteor;
using game::MeteorPlayback;
using game::Rgb;
using game::Terrain;

Terrain Flat(int height) {
  Terrain t;
  for (int x = 1; x <= 1000; ++x) t(x) = static_cast<std::int16_t>(height);
  return t;
}

// A sky whose colour tells where it was read.
Rgb Marked(int x, int y) { return {static_cast<std::uint8_t>(x % 256), static_cast<std::uint8_t>(y % 256), 9}; }

Meteor Plan(ScriptedRandom& random, const Terrain& terrain) { return game::PlanMeteor(random, terrain, Marked); }

TEST(MeteorPathTest, AFullyScriptedMeteorFallsWhereTheRulesSay) {
  // Start 500/950, to the right, bias -1: three steps of one, then steps of two, over flat
  // ground at 100. It stops at step 419 (x 919, y 115 <= 100 + 15) with 418 points.
  ScriptedRandom random;
  random.Int(-500, 1500, 500).Int(900, 999, 950).Int(-1, 0, -1).Int(-1, 0, -1);
  random.Repeat(3, -1, 0, 0).Repeat(416, -1, 0, -1);
  random.Int(1, 20, 10).Repeat(3, 1, 20, 1).Int(1, 20, 10).Repeat(413, 1, 20, 20);
  const std::size_t scripted = random.values.size();
  const Meteor m = Plan(random, Flat(100));

  EXPECT_EQ(static_cast<std::size_t>(random.draws), scripted) << "every draw scripted, none more";
  EXPECT_TRUE(random.values.empty());
  ASSERT_EQ(m.points.size(), 418u);
  EXPECT_EQ(m.points[0].x, 501);
  EXPECT_EQ(m.points[0].y, 949);
  EXPECT_EQ(m.points[2].y, 947);
  EXPECT_EQ(m.points[3].y, 945);
  EXPECT_EQ(m.points.back().x, 918);
  EXPECT_EQ(m.points.back().y, 117);
  ASSERT_TRUE(m.strike.has_value());
  EXPECT_EQ(*m.strike, (FieldPoint{919, 115}));
  // A 10 switches the width before that point is drawn: 3 for points 1 to 4, then 2 again.
  const int widths[] = {3, 3, 3, 3, 2, 2};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(m.points[static_cast<std::size_t>(i)].width, widths[i]) << i;
  EXPECT_EQ(m.points.back().width, 2);
  for (const auto& p : m.points) ASSERT_EQ(p.under, Marked(p.x, p.y)) << "colour read where the point lies";
}

TEST(MeteorPathTest, StartsNearTheEdgesTravelAwayFromThemWithoutADirectionDraw) {
  const struct {
    int start;
    int step;
  } table[] = {{95, 1}, {20, 1}, {950, -1}, {980, -1}};
  for (const auto& c : table) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      ScriptedRandom random(seed);
      random.Int(-500, 1500, c.start).Int(900, 999, 990);
      const Meteor m = Plan(random, Flat(40));
      ASSERT_FALSE(m.points.empty()) << c.start;
      EXPECT_EQ(m.points[0].x, c.start + c.step) << c.start << " seed " << seed;
      for (std::size_t i = 1; i < m.points.size(); ++i) ASSERT_EQ(m.points[i].x - m.points[i - 1].x, c.step);
    }
  }
  // In between, the draw decides: -1 is right.
  for (const int draw : {-1, 0}) {
    ScriptedRandom random;
    random.Int(-500, 1500, 500).Int(900, 999, 990).Int(-1, 0, draw);
    EXPECT_EQ(Plan(random, Flat(40)).points[0].x, draw == -1 ? 501 : 499);
  }
}

TEST(MeteorPathTest, AFirstStepNearTheGroundStrikesAtOnceWithoutAPoint) {
  Terrain t = Flat(40);
  t(501) = 890;
  ScriptedRandom random;
  random.Int(-500, 1500, 500).Int(900, 999, 905).Int(-1, 0, -1).Int(-1, 0, 0).Int(-1, 0, 0);
  const Meteor m = Plan(random, t);
  EXPECT_TRUE(m.points.empty());
  ASSERT_TRUE(m.strike.has_value());
  EXPECT_EQ(*m.strike, (FieldPoint{501, 905}));
  EXPECT_EQ(random.draws, 5) << "no pen-width draw without a point";
}

TEST(MeteorPathTest, OneThatLeavesTheSkySidewaysStrikesNothing) {
  // Level at 999 from 500 to the right: columns 501..985 are drawn, 986 ends it.
  ScriptedRandom random;
  random.Int(-500, 1500, 500).Int(900, 999, 999).Int(-1, 0, -1).Int(-1, 0, 0).Repeat(486, -1, 0, 0);
  const Meteor m = Plan(random, Flat(40));
  EXPECT_FALSE(m.strike.has_value());
  ASSERT_EQ(m.points.size(), 485u);
  EXPECT_EQ(m.points.front().x, 501);
  EXPECT_EQ(m.points.back().x, 985);
  EXPECT_EQ(random.draws, 4 + 486 + 485);
}

TEST(MeteorPathTest, BorderStartsEnterTheFieldFromTheirSide) {
  const struct {
    int draw;  // RandomInt(-500, 1500); all of these clamp onto column 1 or 999
    int firstX;
    int step;
  } table[] = {{-500, 16, 1}, {1, 16, 1}, {999, 984, -1}, {1500, 984, -1}};
  Terrain t = Flat(300);
  t(15) = 400;
  t(985) = 500;
  for (const auto& c : table) {
    for (const double height : {0.0, 0.99999}) {
      ScriptedRandom random(7);
      random.Int(-500, 1500, c.draw);
      random.values.push_back(height);
      const Meteor m = Plan(random, t);
      ASSERT_FALSE(m.points.empty()) << c.draw;
      EXPECT_EQ(m.points[0].x, c.firstX) << c.draw;
      EXPECT_EQ(m.points[1].x - m.points[0].x, c.step) << c.draw;
      // Drawn from Terrain(start) + 20 up to 980, less the first step's fall of 0 to 2.
      const int top = height == 0.0 ? t(c.firstX - c.step) + 20 : 980;
      EXPECT_LE(m.points[0].y, top) << c.draw;
      EXPECT_GE(m.points[0].y, top - 2) << c.draw;
    }
  }
}

TEST(MeteorPathTest, TheTickStartsOneMeteorInTwenty) {
  for (const int chance : {1, 2, 20}) {
    ScriptedRandom random;
    random.Int(1, 20, chance);
    const auto m = game::MeteorTick(random, Flat(40), Marked);
    EXPECT_EQ(m.has_value(), chance == 1) << chance;
    if (!m) {
      EXPECT_EQ(random.draws, 1);
    }
  }
  // The draw's edges: one in 19 or in 21 moves the line between a meteor and none.
  for (const auto& [draw, falls] : {std::pair{0.0, true}, {1.0 / 20 - 1e-9, true}, {1.0 / 20, false},
                                    {1.0 - 1e-9, false}}) {
    ScriptedRandom random;
    random.values = {draw};
    EXPECT_EQ(game::MeteorTick(random, Flat(40), Marked).has_value(), falls) << draw;
  }
}

TEST(MeteorPaceTest, EachPointWaitsItsShareOfTheBusyCount) {
  const struct {
    int speed;
    std::int64_t ns;
  } table[] = {{1, 594000}, {50, 300000}, {99, 6000}, {100, 0}};
  for (const auto& c : table) EXPECT_EQ(game::MeteorPointNanoseconds(c.speed), c.ns) << c.speed;
  EXPECT_EQ(game::MeteorNominalNanoseconds(900, 50), 270'000'000);

  const struct {
    std::int64_t at;
    std::size_t due;
  } due[] = {{-5, 0}, {0, 0}, {299'999, 0}, {300'000, 1}, {269'999'999, 899}, {270'000'000, 900}, {999'000'000, 900}};
  for (const auto& c : due) EXPECT_EQ(game::MeteorPointDue(c.at, 900, 50), c.due) << c.at;
  EXPECT_EQ(game::MeteorPointDue(16'000'000, 900, 99), 900u) << "a whole meteor within one frame";
  EXPECT_EQ(game::MeteorPointDue(0, 900, 100), 900u) << "no wait at all";
}

// Frames of 16 ms: every point is restored exactly once and in order, each frame shows the
// point due at its moment, and the end comes with the first frame after the last wait.
TEST(MeteorPaceTest, PlaybackCoversEveryPointWhateverTheFrameRate) {
  for (const int speed : {1, 50, 99}) {
    for (const std::int64_t frame : {std::int64_t{16'666'667}, std::int64_t{250'000}}) {
      const std::size_t count = 900;
      MeteorPlayback playback(count, speed);
      std::size_t restored = 0;
      std::optional<std::size_t> shown;
      std::int64_t t = 0;
      for (;; t += frame) {
        const game::MeteorFrame f = playback.Advance(t);
        ASSERT_EQ(f.restoreFrom, restored);
        restored = f.restoreTo;
        const std::size_t due = game::MeteorPointDue(t, count, speed);
        EXPECT_EQ(f.restoreTo, due);
        if (f.finished) break;
        // Yellow is drawn when the due point changes, and only then.
        EXPECT_EQ(f.yellow, shown == due ? std::nullopt : std::optional<std::size_t>(due));
        shown = due;
        ASSERT_LT(t, std::int64_t{10'000'000'000}) << "never finished";
      }
      EXPECT_EQ(restored, count);
      EXPECT_GE(t, game::MeteorNominalNanoseconds(count, speed));
      EXPECT_LT(t - frame, game::MeteorNominalNanoseconds(count, speed)) << speed << " finished a frame late";
    }
  }
}

TEST(MeteorPaceTest, AFrameWithNothingDueChangesNothing) {
  MeteorPlayback playback(10, 50);
  const game::MeteorFrame first = playback.Advance(0);
  EXPECT_EQ(first.yellow, std::optional<std::size_t>(0));
  const game::MeteorFrame again = playback.Advance(100'000);
  EXPECT_EQ(again.restoreFrom, again.restoreTo);
  EXPECT_FALSE(again.yellow.has_value());
  EXPECT_FALSE(again.finished);

  MeteorPlayback empty(0, 50);
  EXPECT_TRUE(empty.Advance(0).finished) << "a meteor without points goes straight on to its strike";
}

}  // namespace
