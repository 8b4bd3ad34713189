// A whole set played through the real windows as a player plays it: the Player List opens
// from start-up, two players (or one and the computer) are chosen in the grid, every round
// is fought with the sliders and the Shoot button, every summary is confirmed with O&kay, and
// the Player List comes back over a player file that holds the set's result.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QPointer>
#include <QRadioButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "game/PlayGameProbe.h"
#include "button/ZorButton.h"
#include "game/frmGetSkillLevel.h"
#include "game/frmPlayGame.h"
#include "results/SetPoints.h"
#include "results/Standings.h"
#include "roster/PlayerListProbe.h"
#include "roster/RosterFixture.h"
#include "roster/frmGetPlayers.h"
#include "shell/Settings.h"
#include "shell/frmNewUser.h"
#include "shell/frmTitlePage.h"
#include "shell/basVarnholt.h"
#include "shell/FirstWindowsProbe.h"

namespace {

using basVarnholt::session;

// Generous: a loaded machine under the sanitizers may be slow, and nothing here waits on
// wall-clock pacing except the game's one-second pauses, which the fixture shortens.
constexpr int kPatience = 20000;

// In standings order, as the program keeps the file. Bjorn's reserved byte must survive.
const std::vector<PlayerRecord> kLobby = {Rec("Ace", 4, 3, 45, 1), Rec("Dora", 2, 1, 30, 2),
                                          Rec("Bjorn", 0, 0, 0, 0, 7), Rec("Cleo"), Rec("Eve")};

template <typename T>
T* Child(QWidget* w, const char* name) {
  T* child = w ? w->findChild<T*>(QLatin1String(name)) : nullptr;
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// A click on one part of a slider: an arrow (one step) or the track beside the handle (a page).
void ClickSlider(QScrollBar* slider, QStyle::SubControl part) {
  QStyleOptionSlider option;
  option.initFrom(slider);
  option.orientation = slider->orientation();
  option.minimum = slider->minimum();
  option.maximum = slider->maximum();
  option.sliderPosition = slider->sliderPosition();
  option.sliderValue = slider->value();
  option.singleStep = slider->singleStep();
  option.pageStep = slider->pageStep();
  option.subControls = QStyle::SC_All;
  const QRect r = slider->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, slider);
  QTest::mouseClick(slider, Qt::LeftButton, {}, r.center());
}

// Aims as a player does: Home or End for the nearer end, then clicks in the track for whole
// pages and on the arrows for the rest. Gives up after as many clicks as the slider has
// values, so a slider that does not move fails the caller's check instead of hanging.
void AimSlider(QScrollBar* slider, int target) {
  const bool fromTop = slider->maximum() - target < target - slider->minimum();
  QTest::keyClick(slider, fromTop ? Qt::Key_End : Qt::Key_Home);
  const int page = slider->pageStep();
  for (int n = 0; n < slider->maximum(); ++n) {
    const int gap = target - slider->value();
    if (gap == 0) break;
    const bool up = gap > 0;
    const bool wholePage = std::abs(gap) >= page;
    ClickSlider(slider, wholePage ? (up ? QStyle::SC_ScrollBarAddPage : QStyle::SC_ScrollBarSubPage)
                                  : (up ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarSubLine));
  }
}

int RowOf(QTableWidget* grid, const QString& name) {
  for (int r = 0; r < grid->rowCount(); ++r)
    if (grid->item(r, 0)->text() == name) return r;
  return -1;
}

void DoubleClickPlayer(frmGetPlayers* list, const QString& name) {
  const int row = RowOf(PlayerListProbe(list).grid, name);
  ASSERT_GE(row, 0) << name.toStdString();
  QTableWidgetItem* item = PlayerListProbe(list).grid->item(row, 0);
  PlayerListProbe(list).grid->scrollToItem(item);
  const QPoint at = PlayerListProbe(list).grid->visualItemRect(item).center();
  QTest::mouseClick(PlayerListProbe(list).grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(PlayerListProbe(list).grid->viewport(), Qt::LeftButton, {}, at);
}

QStringList GridColumn(QTableWidget* grid, int column) {
  QStringList cells;
  for (int r = 0; r < grid->rowCount(); ++r) cells << grid->item(r, column)->text();
  return cells;
}

// What one summary window showed.
struct SummaryFigures {
  QString caption, heading, remarkFrame;
  PerPlayer<QString> names;
  PerPlayer<int> roundsWon, kills, totalKills;
};

class WholeSet : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    fakes.clock.secondMs = 100;
    Settings::Write("NumRounds", "1");
    Settings::Write("GameSpeed", "99");
    WritePlayers(kLobby);
  }
  void TearDown() override {
    fakes.clock.secondMs = 1000;
    RosterTest::TearDown();
    lock_.reset();
  }

  // Start-up as the program does it: the title page, Continue, the overview a new user gets,
  // Continue, and the Player List.
  frmGetPlayers* StartProgram() {
    lock_ = basVarnholt::Main();
    EXPECT_NE(lock_, nullptr);
    auto* title = WindowRegistry::Find<frmTitlePage>("frmTitlePage");
    EXPECT_TRUE(title && title->isVisible()) << "the title page comes first";
    if (!title) return nullptr;
    QTest::mouseClick(TitlePageProbe(title).cmdContinue, Qt::LeftButton);
    auto* overview = WindowRegistry::Find<frmNewUser>("frmNewUser");
    EXPECT_TRUE(overview && overview->isVisible()) << "a new user sees the overview";
    if (overview) QTest::mouseClick(NewUserProbe(overview).cmdContinue, Qt::LeftButton);
    return WaitForPlayerList();
  }

  frmGetPlayers* WaitForPlayerList() {
    frmGetPlayers* list = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          list = WindowRegistry::Find<frmGetPlayers>("frmGetPlayers");
          return list && list->isVisible() && PlayerListProbe(list).grid->isVisible() && PlayerListProbe(list).grid->rowCount() > 0;
        },
        kPatience);
    EXPECT_TRUE(shown) << "the Player List";
    return shown ? list : nullptr;
  }

  frmPlayGame* WaitForGame() {
    frmPlayGame* game = nullptr;
    const bool shown = QTest::qWaitFor(
        [&] {
          game = WindowRegistry::Find<frmPlayGame>("frmPlayGame");
          return game && game->isVisible() && !WindowRegistry::Find("frmGetPlayers");
        },
        kPatience);
    EXPECT_TRUE(shown) << "the game window, with the Player List gone";
    return shown ? game : nullptr;
  }

  static bool HumanMayShoot(const frmPlayGame* game) {
    return Probe(game).cmdShoot->isEnabled() && !game->Animating() &&
           (session().PlayerNames[2] != QLatin1String("Computer") || game->Turn() == 1);
  }

  static QWidget* OpenSummary() {
    QWidget* summary = WindowRegistry::Find("frmSummary");
    return summary && summary->isVisible() && !summary->windowTitle().isEmpty() ? summary : nullptr;
  }

  // Waits until the human to shoot may act (true) or a summary is up (false).
  static bool WaitForShotOrSummary(QPointer<frmPlayGame> game) {
    bool human = false;
    const bool either = QTest::qWaitFor(
        [&] {
          if (OpenSummary()) return true;
          human = game && HumanMayShoot(game);
          return human;
        },
        kPatience);
    EXPECT_TRUE(either) << "neither a turn nor a summary came";
    EXPECT_FALSE(game.isNull());
    return either && human;
  }

  // Aims the current player's piece and presses Shoot, with the mouse.
  static void Shoot(frmPlayGame* game, int speed, int angle) {
    const auto t = static_cast<std::size_t>(game->Turn());
    AimSlider(Probe(game).scrollSpeed[t], speed);
    AimSlider(Probe(game).scrollAngle[t], angle);
    ASSERT_EQ(Probe(game).scrollSpeed[t]->value(), speed);
    ASSERT_EQ(Probe(game).scrollAngle[t]->value(), angle);
    const int shots = session().ShotsFired[t];
    QTest::mouseClick(Probe(game).cmdShoot, Qt::LeftButton);
    ASSERT_EQ(session().ShotsFired[t], shots + 1) << "the click on Shoot fired";
  }
  // Straight up: the shell falls back on the shooter's own piece.
  static void ShootOwnPiece(frmPlayGame* game) { Shoot(game, 300, 90); }
  // Steep and fast: the shell comes down beyond the field and the turn passes.
  static void ShootOffTheField(frmPlayGame* game) { Shoot(game, 999, 85); }

  // Reads the summary that is up, then presses its O&kay button and waits until it is gone.
  static SummaryFigures ConfirmSummary(const std::function<void()>& beforeOkay = {}) {
    SummaryFigures f;
    QWidget* w = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (w = OpenSummary()) != nullptr; }, kPatience)) << "a summary";
    if (!w) return f;
    QPointer<QWidget> summary(w);
    EXPECT_TRUE(QTest::qWaitForWindowActive(w, kPatience)) << "the summary takes the keyboard";
    f.caption = w->windowTitle();
    f.heading = Child<QLabel>(w, "label1")->text();
    f.remarkFrame = Child<QGroupBox>(w, "frame3")->title();
    for (int i = 1; i <= 2; ++i) {
      f.names[i] = Child<QGroupBox>(w, i == 1 ? "frame1" : "frame2")->title();
      const QByteArray n = QByteArray::number(i);
      f.roundsWon[i] = w->findChild<QLabel*>("labelRoundsWon" + n)->text().toInt();
      f.kills[i] = w->findChild<QLabel*>("labelKills" + n)->text().toInt();
      f.totalKills[i] = w->findChild<QLabel*>("labelTotalKills" + n)->text().toInt();
    }
    if (beforeOkay) beforeOkay();
    ZorButton* okay = Child<ZorButton>(w, "cmdOkay");
    EXPECT_EQ(okay->Caption(), "O&kay");
    QTest::mouseClick(okay, Qt::LeftButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return summary.isNull(); }, kPatience)) << "O&kay closes the summary";
    return f;
  }

  // Plays rounds until the set summary is up. `loserOf(round)` names the player who is to
  // lose the round by hitting himself; the other one sends his shells off the field.
  // Returns the figures of every round summary.
  std::vector<SummaryFigures> PlaySet(QPointer<frmPlayGame> game, const std::function<int(int)>& loserOf) {
    std::vector<SummaryFigures> rounds;
    for (int round = 1; round <= 5; ++round) {
      for (int shot = 0; shot < 30; ++shot) {
        if (!WaitForShotOrSummary(game)) break;
        EXPECT_EQ(game->RoundNumber(), round);
        EXPECT_EQ(Probe(game).labelRoundNumber->text(), QStringLiteral("Round %1 of 5").arg(round));
        if (game->Turn() == loserOf(round)) {
          ShootOwnPiece(game);
        } else {
          ShootOffTheField(game);
        }
        if (HasFatalFailure()) return rounds;
      }
      EXPECT_FALSE(session().SetCompleted) << "round " << round << " is summarised as a round";
      rounds.push_back(ConfirmSummary());
      EXPECT_EQ(rounds.back().heading, "Round Summary");
      // The keyboard comes back to the game, so the next round can be played with Enter.
      EXPECT_TRUE(QTest::qWaitFor([&] { return game && QApplication::activeWindow() == game; }, kPatience))
          << "round " << round;
    }
    return rounds;
  }

  // The file the standings update must leave for this set, from the set summary's figures.
  static std::vector<PlayerRecord> ExpectedFile(const SummaryFigures& set, std::int16_t* winner) {
    PerPlayer<std::int16_t> points;
    for (int i = 1; i <= 2; ++i)
      points[i] = Results::SetPointsFor(static_cast<std::int16_t>(set.totalKills[i]),
                                        static_cast<std::int16_t>(set.roundsWon[i]));
    *winner = Results::SetWinner(points);
    std::vector<PlayerRecord> expected = kLobby;
    Results::UpdateStandings(expected, session().PlayerNames, points, *winner);
    return expected;
  }

  static const PlayerRecord* Find(const std::vector<PlayerRecord>& records, const QString& name) {
    for (const PlayerRecord& r : records)
      if (r.PlayerName == name) return &r;
    return nullptr;
  }

  QList<RecordedMessage> MessagesTitled(const QString& title) const {
    QList<RecordedMessage> found;
    for (const RecordedMessage& m : fakes.prompter.messages)
      if (m.request.title == title) found << m;
    return found;
  }

  std::unique_ptr<QLockFile> lock_;
};

TEST_F(WholeSet, TwoPlayersPlayFiveRoundsAndTheStandingsAreRecorded) {
  fakes.random.values = {0.2};  // Bjorn, the first chosen, shoots first in round 1
  frmGetPlayers* list = StartProgram();
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(GridColumn(PlayerListProbe(list).grid, 0), QStringList({"Ace", "Dora", "Bjorn", "Cleo", "Eve"}));
  EXPECT_TRUE(PlayerListProbe(list).optRounds[1]->isChecked()) << "the stored option \"1\" is the choice \"5\"";
  EXPECT_EQ(session().NumRounds, 5);

  DoubleClickPlayer(list, "Bjorn");
  EXPECT_EQ(PlayerListProbe(list).labelPlayerName[1]->text(), "Bjorn");
  EXPECT_EQ(PlayerListProbe(list).frame[1]->title(), " Double-click to UNselect ");
  DoubleClickPlayer(list, "Cleo");

  QPointer<frmPlayGame> game = WaitForGame();
  ASSERT_FALSE(game.isNull());
  EXPECT_EQ(Probe(game).frame[1]->title(), "Bjorn");
  EXPECT_EQ(Probe(game).frame[2]->title(), "Cleo");

  // Rounds 1 and 4 go to Cleo, rounds 2, 3 and 5 to Bjorn; the loser of a round starts the next.
  const int losers[] = {0, 1, 2, 2, 1, 2};
  const std::vector<SummaryFigures> rounds = PlaySet(game, [&](int round) { return losers[round]; });
  ASSERT_EQ(rounds.size(), 5u);
  PerPlayer<int> killsSummed;
  for (int r = 1; r <= 5; ++r) {
    const SummaryFigures& f = rounds[static_cast<std::size_t>(r - 1)];
    const int winner = 3 - losers[r];
    EXPECT_EQ(f.caption, session().PlayerNames[winner] + " wins this Round!") << r;
    EXPECT_EQ(f.remarkFrame, " Hey " + session().PlayerNames[losers[r]] + ",") << "self-hit remark, round " << r;
    EXPECT_EQ(f.names[1], "Bjorn");
    EXPECT_EQ(f.names[2], "Cleo");
    EXPECT_GT(f.kills[winner], 0) << r;
    EXPECT_EQ(f.kills[losers[r]], 0) << r;
    for (int i = 1; i <= 2; ++i) killsSummed[i] += f.kills[i];
  }
  EXPECT_EQ(rounds.back().roundsWon[1], 3);
  EXPECT_EQ(rounds.back().roundsWon[2], 2);

  std::vector<PlayerRecord> expected;
  std::int16_t winner = 0;
  const SummaryFigures set = ConfirmSummary([&] {
    EXPECT_TRUE(session().SetCompleted);
    EXPECT_EQ(WindowRegistry::Find("frmGetPlayers"), nullptr) << "no Player List before the set is recorded";
    EXPECT_TRUE(fakes.sound.played.contains("set"));
  });
  EXPECT_EQ(set.heading, "Set Summary");
  EXPECT_EQ(set.remarkFrame, "");
  for (int i = 1; i <= 2; ++i) EXPECT_EQ(set.totalKills[i], killsSummed[i]) << "the set's kills are its rounds' kills";
  expected = ExpectedFile(set, &winner);
  EXPECT_EQ(winner, 1) << "3 rounds and 300 kills against 2 and 200";
  EXPECT_EQ(set.caption, "Bjorn wins this Set!");

  list = WaitForPlayerList();
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(game.isNull()) << "the game window has gone";
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == list; }, kPatience))
      << "the Player List has the keyboard";

  const QList<RecordedMessage> update = MessagesTitled("Players Update");
  ASSERT_EQ(update.size(), 1);
  EXPECT_EQ(update[0].request.text,
            "Bjorn & Cleo--\nYour overall rating and standing among other players\n"
            "have been updated and recorded in the Player List.");
  EXPECT_EQ(update[0].request.icon, PromptIcon::Information);
  EXPECT_EQ(fakes.prompter.messages.size(), 1) << "a finished set asks nothing else";

  // The record of the set, byte for byte, as the standings logic computes it from the file
  // before the set and the set summary's figures...
  EXPECT_EQ(FileBytes("Varnholt.Data").toHex().toStdString(), BytesOf(expected).toHex().toStdString());
  EXPECT_FALSE(QFile::exists(Support::ScratchFileName()));
  // ...and what that means: both played one set more, Bjorn won it, and the rankings follow
  // the new order. Cleo, with a set played and none won, rates behind the unranked Eve.
  const std::vector<PlayerRecord> onDisk = Support::ReadAllPlayers();
  ASSERT_EQ(onDisk.size(), kLobby.size());
  const PlayerRecord* bjorn = Find(onDisk, "Bjorn");
  const PlayerRecord* cleo = Find(onDisk, "Cleo");
  ASSERT_TRUE(bjorn && cleo);
  EXPECT_EQ(bjorn->SetsPlayed, 1);
  EXPECT_EQ(bjorn->SetsWon, 1);
  EXPECT_EQ(bjorn->Reserved, 7);
  EXPECT_EQ(cleo->SetsPlayed, 1);
  EXPECT_EQ(cleo->SetsWon, 0);
  QStringList order;
  for (std::size_t k = 0; k < onDisk.size(); ++k) {
    order << onDisk[k].PlayerName;
    EXPECT_EQ(onDisk[k].Ranking, onDisk[k].SetsPlayed > 0 ? static_cast<int>(k) + 1 : 0) << k;
  }
  EXPECT_EQ(order, QStringList({"Bjorn", "Ace", "Dora", "Eve", "Cleo"}));

  // The fresh Player List shows that order, with free slots.
  EXPECT_EQ(GridColumn(PlayerListProbe(list).grid, 0), order);
  EXPECT_EQ(GridColumn(PlayerListProbe(list).grid, 1), QStringList({"1/1", "4/3", "2/1", "0/0", "1/0"}));
  EXPECT_EQ(GridColumn(PlayerListProbe(list).grid, 3), QStringList({"1", "2", "3", "", "5"}));
  EXPECT_TRUE(PlayerListProbe(list).labelPlayerName[1]->text().isEmpty());
  EXPECT_TRUE(PlayerListProbe(list).labelPlayerName[2]->text().isEmpty());
  EXPECT_EQ(PlayerListProbe(list).frame[1]->title(), " Player 1 ");
}

TEST_F(WholeSet, OnePlayerAgainstTheComputerChosenGoodByItsAccessKey) {
  frmGetPlayers* list = StartProgram();
  ASSERT_NE(list, nullptr);
  DoubleClickPlayer(list, "Ace");
  QTest::mouseClick(PlayerListProbe(list).chkComputer, Qt::LeftButton);

  frmGetSkillLevel* skill = nullptr;
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return (skill = WindowRegistry::Find<frmGetSkillLevel>("frmGetSkillLevel")) && skill->isVisible(); },
      kPatience));
  QPointer<frmGetSkillLevel> skillWindow(skill);
  ASSERT_TRUE(QTest::qWaitForWindowActive(skill, kPatience));
  EXPECT_TRUE(WindowRegistry::Find("frmGetPlayers")) << "the list waits for the skill";
  EXPECT_EQ(WindowRegistry::Find("frmPlayGame"), nullptr);
  // The offscreen platform does not activate a window shown over another one, as a window
  // system does; the access key needs the skill window active.
  skill->activateWindow();
  ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == skill; }, kPatience));
  QTest::keyClick(skill, Qt::Key_G, Qt::AltModifier);
  EXPECT_EQ(session().SkillLevel, 4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return skillWindow.isNull(); }, kPatience));

  QPointer<frmPlayGame> game = WaitForGame();
  ASSERT_FALSE(game.isNull());
  EXPECT_EQ(Probe(game).frame[1]->title(), "Ace");
  EXPECT_EQ(Probe(game).frame[2]->title(), "Computer (Skill level: Good)");

  // Ace sends his first shell of a round off the field, which hands the computer a shot; if
  // it has not won by then, his next one falls on himself.
  int roundOfLastOffShot = 0;
  const std::vector<SummaryFigures> rounds = PlaySet(game, [&](int round) {
    const bool computerHasShot = session().ShotsFired[2] > 0;
    if (computerHasShot || roundOfLastOffShot == round) return 1;
    roundOfLastOffShot = round;
    return 2;
  });
  ASSERT_EQ(rounds.size(), 5u);
  int computerWins = 0;
  for (const SummaryFigures& f : rounds) {
    EXPECT_EQ(f.names[2], "Computer");
    EXPECT_EQ(f.remarkFrame, " Hey Ace,") << "the computer talks to the human";
    computerWins += f.caption == "Computer wins this Round!";
  }
  EXPECT_GE(computerWins, 3) << "Ace never hits the computer; it could only hit itself";
  EXPECT_GT(session().ShotsFired[2], 0) << "the computer fired in the last round";

  std::int16_t winner = 0;
  const SummaryFigures set = ConfirmSummary();
  const std::vector<PlayerRecord> expected = ExpectedFile(set, &winner);
  EXPECT_EQ(set.caption, session().PlayerNames[winner] + " wins this Set!");

  list = WaitForPlayerList();
  ASSERT_NE(list, nullptr);
  const QList<RecordedMessage> update = MessagesTitled("Players Update");
  ASSERT_EQ(update.size(), 1);
  EXPECT_TRUE(update[0].request.text.startsWith("Ace & Computer--\n"));
  EXPECT_EQ(fakes.prompter.messages.size(), 1);

  EXPECT_EQ(FileBytes("Varnholt.Data").toHex().toStdString(), BytesOf(expected).toHex().toStdString());
  const std::vector<PlayerRecord> onDisk = Support::ReadAllPlayers();
  ASSERT_EQ(onDisk.size(), kLobby.size()) << "the computer has no record and gets none";
  const PlayerRecord* ace = Find(onDisk, "Ace");
  ASSERT_NE(ace, nullptr);
  EXPECT_EQ(ace->SetsPlayed, 5);
  EXPECT_EQ(ace->SetsWon, winner == 1 ? 4 : 3);
  EXPECT_EQ(GridColumn(PlayerListProbe(list).grid, 0).size(), 5);
  EXPECT_FALSE(PlayerListProbe(list).chkComputer->isChecked());
}

}  // namespace
