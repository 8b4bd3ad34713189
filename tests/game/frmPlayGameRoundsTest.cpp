/*
 * Plays rounds through the game window with scripted random draws and checks turn order, the
 * counting of rounds and wins, desertion and the computer's turn. Where a test needs particular
 * draws or names for the start, it sets them before the window opens, because opening already uses
 * them. From there the tests wait until the human may act, fire through a fixture helper and wait
 * again, so that a shot has run its course before the window, the session or the recorded messages
 * are read.
 */
#include "game/PlayGameProbe.h"
#include "GameWindowFixture.h"

namespace {

TEST_F(GameWindowTest, AgainstTheComputerTheHumanAlwaysShootsFirstInRoundOne) {
  basVarnholt::session().PlayerNames[2] = "Computer";
  // The draw can otherwise decide who starts, so a low and a high value must both give the human
  // the first turn.
  for (double draw : {0.1, 0.9}) {
    fakes.random.values = {draw};
    Open();
    EXPECT_EQ(game_->Turn(), 1);
    EXPECT_TRUE(WaitForHuman());
    EXPECT_EQ(ui.frame[2]->title(), "Computer (Skill level: Fair)");
    game_->close();
    ProcessEvents();
  }
}

TEST_F(GameWindowTest, AWholeSetCountsItsRoundsThenEndsAndSavesTheOptions) {
  Open();
  QStringList rounds;
  for (int round = 1; round <= 5; ++round) {
    // The round number alone is not enough: the next self-hit must wait until the human can act in
    // the new round.
    ASSERT_TRUE(WaitFor([&] { return game_->RoundNumber() == round && HumanReady(); })) << round;
    rounds << ui.labelRoundNumber->text();
    SelfHit();
  }
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
  EXPECT_EQ(rounds, QStringList({"Round 1 of 5", "Round 2 of 5", "Round 3 of 5", "Round 4 of 5", "Round 5 of 5"}));
  const auto& s = basVarnholt::session();
  EXPECT_TRUE(s.SetCompleted);
  // Each self-hit ends its round with a win for one side, so five rounds give five wins whoever
  // fired.
  EXPECT_EQ(s.RoundsWon[1] + s.RoundsWon[2], 5);
  EXPECT_TRUE(fakes.prompter.messages.isEmpty()) << "a finished set asks nothing when the speed stayed";
  EXPECT_EQ(Settings::Read("SoundSetting"), "1");
  EXPECT_EQ(Settings::Read("WindSetting"), "0");
}

TEST_F(GameWindowTest, APlayerWithoutMenLosesTheRoundWhenHisTurnComes) {
  fakes.random.values = {0.2};  // player 1 starts
  Open();
  ASSERT_TRUE(WaitForHuman());
  // Every desertion from now on takes 15 men; 7 shots empty a position.
  for (int i = 0; i < 40; ++i) fakes.random.values.push_back(0.99999);
  // Fourteen alternating shots are seven for each player: six desertions of 15 leave 10 of the 100
  // men, and the seventh takes the rest. The turn then returns to player 1, who has nobody left,
  // so the round ends without a fifteenth shot.
  for (int shot = 0; shot < 14; ++shot) {
    ASSERT_TRUE(WaitForHuman());
    ASSERT_EQ(game_->Turn(), 1 + shot % 2);
    OutOfBounds();
  }
  ASSERT_TRUE(WaitFor([this] { return game_->RoundNumber() == 2; }));
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& m = fakes.prompter.messages[0].request;
  EXPECT_EQ(m.title, "Annika loses this round!");
  EXPECT_EQ(m.text, "Annika-\n\nYou can't shoot because you have no men left!");
  EXPECT_EQ(m.icon, PromptIcon::Critical);
  EXPECT_EQ(basVarnholt::session().RoundsWon[2], 1);
  EXPECT_EQ(basVarnholt::session().ShotsFired[1], 0) << "round 2 has begun afresh";
}

TEST_F(GameWindowTest, AnUndecidedShotCostsTheShooterDesertersAndPassesTheTurn) {
  fakes.random.values = {0.2};
  Open();
  ASSERT_TRUE(WaitForHuman());
  // Replaced only after opening, since the 0.2 was there to pick the starting player.
  fakes.random.values = {0.0};  // one man deserts
  OutOfBounds();
  ASSERT_TRUE(WaitForHuman());
  EXPECT_EQ(game_->Turn(), 2);
  EXPECT_EQ(game_->MenLeft(1), 99);
  EXPECT_EQ(ui.labelMenLeft[1]->text(), "Men Left: 99");
  EXPECT_EQ(basVarnholt::session().ShotsFired[1], 1);
  EXPECT_FALSE(ui.scrollSpeed[1]->isEnabled());
  EXPECT_TRUE(ui.scrollSpeed[2]->isEnabled());
  EXPECT_TRUE(fakes.sound.played.contains("outofbounds")) << fakes.sound.played.join(",").toStdString();
  EXPECT_TRUE(fakes.sound.played.contains("shot"));
}

TEST_F(GameWindowTest, TheComputersTurnKeepsEveryControlAndHazardOff) {
  basVarnholt::session().PlayerNames[2] = "Computer";
  fakes.clock.secondMs = 400;  // long enough to look at the computer's turn
  Open();
  ASSERT_TRUE(WaitForHuman());
  EXPECT_TRUE(ui.timerMeteors->isActive());
  OutOfBounds();
  ASSERT_TRUE(WaitFor([this] { return game_->Turn() == 2; }));
  EXPECT_FALSE(ui.cmdShoot->isEnabled());
  EXPECT_FALSE(ui.cmdQuit->isEnabled());
  EXPECT_FALSE(ui.chkWind->isEnabled());
  EXPECT_FALSE(ui.timerMeteors->isActive());
  EXPECT_FALSE(ui.timerLightning->isActive());
  // Even a tick that came now, however quiet the players, would start nothing.
  fakes.clock.now = fakes.clock.now.addSecs(60);
  // The handlers are called directly, and an unchanged count of draws shows that they leave
  // nothing to chance during this turn.
  const int draws = fakes.random.draws;
  game_->timerMeteors_Timer();
  game_->timerLightning_Timer();
  EXPECT_EQ(fakes.random.draws, draws);
  EXPECT_TRUE(game_->isEnabled());
  // The computer fires by itself; then the human's turn brings the timers back.
  ASSERT_TRUE(WaitFor([this] { return basVarnholt::session().ShotsFired[2] == 1 || game_->RoundNumber() > 1; }));
  ASSERT_TRUE(WaitForHuman());
  EXPECT_TRUE(ui.timerMeteors->isActive());
  EXPECT_TRUE(ui.timerLightning->isActive());
}

}  // namespace
