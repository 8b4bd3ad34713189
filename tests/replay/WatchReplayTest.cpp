// A set played in the game window and then watched from its replay in the same window: the
// field shows the same pixels whenever a player is to move, nothing changes the standings, and
// closing goes back to the Replays window.

#include <gtest/gtest.h>

#include <QFile>
#include <QPointer>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include "common/Random.h"
#include "common/StringTable.h"
#include "game/GameWindowFixture.h"
#include "game/ReplayStore.h"
#include "game/ReplayWatch.h"
#include "game/SetReplay.h"
#include "game/frmReplays.h"
#include "manual/ManualProbe.h"
#include "manual/frmManual.h"
#include "roster/frmGetPlayers.h"
#include "roster/RosterFixture.h"

namespace {

using basVarnholt::session;

// What a player sees when it is their move. The live set yields one list of these, and the replay
// is checked against it entry by entry.
struct Moment {
  int round = 0, shots = 0;
  QImage field;
};

// Runs the game window on real pseudo-random numbers instead of the scripted fake. The generator
// starts from a constant seed in a new fixture object for each test, so PlaySet begins from the
// same sequence each time.
class WatchReplayTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    Services services = fakes.AsServices();
    // The services keep a pointer to a member of this fixture, which is why TearDown has to swap
    // them out again.
    services.random = &random_;
    SetServices(services);
    WritePlayers({Rec("Annika", 1, 0, 10, 2), Rec("Bertil", 3, 2, 40, 1)});
    for (const char* key : {"MeteorsSetting", "LightningSetting"}) Settings::Write(key, "0");
    Settings::Write("WindSetting", "1");
    Settings::Write("TrajectorySetting", "1");
  }
  void TearDown() override {
    // The plain fakes go back in before the base class tears down, so nothing is left pointing at
    // random_ once the fixture is gone.
    SetServices(fakes.AsServices());
    GameWindowTest::TearDown();
  }

  // Reads through game_ and ui, so both must refer to the window being observed. The replay test
  // points them at the replay's window before it calls this.
  Moment Now() const {
    const game::SetPlay& play = game_->Play();
    // The shots of both seats are added together, so the number moves on whichever player fired.
    return {play.RoundNumber(), session().ShotsFired[1] + session().ShotsFired[2], ui.picGameField->Shown()};
  }

  // Annika and Bertil play a whole set of five rounds with a few shots of their own.
  std::vector<Moment> PlaySet() {
    std::vector<Moment> seen;
    // The pointer turns null when the window is destroyed, and that is how the loop below notices
    // the end of the set.
    QPointer<frmPlayGame> game = Open();
    const int shots[][2] = {{640, 48}, {520, 61}, {300, 90}, {710, 35}, {455, 70}, {999, 85}, {600, 52}};
    // The limit of 400 moves keeps a set that does not end from hanging the test. The seven shots
    // repeat in turn, so move 7 fires 640, 48 again.
    for (int n = 0; n < 400 && game; ++n) {
      // A vanished window also ends the wait, otherwise the last pass would sit until the
      // time-out. The second test of game then leaves the loop before Now() could read a dead
      // window.
      if (!WaitFor([&] { return !game || HumanReady(); }) || !game) break;
      // Taken before the shot, so the field is the one the player was looking at when about to
      // move.
      seen.push_back(Now());
      Fire(shots[n % 7][0], shots[n % 7][1]);
    }
    EXPECT_TRUE(game.isNull()) << "the set came to its end";
    return seen;
  }

  MersenneRandom random_{20261219};
};

TEST_F(WatchReplayTest, TheReplayShowsTheSameFieldAtEveryMoveAndChangesNoStandings) {
  const std::vector<Moment> live = PlaySet();
  ASSERT_GE(live.size(), 5u);
  // The bytes as the finished set left them; watching must end with exactly the same ones.
  const QByteArray standings = FileBytes("Varnholt.Data");
  ASSERT_TRUE(WaitFor([] { return WindowRegistry::Find("frmGetPlayers") != nullptr; }));

  // The Player List leads to the Replays window, which lists the set.
  auto* list = qobject_cast<frmGetPlayers*>(WindowRegistry::Find("frmGetPlayers"));
  ASSERT_NE(list, nullptr);
  list->cmdReplays_Click();
  ProcessEvents();
  auto* replays = qobject_cast<frmReplays*>(WindowRegistry::Find("frmReplays"));
  ASSERT_NE(replays, nullptr);
  ASSERT_EQ(replays->Entries().size(), 1u);
  EXPECT_EQ(replays->grid->item(0, 1)->text(), "Annika - Bertil");
  EXPECT_EQ(replays->grid->item(0, 2)->text(), "5 of 5");

  replays->cmdWatch_Click();
  // Paused before the set begins, so that every move waits to be looked at.
  game_ = qobject_cast<frmPlayGame*>(WindowRegistry::Find("frmPlayGame"));
  ASSERT_NE(game_, nullptr);
  // The probe is built anew because ui still refers to the controls of the window the set was
  // played in.
  ui = PlayGameProbe(game_);
  auto* pause = game_->findChild<ZorButton*>("cmdPause");
  auto* next = game_->findChild<ZorButton*>("cmdNextShot");
  ASSERT_TRUE(pause && next);
  EXPECT_TRUE(game_->windowTitle().contains("Replay"));
  pause->Click();

  QPointer<frmPlayGame> watched = game_;
  std::size_t at = 0;
  // No real move has -1 shots, so the first one, with nothing fired yet, already counts as new.
  int lastShots = -1, lastRound = 0;
  for (int n = 0; n < 400 && watched; ++n) {
    // After Next Shot the window may still be in the old waiting state for a while. Asking for a
    // changed shot count or a changed round keeps one move from being compared twice, and the
    // round also tells apart two moves with equal counts.
    const bool moving = WaitFor([&] {
      if (!watched) return true;
      const game::SetPlay& play = watched->Play();
      const int shots = session().ShotsFired[1] + session().ShotsFired[2];
      return play.phase() == game::Phase::AwaitingHuman && !watched->Animating() &&
             (shots != lastShots || play.RoundNumber() != lastRound);
    });
    if (!moving || !watched) break;
    const Moment m = Now();
    // Has to stop the test here, since the next lines index live with this number.
    ASSERT_LT(at, live.size()) << "the replay goes on past the set";
    EXPECT_EQ(m.round, live[at].round) << "move " << at;
    EXPECT_EQ(m.shots, live[at].shots) << "move " << at;
    EXPECT_TRUE(m.field == live[at].field) << "the field differs at move " << at << " (round " << m.round << ")";
    EXPECT_FALSE(ui.cmdShoot->isEnabled()) << "no shooting in a replay";
    EXPECT_FALSE(ui.scrollSpeed[static_cast<std::size_t>(game_->Turn())]->isEnabled());
    // Remembered before the click, so that the next wait looks for something different from this
    // move.
    lastShots = m.shots;
    lastRound = m.round;
    ++at;
    next->Click();
  }
  // The loop also ends on a time-out or when the window closes early; a replay that stopped short
  // shows up here as a smaller count.
  EXPECT_EQ(at, live.size()) << "every move of the set was shown";
  for (const RecordedMessage& m : fakes.prompter.messages)
    EXPECT_FALSE(m.request.text.contains("does not agree")) << m.request.text.toStdString();
  ASSERT_TRUE(WaitFor([] { return WindowRegistry::Find("frmReplays") != nullptr; })) << "back to the Replays window";
  EXPECT_EQ(FileBytes("Varnholt.Data"), standings) << "watching updates no standings";
  EXPECT_EQ(session().PlayerNames[1], "Annika");
  EXPECT_FALSE(session().Watching);
}

// Next Round hurries through the rest of the round at the fastest speed, then gives the
// viewer's speed back; Pause says what pressing it again does.
TEST_F(WatchReplayTest, NextRoundHurriesToTheNextRoundAndPauseTogglesItsCaption) {
  PlaySet();
  ASSERT_TRUE(WaitFor([] { return WindowRegistry::Find("frmGetPlayers") != nullptr; }));
  // Written before the replay is opened, so that 40 is the viewer's speed that must come back
  // after hurrying.
  Settings::Write("GameSpeed", "40");
  WindowRegistry::CloseAll();
  ProcessEvents();
  auto* replays = qobject_cast<frmReplays*>(WindowRegistry::Show("frmReplays"));
  ASSERT_NE(replays, nullptr);
  replays->cmdWatch_Click();
  QPointer<frmPlayGame> watched = qobject_cast<frmPlayGame*>(WindowRegistry::Find("frmPlayGame"));
  ASSERT_TRUE(watched);
  auto* pause = watched->findChild<ZorButton*>("cmdPause");
  pause->Click();
  EXPECT_EQ(pause->Caption(), "&Play");
  // Next Round is pressed while the paused replay waits at a move, so the captions and speeds
  // below start from a known state.
  ASSERT_TRUE(WaitFor([&] { return watched && watched->Play().phase() == game::Phase::AwaitingHuman; }));
  watched->findChild<ZorButton*>("cmdNextRound")->Click();
  EXPECT_EQ(pause->Caption(), "&Pause") << "hurrying plays on";
  EXPECT_EQ(session().GameSpeed, 99);
  // The window is checked first in the condition, because the replay could close while the test is
  // still waiting.
  ASSERT_TRUE(WaitFor([&] { return watched && watched->RoundNumber() == 2; }, 20000));
  EXPECT_EQ(session().GameSpeed, 40) << "the viewer's speed again";
}

// F1 and Help open the manual over the window on the topic about watching sets again.
TEST_F(WatchReplayTest, HelpOpensTheTopicOnWatchingSetsAgain) {
  auto* replays = qobject_cast<frmReplays*>(WindowRegistry::Show("frmReplays"));
  ASSERT_NE(replays, nullptr);
  ProcessEvents();
  for (const bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "F1" : "Help button");
    if (byKey) {
      // The key goes to the grid, not to the window itself, so this also shows that F1 gets
      // through from the list.
      QTest::keyClick(replays->grid, Qt::Key_F1);
    } else {
      replays->findChild<ZorButton*>("cmdHelp")->Click();
    }
    ProcessEvents();
    auto* manual = WindowRegistry::Find<frmManual>("frmManual");
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_EQ(ManualProbe(manual).labelHelpTopic->text(), "Watching Sets Again");
    EXPECT_EQ(ManualProbe(manual).txtManual->toPlainText(), LoadResString(1600));
    QTest::keyClick(ManualProbe(manual).txtManual, Qt::Key_Escape);
    ProcessEvents();
    // The manual must be gone before the second pass, or the Help button would seem to work with
    // the window F1 had opened.
    ASSERT_EQ(WindowRegistry::Find("frmManual"), nullptr);
  }
}

// A set left in its first round is kept as well, marked as left, and still checks out.
TEST_F(WatchReplayTest, ASetLeftEarlyIsKeptAndMarked) {
  QPointer<frmPlayGame> game = Open();
  ASSERT_TRUE(WaitForHuman());
  Fire(640, 48);
  ASSERT_TRUE(WaitForHuman());
  game->cmdQuit_Click();
  ASSERT_TRUE(WaitFor([&] { return game.isNull(); }));
  const std::vector<replay::ReplayEntry> kept = replay::ListReplays(replay::ReplayFolder());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_FALSE(kept[0].completed);
  EXPECT_TRUE(kept[0].winner.isEmpty());
  // The round that was broken off counts, so a set left during its first round lists 1 and not 0.
  EXPECT_EQ(kept[0].rounds, 1);
  // Agreement and completion are separate answers: an unfinished set can agree with its recording
  // and still be reported as not completed.
  const replay::ReplayOutcome out = replay::Verify(FileBytes(kept[0].path).toStdString());
  EXPECT_EQ(out.status, replay::ReplayOutcome::Agree) << out.message;
  EXPECT_FALSE(out.completed);
}

// An edited replay is refused before anything is shown, with the file and the place named.
TEST_F(WatchReplayTest, AReplayThatDisagreesIsRefusedWithItsPlace) {
  PlaySet();
  ASSERT_TRUE(WaitFor([] { return WindowRegistry::Find("frmGetPlayers") != nullptr; }));
  const std::vector<replay::ReplayEntry> kept = replay::ListReplays(replay::ReplayFolder());
  ASSERT_EQ(kept.size(), 1u);
  QByteArray bytes = FileBytes(kept[0].path);
  // 640 is the speed of the first shot PlaySet fires, so the first match lies in round 1, as the
  // message is expected to say.
  const qsizetype at = bytes.indexOf("\"speed\":640");
  ASSERT_GE(at, 0);
  // Both texts are 11 characters long, so the rest of the file keeps its place and the speed is
  // the one thing that changes.
  bytes.replace(at, 11, "\"speed\":700");
  QFile out(kept[0].path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  out.write(bytes);
  // Closing writes out what is still buffered; the Replays window reads the file from disk
  // afterwards.
  out.close();

  WindowRegistry::CloseAll();
  ProcessEvents();
  auto* replays = qobject_cast<frmReplays*>(WindowRegistry::Show("frmReplays"));
  ASSERT_NE(replays, nullptr);
  // Earlier messages are dropped so that the count of one below belongs to the refusal.
  fakes.prompter.messages.clear();
  replays->cmdWatch_Click();
  ProcessEvents();
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const QString text = fakes.prompter.messages[0].request.text;
  EXPECT_TRUE(text.contains(kept[0].path)) << text.toStdString();
  EXPECT_TRUE(text.contains("round 1, shot ")) << text.toStdString();
  EXPECT_TRUE(text.contains("differs")) << text.toStdString();
  EXPECT_EQ(WindowRegistry::Find("frmPlayGame"), nullptr) << "nothing is shown as if it were the set";
}

}  // namespace
