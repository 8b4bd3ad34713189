/*
 * Checks how the game window hands over to other windows and how it leaves: the round and set
 * summaries, the fade, the close box and the return to the player list. The other windows are
 * found by name through WindowRegistry, where a test registers a plain label if nothing is
 * registered and withdraws it afterwards. A finished round shows the summary and goes on only when
 * that closes; after the last round a second summary follows, then the quit sequence. Quitting
 * saves the options, whereas closing the window directly does not.
 */
#include <QLabel>

#include "game/PlayGameProbe.h"
#include "GameWindowFixture.h"

namespace {

// The round summary belongs to another window; when the program has none, a stand-in plays
// its part so the game's side of the contract can be seen.
class SummaryStandIn {
 public:
  // Registers a label only if the name is still free, and remembers that in mine_, so that the
  // destructor never removes a registration that this object did not make.
  SummaryStandIn() : mine_(!WindowRegistry::IsRegistered("frmSummary")) {
    if (mine_) WindowRegistry::Register("frmSummary", [] { return new QLabel("summary"); });
  }
  ~SummaryStandIn() {
    if (mine_) WindowRegistry::Register("frmSummary", nullptr);
  }

 private:
  bool mine_;
};

TEST_F(GameWindowTest, TheRoundWaitsForTheSummaryToClose) {
  SummaryStandIn standIn;
  Open();
  ASSERT_TRUE(WaitForHuman());
  // Read before the hit, because SelfHit makes the player whose turn it is lose the round. The
  // opponent is 3 - loser: 2 for player 1, and 1 for player 2.
  const int loser = game_->Turn();
  SelfHit();
  QWidget* summary = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (summary = WindowRegistry::Find("frmSummary")) && summary->isVisible(); }, 5000));
  EXPECT_EQ(summary->windowModality(), Qt::WindowModal);
  EXPECT_EQ(summary->window()->parentWidget(), game_);
  const auto& s = basVarnholt::session();
  EXPECT_EQ(s.RoundWinner, 3 - loser);
  EXPECT_TRUE(s.SelfHit);
  EXPECT_FALSE(s.SetCompleted);
  EXPECT_EQ(s.RoundsWon[3 - loser], 1);
  // Lets events run for a moment, so that a game that failed to wait would have had time to reach
  // round 2.
  QTest::qWait(50);
  EXPECT_EQ(game_->RoundNumber(), 1) << "the next round waits";
  summary->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return game_->RoundNumber() == 2; }, 5000));
}

TEST_F(GameWindowTest, TheLastRoundEndsInTheSetSummaryThenTheQuitSequence) {
  SummaryStandIn standIn;
  // With a single round, the first hit also ends the set.
  basVarnholt::session().NumRounds = 1;
  Open();
  ASSERT_TRUE(WaitForHuman());
  SelfHit();
  QWidget* summary = nullptr;
  // Looks the window up afresh on each call, since the summary of the set need not be the same
  // object as that of the round.
  const auto visibleSummary = [&] { return (summary = WindowRegistry::Find("frmSummary")) && summary->isVisible(); };
  ASSERT_TRUE(QTest::qWaitFor(visibleSummary, 5000));
  EXPECT_FALSE(basVarnholt::session().SetCompleted) << "first the round's summary";
  summary->close();
  // Visibility alone could not tell the two summaries apart; SetCompleted marks the second one.
  ASSERT_TRUE(QTest::qWaitFor([&] { return basVarnholt::session().SetCompleted && visibleSummary(); }, 5000));
  EXPECT_FALSE(Gone());
  summary->close();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Gone(); }, 5000));
  EXPECT_EQ(Settings::Read("MeteorsSetting"), "1");
}

TEST_F(GameWindowTest, LeavingWithFadingOnTakesTwentySixSteps) {
  // Translucency and the stored fade setting are both put in place before Open, so that leaving is
  // done with a fade.
  fakes.screen.translucency = true;
  Settings::Write("FadeStatus", "True");
  Open();
  ASSERT_TRUE(WaitForHuman());
  int steps = 0;
  // Connected only once the window is open and a human has the turn, so the count holds just the
  // steps of leaving.
  for (Fader* fader : game_->findChildren<Fader*>())
    QObject::connect(fader, &Fader::stepped, [&steps](int) { ++steps; });
  ui.cmdQuit->Click();
  EXPECT_TRUE(basVarnholt::session().FadeEnabled);
  EXPECT_FALSE(Gone()) << "the window fades before it goes";
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
  EXPECT_EQ(steps, 26);
}

TEST_F(GameWindowTest, AClosingProgramTakesTheGameWindowWithoutQuestions) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  game_->close();
  ProcessEvents();
  EXPECT_TRUE(Gone());
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
  EXPECT_TRUE(Settings::Read("SoundSetting").isEmpty()) << "only Quit saves the options";
}

}  // namespace

namespace {

TEST_F(GameWindowTest, TheCloseBoxActsAsQuitOnlyWhileQuitCanBePressed) {
  Settings::Write("GameSpeed", "1");  // a slow shot, so that its flight can be caught
  Open();
  ASSERT_TRUE(WaitForHuman());
  Fire(300, 75);
  ASSERT_TRUE(game_->Animating());
  // False means that the close request is refused. It is also the result when quitting begins, so
  // the checks on Gone and on the saved settings are what tell the two cases apart.
  EXPECT_FALSE(game_->Form_QueryUnload(true)) << "refused during a shot";
  EXPECT_FALSE(Gone());
  EXPECT_TRUE(Settings::Read("SoundSetting").isEmpty());
  game_->close();
  ProcessEvents();

  Settings::Write("GameSpeed", "99");
  Open();
  ASSERT_TRUE(WaitForHuman());
  EXPECT_FALSE(game_->Form_QueryUnload(true)) << "the quit sequence closes the window itself";
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
  EXPECT_EQ(Settings::Read("SoundSetting"), "1");
}

}  // namespace

namespace {

TEST_F(GameWindowTest, QuitReturnsToThePlayerList) {
  // An already registered player list is used as it is; only a label registered here is withdrawn
  // at the end.
  const bool mine = !WindowRegistry::IsRegistered("frmGetPlayers");
  if (mine) WindowRegistry::Register("frmGetPlayers", [] { return new QLabel("players"); });
  Open();
  ASSERT_TRUE(WaitForHuman());
  ui.cmdQuit->Click();
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
  QWidget* players = WindowRegistry::Find("frmGetPlayers");
  EXPECT_TRUE(players && players->isVisible());
  // The list outlives the game window, so it is closed here, before its registration goes, and
  // does not stay open into later tests.
  WindowRegistry::Close("frmGetPlayers");
  ProcessEvents();
  if (mine) WindowRegistry::Register("frmGetPlayers", nullptr);
}

TEST_F(GameWindowTest, HazardsWaitForTwelveQuietSeconds) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  fakes.clock.now = fakes.clock.now.addSecs(11);
  EXPECT_FALSE(game_->IdleLongEnough());
  // The limit is inclusive: 11 seconds are too few, and one more makes exactly 12, which is
  // enough.
  fakes.clock.now = fakes.clock.now.addSecs(1);
  EXPECT_TRUE(game_->IdleLongEnough());
  ui.scrollAngle[static_cast<std::size_t>(game_->Turn())]->setValue(60);
  EXPECT_FALSE(game_->IdleLongEnough()) << "any slider change counts as activity";
}

}  // namespace
