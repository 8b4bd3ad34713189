/*
 * Checks a shell's flight and the verdict on where it ends. FlyShell turns a muzzle point, speed,
 * angle, player and wind into a list of rounded points, two per time unit, whose last point is the
 * impact. JudgeShot classifies that impact by its distance from both pieces, and FireShot does
 * both for a battlefield. Most flights here cross level ground, so expected heights and lengths
 * can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "game/Flight.h"

namespace {

using game::FieldPoint;
using game::FlyShell;
using game::ShotEnd;

game::Terrain Level(int height) {
  game::Terrain t;
  // Terrain columns run from 1 to 1000, and each one is set so that no flight meets an unset
  // height.
  for (int x = 1; x <= 1000; ++x) t(x) = static_cast<std::int16_t>(height);
  return t;
}

TEST(FlightTest, TheWorkedShotOverLevelGround) {
  const game::Terrain ground = Level(100);
  const auto points = FlyShell({100, 108}, 300, 75, 1, 0, ground);
  // About 147 drawn points and about 600 columns.
  EXPECT_NEAR(static_cast<int>(points.size()), 147, 2);
  EXPECT_NEAR(points.back().x - 100, 600, 10);
  EXPECT_LT(points.back().y - ground(points.back().x), 1);
  EXPECT_EQ(points.front(), (FieldPoint{100, 108}));
  // Each point before the last must be at least 1 above the ground, otherwise the flight should
  // have ended there. Writing i + 1 < size() leaves out the impact point without subtracting from
  // an unsigned size.
  for (std::size_t i = 0; i + 1 < points.size(); ++i) ASSERT_GE(points[i].y - ground(points[i].x), 1) << i;
}

TEST(FlightTest, PlayerTwoFiresToTheLeftAsAMirrorImage) {
  const game::Terrain ground = Level(100);
  const auto right = FlyShell({100, 108}, 300, 75, 1, 0, ground);
  const auto left = FlyShell({900, 108}, 300, 75, 2, 0, ground);
  // Equal lengths must be certain before the loop indexes both lists with the same i.
  ASSERT_EQ(right.size(), left.size());
  for (std::size_t i = 0; i < right.size(); ++i) {
    ASSERT_EQ(right[i].x - 100, 900 - left[i].x) << i;
    ASSERT_EQ(right[i].y, left[i].y) << i;
  }
}

TEST(FlightTest, StraightUpComesBackOnItsOwnPieceAsASelfHit) {
  game::Battlefield f;
  f.terrain = Level(100);
  // The two values belong to players 1 and 2 and are read back by player number, so player 1
  // stands at 200 and player 2 at 800.
  f.PieceX = {{200, 800}};
  f.PieceY = {{100, 100}};
  for (int player : {1, 2}) {
    const game::Shot shot = game::FireShot(f, player, 450, 90, 0, 100);
    EXPECT_EQ(shot.impact.x, f.PieceX[static_cast<std::size_t>(player)]);
    EXPECT_EQ(shot.judgement.end, ShotEnd::SelfHit);
  }
}

TEST(FlightTest, PointsRoundHalvesToEven) {
  // Straight up at 300: at t = 2.5 (the sixth point) the height is exactly 72.5 above the muzzle.
  const game::Terrain ground = Level(34);
  // The heights in these tests fit 30t - 0.4t² for this shot, and 75 - 2.5 gives the 72.5. Two
  // muzzle heights are needed: rounding halves up would fail the first line, and rounding them
  // down the second.
  EXPECT_EQ(FlyShell({500, 42}, 300, 90, 1, 0, ground)[5].y, 114);  // 114.5
  EXPECT_EQ(FlyShell({500, 43}, 300, 90, 1, 0, ground)[5].y, 116);  // 115.5
}

TEST(FlightTest, TheFlightEndsAtTheFirstPointOnOrBelowTheGround) {
  // Straight up at 300 from height 100: back at 100 at t = 75 (point 151), then 84.9 (85)
  // and 69.6 (70) half a unit and a unit later.
  const struct {
    // Points come every half unit from t = 0, so t = 75.5 is point 152. Its 84.9 rounds to 85
    // before the comparison: over ground 85 the difference is 0 and the flight ends, over 84 it is
    // 1 and the shell goes on to 70.
    int ground;
    std::size_t points;
    int lastY;
  } table[] = {
      {86, 152, 85},  // below the ground
      {85, 152, 85},  // exactly on the ground line: that point ends it
      {84, 153, 70},  // one above the ground: it flies on
  };
  for (const auto& c : table) {
    const auto points = FlyShell({500, 100}, 300, 90, 1, 0, Level(c.ground));
    EXPECT_EQ(points.size(), c.points) << "ground " << c.ground;
    EXPECT_EQ(points.back().y, c.lastY) << "ground " << c.ground;
  }
}

TEST(FlightTest, LeavingTheFieldSidewaysEndsTheFlightAtTheFirstPointOutside) {
  const game::Terrain ground = Level(50);
  const auto right = FlyShell({900, 58}, 999, 45, 1, 0, ground);
  EXPECT_GT(right.back().x, 1000);
  // No earlier point may lie past the edge, which shows that the flight stops at the first one
  // outside.
  for (std::size_t i = 0; i + 1 < right.size(); ++i) ASSERT_LE(right[i].x, 1000);
  const auto left = FlyShell({100, 58}, 999, 45, 2, 0, ground);
  EXPECT_LT(left.back().x, 1);
  EXPECT_EQ(game::JudgeShot(right.back(), 900, 100, 100).end, ShotEnd::OutOfBounds);
  EXPECT_EQ(game::JudgeShot(left.back(), 100, 900, 100).end, ShotEnd::OutOfBounds);
}

TEST(FlightTest, AShellMayRiseAboveTheTopAndComeDownAgain) {
  const auto points = FlyShell({500, 58}, 999, 90, 1, 0, Level(50));
  int top = 0;
  // The explicit int is needed because top is an int and p.y is a narrower type, from which
  // std::max could not deduce one common type.
  for (const auto& p : points) top = std::max<int>(top, p.y);
  EXPECT_GT(top, 1000);
  EXPECT_LE(points.back().y, 50);
}

TEST(FlightTest, WindDriftGrowsWithTime) {
  const game::Terrain ground = Level(100);
  const auto calm = FlyShell({500, 108}, 300, 90, 1, 0, ground);
  const auto east = FlyShell({500, 108}, 300, 90, 1, 20, ground);
  const auto west = FlyShell({500, 108}, 300, 90, 1, -20, ground);
  ASSERT_EQ(calm.size(), east.size());
  int previous = 0;
  for (std::size_t i = 0; i < calm.size(); ++i) {
    // A vertical shot has no sideways motion of its own, so the difference from the calm flight is
    // the wind's work alone. Rounded columns may repeat, so the drift may stand still from one
    // point to the next but not shrink.
    const int drift = east[i].x - calm[i].x;
    ASSERT_GE(drift, previous) << i;
    ASSERT_EQ(west[i].x - calm[i].x, -drift) << i;
    previous = drift;
  }
  // 75 time units: 20 / 50 per time unit from the start, and vx itself pulled by about
  // 20 / 2500 per half unit, 1.2 by the landing: (0.4 + 1.2) x 75 = 120.
  EXPECT_NEAR(previous, 120, 8);
}

TEST(JudgementTest, EndClassesAreTestedInOrder) {
  const struct {
    // Rows sit on either side of each boundary or satisfy two classes at once. Column 4 is 2 from
    // the enemy at 6, a direct hit if the field's edge were not tested first.
    int impactX, shooterX, enemyX;
    ShotEnd end;
    const char* why;
  } table[] = {
      {4, 100, 6, ShotEnd::OutOfBounds, "column 4 is out of bounds even on the enemy"},
      {996, 990, 700, ShotEnd::OutOfBounds, "column 996 is out of bounds even on the shooter"},
      {5, 300, 900, ShotEnd::Miss, "column 5 is in the field"},
      {104, 100, 106, ShotEnd::SelfHit, "self hit wins over a direct hit"},
      {105, 100, 300, ShotEnd::Miss, "5 columns from one's own piece is safe"},
      {805, 100, 800, ShotEnd::DirectHit, "d = 5 is direct"},
      {806, 100, 800, ShotEnd::NearMiss, "d = 6 is near"},
      {787, 100, 800, ShotEnd::NearMiss, "d = 13 is near"},
      {786, 100, 800, ShotEnd::Miss, "d = 14 misses"},
  };
  for (const auto& c : table) {
    const auto j = game::JudgeShot({static_cast<std::int16_t>(c.impactX), 300}, c.shooterX, c.enemyX, 100);
    EXPECT_EQ(j.end, c.end) << c.why;
  }
}

TEST(JudgementTest, NearMissKillsByDistanceAndBurstsAtTheEnemy) {
  // The table fits (men + 1) / (d + 1) with halves rounded to even: 101 / 7 = 14.4 gives 14, 4 / 8
  // = 0.5 gives 0 and 12 / 8 = 1.5 gives 2. A lone man therefore survives any near miss, as 2 / 7
  // rounds to 0.
  const struct { int d, men, killed; } table[] = {
      {6, 100, 14}, {13, 100, 7}, {6, 1, 0}, {13, 1, 0}, {7, 3, 0} /* 0.5 */, {7, 11, 2} /* 1.5 */, {6, 0, 0}};
  for (const auto& c : table) EXPECT_EQ(game::NearMissCasualties(c.d, c.men), c.killed) << c.d << " " << c.men;
  const auto j = game::JudgeShot({790, 321}, 100, 800, 100);
  EXPECT_EQ(j.end, ShotEnd::NearMiss);
  EXPECT_EQ(j.Casualties, 9);  // 101 / 11 = 9.18
  // The burst takes the enemy's column, 800, but keeps the height of the impact, 321.
  EXPECT_EQ(j.burst, (FieldPoint{800, 321}));
}

}  // namespace
