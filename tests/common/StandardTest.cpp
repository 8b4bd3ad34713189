/*
 * Pins down the arithmetic helpers: random whole numbers, the delay derived from the speed,
 * rounding steps, and minimum and maximum. Scripted draws make the exact mapping testable, while a
 * seeded generator covers the spread over a range.
 */
#include <gtest/gtest.h>

#include "TestSupport.h"
#include "common/Standard.h"
#include "common/Support.h"

namespace {

TEST(RandomIntTest, StaysWithinBoundsAndReachesBothEnds) {
  MersenneRandom random(7);
  bool low = false, high = false;
  // The range holds 79 values, so 5000 draws reach both ends with near certainty, and the fixed
  // seed makes each run alike.
  for (int i = 0; i < 5000; ++i) {
    const int v = Standard::RandomInt(random, -39, 39);
    ASSERT_GE(v, -39);
    ASSERT_LE(v, 39);
    low |= v == -39;
    high |= v == 39;
  }
  EXPECT_TRUE(low && high);
}

TEST(RandomIntTest, DegenerateRangesGiveTheirFixedValueAndStillDraw) {
  ScriptedRandom random;
  random.values = {0.0, 0.999999, 0.5, 0.999999};
  EXPECT_EQ(Standard::RandomInt(random, 5, 5), 5);
  EXPECT_EQ(Standard::RandomInt(random, 5, 5), 5);
  EXPECT_EQ(Standard::RandomInt(random, 1, 0), 1);
  EXPECT_EQ(Standard::RandomInt(random, 1, 0), 1);
  // A draw is used up even when the result is fixed, so later results from the same generator do
  // not shift.
  EXPECT_EQ(random.draws, 4);
}

TEST(RandomIntTest, MapsTheDrawByFloor) {
  ScriptedRandom random;
  // With two possible values the draw is doubled and floored: 0.4999 gives 0.9998, hence 0 and the
  // result 1, while 0.5 gives exactly 1 and the result 2.
  random.values = {0.0, 0.4999, 0.5, 0.99999};
  EXPECT_EQ(Standard::RandomInt(random, 1, 2), 1);
  EXPECT_EQ(Standard::RandomInt(random, 1, 2), 1);
  EXPECT_EQ(Standard::RandomInt(random, 1, 2), 2);
  EXPECT_EQ(Standard::RandomInt(random, 1, 2), 2);
}

TEST(DelayCountTest, FollowsTheSpeedLine) {
  // Each speed step takes 500000 off the count: speed 50 gives 49000001 - 49 * 500000 = 24500001.
  const struct { int speed; int count; } cases[] = {{1, 49000001}, {50, 24500001}, {99, 1}};
  for (const auto& c : cases) EXPECT_EQ(Support::DelayCount(c.speed), c.count) << c.speed;
  EXPECT_NEAR(Support::DelayNanoseconds(Support::DelayCount(50)), 9.8e6, 1.0);
}

TEST(IncrementTest, WholeNumbersRoundHalvesToEven) {
  // The sums are 2.5, 3.5, -2.5 and -3.5, so halves go to 2, 4, -2 and -4, and not uniformly up or
  // away from zero.
  const struct { int start; double step; int expected; } cases[] = {
      {2, 0.5, 2}, {3, 0.5, 4}, {-2, -0.5, -2}, {-3, -0.5, -4}, {7, 3, 10}};
  for (const auto& c : cases) {
    std::int16_t v = static_cast<std::int16_t>(c.start);
    Standard::Increment(v, c.step);
    EXPECT_EQ(v, c.expected) << c.start << " + " << c.step;
  }
  std::int16_t d = 3;
  Standard::Decrement(d, 0.5);  // 2.5 goes to the even 2
  EXPECT_EQ(d, 2);
  float f = 2.0f;
  Standard::Increment(f, 0.5);
  EXPECT_FLOAT_EQ(f, 2.5f);
}

TEST(MinMaxTest, PreferTheFirstOnTies) {
  EXPECT_EQ(Standard::MaxOf(0, -3), 0);
  EXPECT_EQ(Standard::MinOf(2, 2), 2);
  EXPECT_EQ(Standard::MinOf(-1, 4), -1);
}

}  // namespace
