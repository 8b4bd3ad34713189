/*
 * Checks what a shot does to the round, which burst and sound it sets off, and how the wind is
 * drawn and captioned. The shot tests prepare a Round, resolve one set of flags and read the men,
 * kills, winner and turn back from it. The scripted random counts its draws, which shows whether
 * the desertion step ran.
 */
#include <gtest/gtest.h>

#include "Fakes.h"
#include "game/Impacts.h"
#include "game/Wind.h"
#include "shell/Session.h"

namespace {

using game::AfterShot;
using game::ShotFlags;

struct Round {
  PerPlayer<std::int16_t> men;
  std::int16_t turn = 1;
  basVarnholt::Session s;
  ScriptedRandom random;
  Round() {
    men[1] = 100;
    men[2] = 100;
  }
  // Hands over the Round's own members, so what ResolveShot changes can be read back from them
  // afterwards.
  AfterShot Resolve(const ShotFlags& f) {
    return game::ResolveShot(f, {men, s.RoundKills, s.TotalKills, s.RoundWinner, turn}, random);
  }
};

TEST(ResolveShotTest, DirectHitCreditsAllTheEnemyStillHad) {
  Round r;
  r.turn = 2;
  r.men[1] = 70;
  // Starting from 5 shows that kills are added to the total: 5 + 70 = 75.
  r.s.TotalKills[2] = 5;
  EXPECT_EQ(r.Resolve({false, true, false, 0}), AfterShot::EndRound);
  EXPECT_EQ(r.s.RoundWinner, 2);
  EXPECT_EQ(r.s.RoundKills[2], 70);
  EXPECT_EQ(r.s.TotalKills[2], 75);
  EXPECT_EQ(r.men[1], 70) << "the men count stays";
  EXPECT_EQ(r.turn, 2);
  EXPECT_EQ(r.random.draws, 0) << "no desertion after a decided round";
}

TEST(ResolveShotTest, SelfHitGivesTheRoundAndTheShootersMenToTheOpponent) {
  Round r;
  r.men[1] = 64;
  EXPECT_EQ(r.Resolve({true, false, false, 0}), AfterShot::EndRound);
  EXPECT_EQ(r.s.RoundWinner, 2);
  EXPECT_EQ(r.s.RoundKills[2], 64);
  EXPECT_EQ(r.s.TotalKills[2], 64);
  EXPECT_EQ(r.s.RoundKills[1], 0);
}

TEST(ResolveShotTest, NearMissKillingTheLastMenWinsTheRound) {
  Round r;
  // Seven casualties against five men: the men stop at 0, yet the kills count all 7.
  r.men[2] = 5;
  EXPECT_EQ(r.Resolve({false, false, true, 7}), AfterShot::EndRound);
  EXPECT_EQ(r.men[2], 0);
  EXPECT_EQ(r.s.RoundWinner, 1);
  EXPECT_EQ(r.s.RoundKills[1], 7);
  EXPECT_EQ(r.random.draws, 0);
}

// The one draw sets the number of deserters, from 1 at 0.0 to 15 at 0.99999. It is used up even
// when the shooter has no men left, so draws is 1 in every row.
TEST(ResolveShotTest, UndecidedShotsLetTheShootersMenDesertAndPassTheTurn) {
  const struct {
    ShotFlags flags;
    double draw;
    int shooterMen, expectedShooterMen, expectedEnemyMen;
    const char* why;
  } table[] = {
      {{false, false, true, 14}, 0.0, 100, 99, 86, "near miss leaving men alive, 1 deserts"},
      {{false, false, false, 0}, 0.99999, 100, 85, 100, "plain miss, 15 desert"},
      {{false, false, false, 0}, 0.99999, 10, 0, 100, "never below 0"},
      {{false, false, false, 0}, 0.5, 0, 0, 100, "out of bounds with no men left"},
  };
  for (const auto& c : table) {
    Round r;
    r.men[1] = static_cast<std::int16_t>(c.shooterMen);
    r.random.values = {c.draw};
    EXPECT_EQ(r.Resolve(c.flags), AfterShot::NextTurn) << c.why;
    EXPECT_EQ(r.men[1], c.expectedShooterMen) << c.why;
    EXPECT_EQ(r.men[2], c.expectedEnemyMen) << c.why;
    EXPECT_EQ(r.turn, 2) << c.why;
    EXPECT_EQ(r.s.RoundWinner, 0) << c.why;
    EXPECT_EQ(r.random.draws, 1) << c.why;
    EXPECT_EQ(r.s.TotalKills[1], c.flags.Casualties) << c.why;
  }
}

TEST(ResolveShotTest, NoMenAndNoFlagsGoesStraightToTheRoundsEndWhenAWinnerIsSet) {
  Round r;
  r.s.RoundWinner = 2;  // set by the turn of a player with no men
  // With no flag set, the winner already set still decides the round before any deserters are
  // drawn.
  EXPECT_EQ(r.Resolve({}), AfterShot::EndRound);
  EXPECT_EQ(r.random.draws, 0);
}

TEST(BurstTest, KindsSizesCentresAndSounds) {
  const game::FieldPoint at{300, 200};
  const auto hit = game::BurstFor(at, false, true, false, false);
  EXPECT_EQ(hit.kind, game::BurstKind::Hit);
  // A hit's burst is centred 16 further along y than the point, 200 + 16 = 216; a near miss keeps
  // the point itself.
  EXPECT_EQ(hit.centre, (game::FieldPoint{300, 216}));
  EXPECT_EQ(hit.largestDot, 22);
  EXPECT_STREQ(hit.sound, "bullseye");
  EXPECT_EQ(game::BurstFor(at, true, false, false, false).kind, game::BurstKind::Hit);
  const auto near = game::BurstFor(at, false, false, true, false);
  EXPECT_EQ(near.centre, at);
  EXPECT_EQ(near.largestDot, 6);
  EXPECT_STREQ(near.sound, "nearmiss");
  EXPECT_STREQ(game::BurstFor(at, false, false, false, false).sound, "explosion");
  const auto meteor = game::BurstFor(at, false, false, false, true);
  EXPECT_EQ(meteor.kind, game::BurstKind::Plain);
  EXPECT_EQ(meteor.sound, nullptr);
}

TEST(WindTest, NeverWeakerThanSix) {
  ScriptedRandom random;
  // -5, 0, 5 are drawn again; -6 is kept.
  const auto at = [](int v) { return (v + 39 + 0.5) / 79.0; };
  // The range -39 to 39 has 79 values, and the added 0.5 aims at the middle of a value's share,
  // away from rounding at its edges: at(-6) is 33.5 / 79, about 0.424, which maps back to -6.
  random.values = {at(-5), at(0), at(5), at(-6)};
  EXPECT_EQ(game::DrawWind(random), -6);
  EXPECT_EQ(random.draws, 4);
  MersenneRandom seeded(5);
  for (int i = 0; i < 2000; ++i) {
    const int w = game::DrawWind(seeded);
    ASSERT_TRUE((w >= 6 && w <= 39) || (w >= -39 && w <= -6)) << w;
  }
}

TEST(WindTest, CaptionsPutTheArrowOnTheWindsSide) {
  EXPECT_EQ(game::WindCaption(-12), "Wind  <--12");
  EXPECT_EQ(game::WindCaption(-6), "Wind  <--6");
  EXPECT_EQ(game::WindCaption(7), "Wind  7-->");
  EXPECT_EQ(game::WindCaption(39), "Wind  39-->");
  EXPECT_EQ(game::WindCaption(0), "Wind");
}

}  // namespace
