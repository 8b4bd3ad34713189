// The round flow of one set, without a window: seeded chance and a fake clock.

#include <gtest/gtest.h>

#include "Fakes.h"
#include "common/Players.h"
#include "game/SetPlay.h"
#include "shell/Session.h"

namespace {

using game::AfterShot;
using game::Phase;
using game::TurnStart;

// The members are built in the order they are declared, so play comes last, after the session, the
// random source and the clock it is given. Tests steer play through those three: they change
// clock.now or random.values and read the outcome back from s.
struct Set {
  basVarnholt::Session s;
  ScriptedRandom random{7};
  FakeClock clock;
  game::SetPlay play{s, random, clock};

  // The session is filled in only after play has been built from it, so nothing here may depend on
  // play having seen the names. Passing kComputerName as the second name is what makes player 2
  // the computer.
  explicit Set(const char* second = "Bertil", int rounds = 5) {
    s.PlayerNames[1] = "Annika";
    s.PlayerNames[2] = second;
    s.NumRounds = static_cast<std::int16_t>(rounds);
    s.SkillLevel = static_cast<std::int16_t>(Skill::Fair);
  }
  // The draws must be in place before StartSet and StartRound, because the choice of the first
  // shooter already uses one. Round 1 is under way on return, but no turn has begun: the caller
  // still has to call BeginTurn.
  void Begin(std::initializer_list<double> draws = {}) {
    random.values = draws;
    play.StartSet();
    play.StartRound(false);
  }
  // Straight up: the shell comes back on the shooter.
  AfterShot SelfHit() {
    // Fire works out the flight and leaves the shell in the air; Resolve then decides what
    // follows. The two always go together, in this order.
    play.Fire(300, 90);
    return play.Resolve();
  }
  // So fast and steep that it comes down beyond the field; `deserters` (1..15) leave.
  AfterShot OutOfBounds(int deserters) {
    EXPECT_EQ(play.Fire(999, 85).judgement.end, game::ShotEnd::OutOfBounds);
    // Resolve picks the number of deserters from this draw, so it goes to the front of the queue,
    // ahead of values left over. The 0.01 keeps it clear of the border between two counts: for 15
    // it is 14/15 + 0.01 = 0.943, which lies in the last fifteenth, and for 1 it is 0.01, in the
    // first.
    random.values.push_front((deserters - 1) / 15.0 + 0.01);
    return play.Resolve();
  }
};

// Between two humans the draw decides: 0.2 gives player 1 the first shot and 0.7 gives it to
// player 2. Against the computer the human begins on a high draw too, so a set never opens with a
// computer turn.
TEST(SetPlayTest, FirstShooterOfTheSet) {
  const struct {
    const char* second;
    double draw;
    int first;
    TurnStart start;
  } table[] = {
      {"Bertil", 0.2, 1, TurnStart::Human},   {"Bertil", 0.7, 2, TurnStart::Human},
      {kComputerName, 0.2, 1, TurnStart::Human}, {kComputerName, 0.9, 1, TurnStart::Human},
  };
  for (const auto& c : table) {
    Set set(c.second);
    set.Begin({c.draw});
    EXPECT_EQ(set.play.Turn(), c.first) << c.second << " " << c.draw;
    EXPECT_EQ(set.play.BeginTurn(), c.start);
    EXPECT_EQ(set.play.phase(), Phase::AwaitingHuman);
  }
}

TEST(SetPlayTest, PhasesAndRecordThroughARoundAndTheNext) {
  Set set;
  EXPECT_EQ(set.play.phase(), Phase::NotStarted);
  set.Begin({0.2});
  ASSERT_EQ(set.play.BeginTurn(), TurnStart::Human);
  EXPECT_EQ(set.play.MenLeft(1), 100);
  // The self-hit and the shot count are in the session as soon as Fire returns, before Resolve is
  // called.
  set.play.Fire(300, 90);
  EXPECT_EQ(set.play.phase(), Phase::ShellInFlight);
  EXPECT_TRUE(set.s.SelfHit);
  EXPECT_EQ(set.s.ShotsFired[1], 1);
  ASSERT_EQ(set.play.Resolve(), AfterShot::EndRound);
  set.play.EndRound();
  EXPECT_EQ(set.play.phase(), Phase::BetweenRounds);
  // Annika hit herself, so the round goes to player 2, who is credited with all 100 of her men.
  EXPECT_EQ(set.s.RoundWinner, 2);
  EXPECT_EQ(set.s.RoundsWon[2], 1);
  EXPECT_EQ(set.s.RoundKills[2], 100);
  EXPECT_FALSE(set.play.LastRound());

  // StartRound clears what belongs to one round (winner, self-hit, shots, round kills) and keeps
  // the totals of the set.
  set.play.StartRound(false);
  EXPECT_EQ(set.play.RoundNumber(), 2);
  EXPECT_EQ(set.play.Turn(), 1) << "the loser of round 1 shoots first";
  EXPECT_EQ(set.s.RoundWinner, 0);
  EXPECT_FALSE(set.s.SelfHit);
  EXPECT_EQ(set.s.ShotsFired[1], 0);
  EXPECT_EQ(set.s.RoundKills[2], 0);
  EXPECT_EQ(set.s.TotalKills[2], 100) << "kills of the set stay";
}

TEST(SetPlayTest, AnUndecidedShotPassesTheTurnAndAPlayerWithoutMenLosesWhenHisTurnComes) {
  Set set;
  set.Begin({0.2});
  ASSERT_EQ(set.play.BeginTurn(), TurnStart::Human);
  ASSERT_EQ(set.OutOfBounds(15), AfterShot::NextTurn);
  EXPECT_EQ(set.play.MenLeft(1), 85);
  EXPECT_EQ(set.play.Turn(), 2);
  // Bertil loses one man a shot, Annika fifteen: her sixth shot more leaves her none.
  for (int shot = 0; shot < 13; ++shot) {
    ASSERT_EQ(set.play.BeginTurn(), TurnStart::Human) << shot;
    ASSERT_EQ(set.OutOfBounds(set.play.Turn() == 2 ? 1 : 15), AfterShot::NextTurn) << shot;
  }
  EXPECT_EQ(set.play.MenLeft(1), 0);
  EXPECT_EQ(set.play.MenLeft(2), 93);
  EXPECT_EQ(set.play.Turn(), 1);
  // BeginTurn itself names the winner and ends the round here, with no shot fired. EndRound is
  // still called afterwards, just as after a hit.
  EXPECT_EQ(set.play.BeginTurn(), TurnStart::NoMen);
  EXPECT_EQ(set.play.phase(), Phase::BetweenRounds);
  EXPECT_EQ(set.s.RoundWinner, 2);
  set.play.EndRound();
  EXPECT_EQ(set.s.RoundsWon[2], 1);
}

TEST(SetPlayTest, QuittingAsksOnlyFromRoundTwoUntilBeforeTheLast) {
  Set set("Bertil", 4);
  set.Begin({0.2});
  std::vector<bool> asks;
  for (int round = 1; round <= 4; ++round) {
    // Begin has already started round 1, so only the later rounds are started here.
    if (round > 1) set.play.StartRound(false);
    asks.push_back(set.play.QuitNeedsConfirmation());
    set.play.BeginTurn();
    // A self-hit ends the round whoever has the turn, so the loop need not know who shoots.
    set.SelfHit();
    set.play.EndRound();
  }
  EXPECT_EQ(asks, (std::vector<bool>{false, true, true, false}));
  EXPECT_TRUE(set.play.LastRound());
  set.play.EndSet();
  EXPECT_EQ(set.play.phase(), Phase::SetOver);
  EXPECT_TRUE(set.s.SetCompleted);
  set.play.Quit();
  EXPECT_EQ(set.play.phase(), Phase::Leaving);
  EXPECT_TRUE(set.s.SetCompleted) << "leaving a finished set keeps it finished";
  // Quit and Abandon both end in Leaving and differ in SetCompleted: Quit keeps it as it was,
  // while Abandon takes it back.
  set.play.Abandon();
  EXPECT_EQ(set.play.phase(), Phase::Leaving);
  EXPECT_FALSE(set.s.SetCompleted) << "an abandoned set does not count, even once it was over";
}

TEST(SetPlayTest, TheHazardsWaitTwelveQuietSecondsFromTheStartOfAHumanTurn) {
  Set set;
  set.Begin({0.2});
  EXPECT_FALSE(set.play.IdleLongEnough()) << "no activity yet";
  set.play.BeginTurn();
  // One millisecond short of twelve seconds; the next step lands exactly on the limit, which
  // already counts as long enough.
  set.clock.now = set.clock.now.addMSecs(11999);
  EXPECT_FALSE(set.play.IdleLongEnough());
  set.clock.now = set.clock.now.addMSecs(1);
  EXPECT_TRUE(set.play.IdleLongEnough());
  // Touch starts the wait again from the present time.
  set.play.Touch();
  EXPECT_FALSE(set.play.IdleLongEnough());
}

TEST(SetPlayTest, HazardsBeginOnlyInAQuietHumanTurnAndOneAtATime) {
  Set set(kComputerName);
  // Gives one and the same colour for every point, since this test is about when a meteor may
  // begin and not about what it falls over.
  const game::FieldColourReader black = [](int, int) { return game::Rgb{}; };
  set.Begin();
  set.play.BeginTurn();
  set.clock.now = set.clock.now.addSecs(12);
  set.random.values = {0.0};  // a hit on either tick
  ASSERT_TRUE(set.play.MeteorTick(black));
  EXPECT_EQ(set.play.phase(), Phase::MeteorFalling);
  // The count of draws is kept because a refused tick that still drew would shift every later
  // random result of the game.
  const int draws = set.random.draws;
  EXPECT_FALSE(set.play.MeteorTick(black)) << "no second meteor while one is drawn";
  EXPECT_FALSE(set.play.LightningTick(true));
  EXPECT_EQ(set.random.draws, draws) << "refused ticks draw nothing";
  set.play.EndMeteor();
  EXPECT_EQ(set.play.phase(), Phase::AwaitingHuman);
  // The clock has not moved since the meteor, so its end does not restart the quiet time:
  // lightning may follow at once.
  set.random.values = {0.0};
  ASSERT_TRUE(set.play.LightningTick(true));
  EXPECT_EQ(set.play.phase(), Phase::LightningStrike);
  set.play.EndLightning();

  // The computer's turn: nothing, however quiet.
  set.play.Fire(999, 85);
  // The lowest draw costs the human a single man, which leaves the round undecided and passes the
  // turn to the computer.
  set.random.values = {0.0};
  ASSERT_EQ(set.play.Resolve(), AfterShot::NextTurn);
  ASSERT_EQ(set.play.BeginTurn(), TurnStart::Computer);
  // Far beyond the twelve seconds, so only the computer's turn can be the reason for the refusals.
  set.clock.now = set.clock.now.addSecs(60);
  const int before = set.random.draws;
  EXPECT_FALSE(set.play.MeteorTick(black));
  EXPECT_FALSE(set.play.LightningTick(true));
  EXPECT_EQ(set.random.draws, before);
}

// The computer learns from where its own shell really came down.
TEST(SetPlayTest, AfterAComputerShotItsMemoryHoldsThatShellsLandingColumn) {
  Set set(kComputerName);
  set.random.values = {0.2};
  set.play.StartSet();
  set.play.StartRound(true);
  ASSERT_EQ(set.play.BeginTurn(), TurnStart::Human);
  ASSERT_EQ(set.OutOfBounds(1), AfterShot::NextTurn);
  ASSERT_EQ(set.play.BeginTurn(), TurnStart::Computer);
  EXPECT_EQ(set.play.phase(), Phase::ComputerThinking);

  const AimResult aim = set.play.ComputerDecision({300, 100, 999}, {75, 10, 90});
  // The flight is worked out here a second time, from a point 8 above the computer's piece and
  // with the same wind and terrain, so that the expected column does not come from Fire itself.
  const std::vector<game::FieldPoint> flight =
      game::FlyShell({set.play.Field().PieceX[2], static_cast<std::int16_t>(set.play.Field().PieceY[2] + 8)},
                     aim.speed, aim.angle, 2, set.play.Wind(), set.play.Field().terrain);
  ASSERT_FALSE(flight.empty());
  const int landing = flight.back().x;
  ASSERT_NE(landing, set.play.ComputerMemory().LastImpact()) << "the memory must change for this to show";

  set.play.Fire(aim.speed, aim.angle);
  // The memory changes in Fire, before Resolve has run.
  EXPECT_EQ(set.play.ComputerMemory().LastImpact(), landing);

  // A human's shell in between is not the computer's to learn from; its next one is.
  ASSERT_EQ(set.play.Resolve(), AfterShot::NextTurn);
  ASSERT_EQ(set.play.BeginTurn(), TurnStart::Human);
  const game::Shot human = set.play.Fire(999, 85);
  // If both shells came down in the same column, the next check could not tell whose landing is
  // remembered.
  ASSERT_NE(human.impact.x, landing);
  EXPECT_EQ(set.play.ComputerMemory().LastImpact(), landing) << "the human's shot was remembered";
  set.random.values.push_front(0.01);
  ASSERT_EQ(set.play.Resolve(), AfterShot::NextTurn);
  ASSERT_EQ(set.play.BeginTurn(), TurnStart::Computer);
  // Fired without asking ComputerDecision first: the shot alone is enough to update the memory.
  const game::Shot second = set.play.Fire(500, 60);
  EXPECT_EQ(set.play.ComputerMemory().LastImpact(), second.impact.x);
}

}  // namespace
