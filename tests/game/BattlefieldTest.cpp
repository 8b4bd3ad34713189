/*
 * Checks the battlefield generator, first the random terrain step by itself and then whole fields
 * with their ground, ridge, pieces, stars and moon. Scripted draws pin down exact results, while
 * seeded generators supply many varied but repeatable fields. Where a limit is rarely reached, the
 * tests count how often it came up, so that a check cannot pass on fields that never tested it.
 * The moon tests hand one offset variable from round to round, because the generator writes to it.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "game/Battlefield.h"

namespace {

using game::Battlefield;
using game::GenerateBattlefield;

TEST(TerrainStepTest, EachCategoryReachesBothEndsOfItsRange) {
  const struct { int category, lo, hi; } table[] = {{0, 4, 7}, {1, 1, 4}, {2, -1, 3}, {3, -1, 1},
                                                     {4, -3, 1}, {5, -4, -1}, {6, -7, -4}};
  for (const auto& c : table) {
    ScriptedRandom random;
    // The lowest draw and one just under 1 must land on the two ends: for category 2 they give -1
    // and 3. Each row starts a new script, so its first call takes 0.0 and its second 0.999999.
    random.values = {0.0, 0.999999};
    EXPECT_EQ(game::TerrainStep(random, c.category), c.lo) << c.category;
    EXPECT_EQ(game::TerrainStep(random, c.category), c.hi) << c.category;
  }
}

// Many seeded fields, so the rare limits (the 900 cap, the 800 cap outside the ridge) occur.
class GeneratedFields : public ::testing::Test {
 protected:
  // GoogleTest runs this once for the whole suite, so the tests below share the same 400 fields
  // and must only read them. The offset starts at 0 for each seed, which makes every field an
  // independent round 1 of 10.
  static void SetUpTestSuite() {
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      MersenneRandom random(seed);
      std::int16_t offset = 0;
      fields_.push_back(GenerateBattlefield(random, 1, 10, offset));
    }
  }
  static std::vector<Battlefield> fields_;
};
std::vector<Battlefield> GeneratedFields::fields_;

TEST_F(GeneratedFields, GroundStaysWithinItsLimits) {
  int capped = 0, ridgeHigh = 0, low = 0;
  for (const Battlefield& f : fields_) {
    for (int x = 1; x <= 1000; ++x) {
      const int h = f.terrain(x);
      ASSERT_GE(h, 25);
      // Ground may pass a cap by up to 2, hence 902 here and 802 below for caps of 900 and 800.
      ASSERT_LE(h, 902);
      if (h > 900) ++capped;
      if (h > 802) {
        ASSERT_GE(x, f.L) << "above 802 outside the shoulders";
        ASSERT_LE(x, f.R) << "above 802 outside the shoulders";
        ++ridgeHigh;
      }
      if (h <= 30) ++low;
    }
  }
  // The limits must actually have been exercised for the checks above to mean anything.
  EXPECT_GT(capped, 0);
  EXPECT_GT(ridgeHigh, 0);
  EXPECT_GT(low, 0);
}

TEST_F(GeneratedFields, RidgeAndShouldersLieBetweenThePieces) {
  for (const Battlefield& f : fields_) {
    ASSERT_GE(f.RidgeX, 300);
    ASSERT_LE(f.RidgeX, 800);
    ASSERT_LT(f.RidgeX - f.L, 300);
    ASSERT_LT(f.R - f.RidgeX, 300);
    // These bounds work together with the distances above: a ridge at 800 needs L above 500, yet R
    // may be no further than 850.
    ASSERT_GE(f.L, 150);
    ASSERT_LE(f.R, 850);
    ASSERT_GE(f.PieceX[1], 20);
    ASSERT_LE(f.PieceX[1], f.L - 20);
    ASSERT_GE(f.PieceX[2], f.R + 20);
    ASSERT_LE(f.PieceX[2], 980);
    ASSERT_EQ(f.PieceY[1], f.terrain(f.PieceX[1]));
    ASSERT_EQ(f.PieceY[2], f.terrain(f.PieceX[2]));
    ASSERT_GE(f.groundColour, 1);
    ASSERT_LE(f.groundColour, 6);
  }
}

TEST_F(GeneratedFields, EveryColumnBelow600HasAStarAboveTheGround) {
  int highColumns = 0, highStars = 0;
  for (const Battlefield& f : fields_) {
    // Columns count from 1, so 1001 entries let a column serve as its own index; entry 0 stays
    // unused.
    std::vector<bool> star(1001, false);
    for (const auto& s : f.stars) {
      ASSERT_FALSE(star[static_cast<std::size_t>(s.x)]) << "two stars in one column";
      star[static_cast<std::size_t>(s.x)] = true;
      ASSERT_GE(s.y, f.terrain(s.x) + 25);
      ASSERT_LE(s.y, 999);
      ASSERT_GE(s.colour, 1);
      ASSERT_LE(s.colour, 13);
    }
    for (int x = 1; x <= 1000; ++x) {
      if (f.terrain(x) < 600) {
        ASSERT_TRUE(star[static_cast<std::size_t>(x)]) << x;
      } else {
        ++highColumns;
        highStars += star[static_cast<std::size_t>(x)];
      }
    }
  }
  // The share of starred columns is random, so the loose bounds of a quarter and three quarters
  // need a large sample to be reliable.
  ASSERT_GT(highColumns, 1000);
  // Roughly half (600..899) or a third (900 up) of the high columns have a star.
  EXPECT_GT(highStars, highColumns / 4);
  EXPECT_LT(highStars, highColumns * 3 / 4);
}

TEST(MoonTest, CrescentThinsEveryRoundAndTheLastRoundHasNone) {
  MersenneRandom random(11);
  std::int16_t offset = 0;
  for (int round = 1; round <= 10; ++round) {
    const Battlefield f = GenerateBattlefield(random, round, 10, offset);
    // Round 1 leaves 40 and round 9 leaves 8, with the shadow 5 less than that from the moon, 35
    // and 3. Round 10 still brings the offset down to 4 although it has no moon.
    EXPECT_EQ(offset, 40 - 4 * (round - 1));
    if (round == 10) {
      EXPECT_FALSE(f.moon.has_value());
      continue;
    }
    ASSERT_TRUE(f.moon.has_value()) << round;
    EXPECT_EQ(f.moon->ShadowX - f.moon->MoonX, 35 - 4 * (round - 1)) << round;
    EXPECT_GE(f.moon->MoonX, 50);
    EXPECT_LE(f.moon->MoonX, 950);
    EXPECT_GE(f.moon->MoonY, f.terrain(f.moon->MoonX) + 50);
    EXPECT_LE(f.moon->MoonY, 975);
  }
}

TEST(MoonTest, LongSetsCarryTheShadowPastTheCentre) {
  MersenneRandom random(3);
  std::int16_t offset = 0;
  game::Battlefield f;
  // Only the field of round 15 is kept. Its shadow distance is 35 - 56 = -21, so the shadow now
  // lies left of the moon's centre.
  for (int round = 1; round <= 15; ++round) f = GenerateBattlefield(random, round, 20, offset);
  ASSERT_TRUE(f.moon.has_value());
  EXPECT_EQ(f.moon->ShadowX - f.moon->MoonX, 35 - 4 * 14);
}

TEST(GenerationTest, TheSameSeedGivesTheSameField) {
  MersenneRandom a(99), b(99);
  std::int16_t oa = 0, ob = 0;
  const Battlefield fa = GenerateBattlefield(a, 1, 5, oa);
  const Battlefield fb = GenerateBattlefield(b, 1, 5, ob);
  for (int x = 1; x <= 1000; ++x) ASSERT_EQ(fa.terrain(x), fb.terrain(x));
  EXPECT_EQ(fa.PieceX, fb.PieceX);
  EXPECT_EQ(fa.stars.size(), fb.stars.size());
}

TEST(GenerationTest, LowOuterGroundStartsLowAndHighStartsHigh) {
  bool sawHigh = false, sawLow = false;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    MersenneRandom random(seed);
    std::int16_t offset = 0;
    const Battlefield f = GenerateBattlefield(random, 1, 10, offset);
    // Column 1 is one step (at most 4 + 1 up, 3 + 1 down) away from the starting height.
    if (f.high) {
      sawHigh = true;
      EXPECT_GE(f.terrain(1), 600 - 4);
      EXPECT_LE(f.terrain(1), 750 + 2);
    } else {
      sawLow = true;
      EXPECT_GE(f.terrain(1), 25);
      EXPECT_LE(f.terrain(1), 180 + 5);
    }
  }
  // Without this, forty fields of one kind would leave the other branch untested.
  EXPECT_TRUE(sawHigh && sawLow);
}

}  // namespace
