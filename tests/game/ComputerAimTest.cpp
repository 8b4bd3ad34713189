#include <gtest/gtest.h>

#include <vector>

#include "ComputerAimRecall.h"
#include "Fakes.h"
#include "game/ComputerAim.h"

namespace {

// Level ground at `ground` with a single ridge column; enough for the computer, which reads
// the ground only at the ridge centre.
struct FieldBuilder {
  std::vector<std::int16_t> terrain = std::vector<std::int16_t>(1000, 150);
  AimField field;

  FieldBuilder(int x1, int y1, int x2, int y2, int ridgeX, int ridgeHeight, int wind = 0) {
    terrain[static_cast<std::size_t>(ridgeX - 1)] = static_cast<std::int16_t>(ridgeHeight);
    field = AimField{terrain, x1, y1, x2, y2, ridgeX, wind};
  }
};

AimSlider Speed(int value) { return {value, 100, 999}; }
AimSlider Angle(int value) { return {value, 10, 90}; }

// Draw values that RandomInt turns into the wanted skill error at each level.
double DrawFor(int r, int skill) {
  const int lo = 4 - skill;
  const int n = 2 * (skill - 4) + 1;
  return (r - lo + 0.5) / n;
}

TEST(ComputerAimSkillError, GoodIsAlwaysZeroFairAndPoorSpreadEvenly) {
  const struct {
    int skill;
    int lo;
    int hi;
  } cases[] = {{4, 0, 0}, {5, -1, 1}, {6, -2, 2}, {0, -1, 1}};
  for (const auto& c : cases) {
    MersenneRandom random(11);
    FieldBuilder f(100, 150, 900, 150, 500, 150);
    int seenLo = 99, seenHi = -99;
    for (int i = 0; i < 400; ++i) {
      ComputerAim aim;
      const int r = aim.ComputerTurn(f.field, Speed(300), Angle(75), c.skill, random).skillError;
      seenLo = std::min(seenLo, r);
      seenHi = std::max(seenHi, r);
    }
    EXPECT_EQ(seenLo, c.lo) << "skill " << c.skill;
    EXPECT_EQ(seenHi, c.hi) << "skill " << c.skill;
  }
}

// The first estimate, where every ÷ must drop the remainder towards zero.
TEST(ComputerAimFirstShot, EstimatesFromTheBattlefieldWithTruncatingDivision) {
  const struct {
    const char* name;
    int x1, y1, x2, y2, wind, skill, r;
    int speed, angle;
  } cases[] = {
      // 300 + 50÷5, then +r; 75 + (1÷2 + 3), then (600 - 800)÷50 = -4.
      {"higher target, far", 100, 200, 900, 150, 0, 5, 1, 311, 74},
      // -7÷5 = -1 and -1÷2 = 0 and -79÷50 = -1: floor division would give 297 and 75.
      {"truncation of negatives", 221, 143, 900, 150, 0, 5, -1, 298, 77},
      // -2÷2 + 3 = 2; wind -20 lowers the speed; (600 - 500)÷50 = 2.
      {"poor with wind", 400, 150, 900, 150, -20, 6, -2, 278, 79},
      // -340÷50 = -6 leaves 72, exactly the minimum.
      {"good against headwind", 50, 150, 990, 150, 39, 4, 0, 339, 72},
      // -360÷50 = -7 gives 71, below the minimum: speed + 1×4, angle 72.
      {"too flat for the minimum", 20, 150, 980, 150, 0, 4, 0, 304, 72},
  };
  for (const auto& c : cases) {
    FieldBuilder f(c.x1, c.y1, c.x2, c.y2, 500, 140, c.wind);
    ScriptedRandom random;
    random.values = {DrawFor(c.r, c.skill)};
    ComputerAim aim;
    const AimResult result = aim.ComputerTurn(f.field, Speed(300), Angle(75), c.skill, random);
    EXPECT_EQ(result.skillError, c.r) << c.name;
    EXPECT_EQ(result.speed, c.speed) << c.name;
    EXPECT_EQ(result.angle, c.angle) << c.name;
    EXPECT_EQ(aim.Miss(), c.x2 - c.x1) << c.name;
    EXPECT_EQ(aim.MinAngle(), 72) << c.name;
    EXPECT_EQ(random.draws, 1) << c.name;
  }
}

TEST(ComputerAimFirstShot, AppliesEveryChangeInOrder) {
  FieldBuilder f(100, 200, 900, 150, 500, 140, -20);
  ScriptedRandom random;
  random.values = {DrawFor(1, 5)};
  ComputerAim aim;
  const AimResult result = aim.ComputerTurn(f.field, Speed(300), Angle(75), 5, random);
  const std::vector<AimChange> expected = {{AimChange::Speed, 310},
                                           {AimChange::Speed, 290},
                                           {AimChange::Angle, 78},
                                           {AimChange::Speed, 291},
                                           {AimChange::Angle, 74}};
  EXPECT_EQ(result.changes, expected);
}

TEST(ComputerAimMinimumAngle, FollowsTheRidgeSeenFromTheComputer) {
  const struct {
    const char* name;
    int pieceY2, ridgeHeight, distance;
    int expected;
  } cases[] = {
      {"computer above the ridge centre", 500, 400, 200, 72},
      {"level with the ridge centre", 400, 400, 200, 72},
      {"gentle ridge: 32 + 10 stays below 72", 150, 400, 400, 72},
      {"62 degrees: 61.99 rounds down to 61 + 10", 100, 288, 100, 72},
      {"steep ridge: 71.57 degrees + 10", 100, 400, 100, 81},
      // 57.2958 degrees per radian makes this 70.000007; the exact factor would give 69.99998.
      {"the program's degrees per radian", 100, 372, 99, 80},
      {"83.0000156 degrees", 100, 890, 97, 93},
  };
  for (const auto& c : cases) {
    FieldBuilder f(100, 150, 500 + c.distance, c.pieceY2, 500, c.ridgeHeight);
    EXPECT_EQ(ComputerAim::MinimumAngle(f.field), c.expected) << c.name;
  }
}

// Later shots: the miss = last impact - target column, then the first case that holds.
struct LaterShot {
  const char* name;
  int lastImpact;
  int skill;
  std::vector<double> draws;
  int speedBefore, angleBefore;
  int speed, angle;
};

void PrintTo(const LaterShot& c, std::ostream* os) { *os << c.name; }

class ComputerAimLaterShot : public ::testing::TestWithParam<LaterShot> {};

TEST_P(ComputerAimLaterShot, CorrectsFromTheLastImpact) {
  const LaterShot& c = GetParam();
  FieldBuilder f(150, 150, 900, 150, 500, 300);
  ComputerAim aim;
  ComputerAimRecall::Set(aim, 1, static_cast<std::int16_t>(c.lastImpact), 72);  // a shot to learn from
  ScriptedRandom random;
  random.values = {c.draws.begin(), c.draws.end()};
  const AimResult result = aim.ComputerTurn(f.field, Speed(c.speedBefore), Angle(c.angleBefore), c.skill, random);
  EXPECT_EQ(aim.Miss(), c.lastImpact - 150);
  EXPECT_EQ(result.speed, c.speed);
  EXPECT_EQ(result.angle, c.angle);
  EXPECT_EQ(random.draws, static_cast<int>(c.draws.size()));
}

INSTANTIATE_TEST_SUITE_P(ComputerAim, ComputerAimLaterShot,
                         ::testing::Values(
                             // Fell back on its own side (impact 700 > ridge 500): miss 550 ÷ 9 = 61 faster, and
                             // 2 degrees steeper while below the minimum + 3.
                             LaterShot{"own side, below minimum + 3", 700, 5, {DrawFor(1, 5)}, 300, 74, 361, 76},
                             LaterShot{"own side, at minimum + 3", 700, 5, {DrawFor(1, 5)}, 300, 75, 361, 75},
                             LaterShot{"own side at Good divides by 8", 700, 4, {0.5}, 300, 72, 368, 74},
                             LaterShot{"own side at Poor divides by 10", 700, 6, {DrawFor(0, 6)}, 300, 80, 355, 80},
                             // Left the field beyond the target: k is the second draw, after r.
                             LaterShot{"beyond the target, k = 3", 1, 5, {DrawFor(-1, 5), 0.0}, 300, 75, 312, 78},
                             LaterShot{"beyond the target, k = 4", -30, 4, {0.5, 0.5}, 300, 75, 316, 79},
                             LaterShot{"beyond the target, k = 5", 0, 6, {DrawFor(2, 6), 0.99}, 300, 75, 320, 80},
                             // Large miss: angle += r - miss ÷ 50, speed += r.
                             LaterShot{"large miss short", 300, 5, {DrawFor(1, 5)}, 300, 75, 301, 73},
                             LaterShot{"large miss over: -140 ÷ 50 = -2", 10, 4, {0.5}, 300, 75, 300, 77},
                             LaterShot{"71 columns is large", 221, 6, {DrawFor(-2, 6)}, 300, 75, 298, 72},
                             // Small miss: speed += 2 × (miss ÷ (skill + 3) + r).
                             LaterShot{"20 short at Fair, r = -1", 170, 5, {DrawFor(-1, 5)}, 300, 75, 302, 75},
                             LaterShot{"20 short at Fair, r = 0", 170, 5, {DrawFor(0, 5)}, 300, 75, 304, 75},
                             LaterShot{"20 short at Fair, r = 1", 170, 5, {DrawFor(1, 5)}, 300, 75, 306, 75},
                             LaterShot{"20 over at Fair: -20 ÷ 8 = -2", 130, 5, {DrawFor(0, 5)}, 300, 75, 296, 75},
                             LaterShot{"70 columns is small", 220, 4, {0.5}, 300, 75, 320, 75},
                             LaterShot{"7 over at Fair drops to 0", 143, 5, {DrawFor(1, 5)}, 300, 75, 302, 75},
                             // A large miss that flattens below the minimum: speed += (72 - 69) × 4 + r.
                             LaterShot{"flattened below the minimum", 450, 4, {0.5}, 300, 75, 312, 72}),
                         [](const ::testing::TestParamInfo<LaterShot>& info) {
                           return "case" + std::to_string(info.index);
                         });

TEST(ComputerAimClamping, EachChangeIsClampedBeforeTheNextOne) {
  {
    // 995 + 100÷5 stops at 999, so the tail wind then leaves 969 (985 without clamping).
    FieldBuilder f(100, 250, 900, 150, 500, 140, -30);
    ScriptedRandom random;
    random.values = {0.5};
    ComputerAim aim;
    const AimResult result = aim.ComputerTurn(f.field, Speed(995), Angle(75), 4, random);
    EXPECT_EQ(result.changes.front(), (AimChange{AimChange::Speed, 999}));
    EXPECT_EQ(result.speed, 969);
  }
  {
    // -60 ÷ 7 = -8: 110 - 16 stops at 100.
    FieldBuilder f(150, 150, 900, 150, 500, 140);
    ComputerAim aim;
    ComputerAimRecall::Set(aim, 1, 90, 72);  // a shot to learn from
    ScriptedRandom random;
    random.values = {0.5};
    EXPECT_EQ(aim.ComputerTurn(f.field, Speed(110), Angle(75), 4, random).speed, 100);
  }
  {
    // 15 + 0 - 300÷50 stops at 10, so the minimum adds (72 - 10) × 4, not (72 - 9) × 4.
    FieldBuilder f(150, 150, 900, 150, 500, 140);
    ComputerAim aim;
    ComputerAimRecall::Set(aim, 1, 450, 72);  // a shot to learn from
    ScriptedRandom random;
    random.values = {0.5};
    const AimResult result = aim.ComputerTurn(f.field, Speed(300), Angle(15), 4, random);
    EXPECT_EQ(result.changes[0], (AimChange{AimChange::Angle, 10}));
    EXPECT_EQ(result.speed, 300 + 62 * 4);
    EXPECT_EQ(result.angle, 72);
  }
}

TEST(ComputerAimClamping, ASteepRidgeNeverSetsAnAngleAbove90) {
  // A minimum of 94 behind the ridge: the angle stops at 90 wherever it is set.
  FieldBuilder f(100, 150, 570, 100, 500, 900);
  ScriptedRandom random;
  random.values = {0.5};
  ComputerAim aim;
  const AimResult result = aim.ComputerTurn(f.field, Speed(300), Angle(75), 4, random);
  EXPECT_EQ(aim.MinAngle(), 94);
  for (const AimChange& change : result.changes) {
    if (change.slider == AimChange::Angle) {
      EXPECT_LE(change.value, 90);
    }
  }
  // 75 + 3 + (600 - 470)÷50 = 80 at speed 300 + 50÷5, then (94 - 80) × 4 more speed.
  EXPECT_EQ(result.angle, 90);
  EXPECT_EQ(result.speed, 310 + 56);
}

TEST(ComputerAimMemory, LaterRoundsCorrectFromThePreviousRoundAndKeepTheMinimum) {
  FieldBuilder round1(100, 150, 900, 150, 500, 140);
  ScriptedRandom random;
  random.values = {0.5, 0.5, 0.5};
  ComputerAim aim;
  aim.ComputerTurn(round1.field, Speed(300), Angle(75), 4, random);
  ASSERT_EQ(aim.MinAngle(), 72);
  aim.Remember(2, 120);  // 20 short in round 1

  // Round 2 behind a steep ridge, sliders reset: corrected from round 1's miss (new target
  // at 200: 120 - 200 = -80, a large miss over), minimum of round 1 kept.
  FieldBuilder round2(200, 150, 600, 100, 500, 400);
  const AimResult next = aim.ComputerTurn(round2.field, Speed(300), Angle(75), 4, random);
  EXPECT_EQ(aim.Miss(), -80);
  EXPECT_EQ(aim.MinAngle(), 72);
  EXPECT_EQ(next.angle, 76);
  EXPECT_EQ(next.speed, 300);

  // A new set forgets the shots and estimates again.
  aim.Forget();
  aim.ComputerTurn(round2.field, Speed(300), Angle(75), 4, random);
  EXPECT_EQ(aim.Miss(), 400);
  EXPECT_EQ(aim.MinAngle(), 81);
}

}  // namespace

namespace {

// At Good a 6-column near miss gives 2 × (6 ÷ 7) = 0: the corrections alone would fire the
// very same shot again and again.
TEST(ComputerAimRepeatedMiss, NeverFiresAMissedShotTwiceOnOneBattlefield) {
  const struct {
    const char* name;
    int startSpeed;
    int lastImpact;
    bool avoid;
    int speed;
  } cases[] = {
      {"6 short: one step faster", 300, 106, true, 301},
      {"6 over: one step slower", 300, 94, true, 299},
      {"at the slider's end the walk turns back", 999, 106, true, 998},
      {"without the guard the shot repeats", 300, 106, false, 300},
  };
  for (const auto& c : cases) {
    FieldBuilder f(100, 150, 900, 150, 500, 140);
    ScriptedRandom random;
    ComputerAim aim;
    aim.AvoidRepeatedMisses = c.avoid;
    const AimResult first = aim.ComputerTurn(f.field, Speed(c.startSpeed), Angle(75), 4, random);
    ASSERT_EQ(first.speed, c.startSpeed) << c.name;
    ASSERT_EQ(first.angle, 74) << c.name;
    aim.Remember(2, static_cast<std::int16_t>(c.lastImpact));
    const AimResult next = aim.ComputerTurn(f.field, Speed(first.speed), Angle(first.angle), 4, random);
    EXPECT_EQ(next.speed, c.speed) << c.name;
    EXPECT_EQ(next.angle, 74) << c.name;
  }
}

TEST(ComputerAimRepeatedMiss, ANewBattlefieldStartsWithNoMissedShots) {
  FieldBuilder round1(100, 150, 900, 150, 500, 140);
  FieldBuilder round2(130, 150, 930, 150, 520, 140);
  ScriptedRandom random;
  ComputerAim aim;
  aim.ComputerTurn(round1.field, Speed(300), Angle(75), 4, random);  // fires 300 at 74
  aim.Remember(2, 136);  // 6 short on round 2's target
  const AimResult next = aim.ComputerTurn(round2.field, Speed(300), Angle(74), 4, random);
  EXPECT_EQ(next.speed, 300);
  EXPECT_EQ(next.angle, 74);
}

}  // namespace
