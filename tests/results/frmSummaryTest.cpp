/*
 * Opens the real summary window and drives it with clicks, keys and its close box. What it shows
 * comes from the shared session, the fake clock and the fake random numbers, so these must be set
 * before the window opens. For a finished set, leaving the window by any tested way enters the
 * result in the player file, and tells the players so when there are at least two records. The
 * remaining tests cover layout, sounds, fading and screen position.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QTest>

#include "FocusChain.h"
#include "TestSupport.h"
#include "button/ZorButton.h"
#include "common/StringTable.h"
#include "results/frmSummary.h"
#include "roster/PlayerFile.h"
#include "shell/Settings.h"

namespace {

using basVarnholt::session;

// Leaves out the reserved byte, which these tests do not look at.
PlayerRecord Rec(const char* name, int played, int won, int average, int ranking) {
  PlayerRecord r;
  r.PlayerName = QString::fromLatin1(name);
  r.SetsPlayed = static_cast<std::int16_t>(played);
  r.SetsWon = static_cast<std::int16_t>(won);
  r.AverageScore = static_cast<std::int16_t>(average);
  r.Ranking = static_cast<std::int16_t>(ranking);
  return r;
}

// Starts each test with a finished round between Ann and Bob that Ann won with one shot. Tests for
// the end of a set call TiedSet on top of this, before Open.
class SummaryWindowTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    auto& s = session();
    s.PlayerNames[1] = "Ann";
    s.PlayerNames[2] = "Bob";
    s.RoundsWon[1] = 3;
    s.RoundsWon[2] = 2;
    s.RoundKills[1] = 41;
    s.RoundKills[2] = 7;
    s.TotalKills[1] = 120;
    s.TotalKills[2] = 95;
    s.ShotsFired[1] = 1;
    s.ShotsFired[2] = 4;
    s.RoundWinner = 1;
  }

  // A set that ends in a tie of set points: 30 / 3 + 7 × 6 = 52 against 72 / 3 + 7 × 4 = 52.
  static void TiedSet() {
    auto& s = session();
    s.SetCompleted = true;
    // Together with the kills below this gives the tie. Ann has more rounds and won the last one,
    // so a winner taken from either of those would be the wrong one.
    s.RoundsWon[1] = 6;
    s.RoundsWon[2] = 4;
    s.TotalKills[1] = 30;
    s.TotalKills[2] = 72;
    s.RoundWinner = 1;  // the last round's winner; the set goes by points
  }

  // Pending events are handled before returning, so the window is shown and laid out when a test
  // reads it. With fading on, it is still fading in at that point.
  frmSummary* Open() {
    auto* w = qobject_cast<frmSummary*>(WindowRegistry::Show("frmSummary"));
    EXPECT_NE(w, nullptr);
    ProcessEvents();
    return w;
  }

  // Looks a control up by object name. Most lookups are for labels, hence the default type; a
  // wrong name is reported with the name itself.
  template <typename T = QLabel>
  static T* Child(QWidget* w, const char* name) {
    T* child = w->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
  }

  static QString Text(QWidget* w, const char* name) { return Child(w, name)->text(); }
  static QString Title(QWidget* w, const char* name) { return Child<QGroupBox>(w, name)->title(); }

  // Drives the window's close box the way the window system does.
  static void CloseBox(QWidget* w) { ASSERT_TRUE(w->windowHandle()); w->windowHandle()->close(); }

  // A closed window may be deleted only once control returns to the event loop, so events are
  // handled before the pointer is looked at.
  bool Gone(const QPointer<frmSummary>& w) {
    ProcessEvents();
    return w.isNull();
  }

  // Gives the titles in the order the messages came, so one comparison checks both which messages
  // appeared and how many.
  QStringList MessageTitles() const {
    QStringList titles;
    for (const RecordedMessage& m : fakes.prompter.messages) titles << m.request.title;
    return titles;
  }
};

TEST_F(SummaryWindowTest, RoundSummaryShowsTheRoundAndItsRemark) {
  // A draw of 0.0 picks the first text of the range, which makes the remark below predictable.
  fakes.random.values = {0.0};
  frmSummary* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Ann wins this Round!"));
  EXPECT_EQ(Text(w, "label1"), QStringLiteral("Round Summary"));
  EXPECT_EQ(Title(w, "frame1"), QStringLiteral("Ann"));
  EXPECT_EQ(Title(w, "frame2"), QStringLiteral("Bob"));
  const struct {
    const char* label;
    const char* value;
  } figures[] = {{"labelRoundsWon1", "3"}, {"labelRoundsWon2", "2"},    {"labelKills1", "41"},
                 {"labelKills2", "7"},     {"labelTotalKills1", "120"}, {"labelTotalKills2", "95"}};
  for (const auto& f : figures) EXPECT_EQ(Text(w, f.label), QString::fromLatin1(f.value)) << f.label;
  // One shot won the round: the one-shot remarks, addressed to the winner.
  EXPECT_EQ(Title(w, "frame3"), QStringLiteral(" Hey Ann,"));
  EXPECT_EQ(Text(w, "labelComputerSays"), QStringLiteral("Wow! Home run!"));
  EXPECT_EQ(Text(w, "labelDateTime"), QStringLiteral("12/18/26 - 12:00pm"));
  EXPECT_TRUE(fakes.sound.played.isEmpty());

  auto* ok = Child<ZorButton>(w, "cmdOkay");
  EXPECT_EQ(ok->Caption(), QStringLiteral("O&kay"));
  // One button answers both Enter and Esc, as it is the default and the cancel button at once.
  EXPECT_TRUE(ok->IsDefault());
  EXPECT_TRUE(ok->IsCancel());
  // The size is defined in 1440ths of an inch and scaled to the screen. At 96 dpi, 6120 × 96 /
  // 1440 = 408 and 2445 × 96 / 1440 = 163 pixels.
  const double dpi = w->logicalDpiY();
  EXPECT_EQ(w->size(), QSize(static_cast<int>(std::lround(6120 * dpi / 1440)), static_cast<int>(std::lround(2445 * dpi / 1440))));
}

// Guards the layout: a remark cut off at the bottom of its box would lose its punch line.
TEST_F(SummaryWindowTest, EveryRemarkFitsItsBox) {
  frmSummary* w = Open();
  ASSERT_NE(w, nullptr);
  QLabel* says = Child(w, "labelComputerSays");
  ASSERT_GT(says->width(), 0);
  const QFontMetrics metrics(says->font());
  // Runs over the whole block of remark ids; the gaps between the ranges have no text and are
  // skipped.
  for (int id = 2000; id <= 2711; ++id) {
    const QString text = LoadResString(id);
    if (text.isEmpty()) continue;
    // The width is the label's own and the height generous, so the text wraps as it would in the
    // window and the result tells how tall it really gets.
    const QRect needed = metrics.boundingRect(QRect(0, 0, says->width(), 1000), Qt::TextWordWrap, text);
    EXPECT_LE(needed.height(), says->height()) << id;
  }
  // A label tall enough for its text could still hang out of the window, so its bottom edge is
  // checked in window coordinates.
  EXPECT_GE(says->mapTo(w, QPoint(0, says->height())).y(), 0);
  EXPECT_LE(says->mapTo(w, QPoint(0, says->height())).y(), w->height());
}

TEST_F(SummaryWindowTest, DateAndTimeFollowTheClockOnEveryTick) {
  frmSummary* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->timerDateTime.interval(), 60000);
  EXPECT_TRUE(w->timerDateTime.isActive());
  fakes.clock.now = QDateTime(QDate(2027, 1, 2), QTime(0, 1, 0));
  // The timer runs once a minute, 60000 ms, so its handler is called directly instead of waiting
  // for it.
  w->timerDateTime_Timer();
  EXPECT_EQ(Text(w, "labelDateTime"), QStringLiteral("01/02/27 - 12:01am"));
}

// The computer's sounds play even with the game's Sound box off.
TEST_F(SummaryWindowTest, ComputerWinningEarlyInTheMinutePlaysGameOver) {
  Settings::Write("SoundSetting", "0");
  // This exact name in seat 2 is what makes the win a win of the computer.
  session().PlayerNames[2] = "Computer";
  session().RoundWinner = 2;
  // Second 5 lies in the first ten seconds, where "gameover" belongs. It is set before Open
  // because the remark and its sound are chosen as the window opens.
  fakes.clock.SetSeconds(5);
  // Just under 1, so the draw lands on the last of the computer's winning remarks, 2134.
  fakes.random.values = {0.999999};
  frmSummary* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(fakes.sound.played, QStringList{"gameover"});
  EXPECT_EQ(Title(w, "frame3"), QStringLiteral(" Hey Ann,"));
  EXPECT_EQ(Text(w, "labelComputerSays"), LoadResString(2134));
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Computer wins this Round!"));
}

TEST_F(SummaryWindowTest, RoundSummaryOkayLeavesThePlayerFileAlone) {
  ASSERT_TRUE(Support::ReplacePlayerFile({Rec("Ann", 1, 1, 30, 1), Rec("Bob", 0, 0, 0, 0)}));
  // The raw bytes are kept, so even a rewrite that changed nothing but the order or the rankings
  // would be noticed.
  const QByteArray before = [] { QFile f("Varnholt.Data"); f.open(QIODevice::ReadOnly); return f.readAll(); }();
  QPointer<frmSummary> w = Open();
  ASSERT_TRUE(w);
  QTest::mouseClick(Child<ZorButton>(w, "cmdOkay"), Qt::LeftButton);
  EXPECT_TRUE(Gone(w));
  QFile after("Varnholt.Data");
  ASSERT_TRUE(after.open(QIODevice::ReadOnly));
  EXPECT_EQ(after.readAll(), before);
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
}

TEST_F(SummaryWindowTest, SetSummaryGivesATieToPlayerTwoAndOkayRecordsTheSet) {
  TiedSet();
  ASSERT_TRUE(Support::ReplacePlayerFile({Rec("Cy", 2, 2, 90, 1), Rec("Ann", 1, 0, 30, 2), Rec("Bob", 0, 0, 0, 0)}));
  // The end of a set draws a remark as well, here the first one of its range.
  fakes.random.values = {0.0};
  QPointer<frmSummary> w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->windowTitle(), QStringLiteral("Bob wins this Set!"));
  EXPECT_EQ(Text(w, "label1"), QStringLiteral("Set Summary"));
  EXPECT_EQ(Title(w, "frame3"), QString());
  EXPECT_EQ(Text(w, "labelComputerSays"), QStringLiteral("Good set, you guys!"));
  EXPECT_EQ(fakes.sound.played, QStringList{"set"});
  EXPECT_EQ(w->SetPoints[1], 52);
  EXPECT_EQ(w->SetPoints[2], 52);
  // TiedSet left a 1 here. Opening the window works out the set's winner from the points and puts
  // it in place of the last round's.
  EXPECT_EQ(session().RoundWinner, 2);

  QTest::mouseClick(Child<ZorButton>(w, "cmdOkay"), Qt::LeftButton);
  EXPECT_TRUE(Gone(w));
  // The message has already been answered by the fake prompter, so it can be read after the window
  // has gone.
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& m = fakes.prompter.messages[0].request;
  EXPECT_EQ(m.title, QStringLiteral("Players Update"));
  EXPECT_EQ(m.text, QStringLiteral("Ann & Bob--\nYour overall rating and standing among other players\n"
                                   "have been updated and recorded in the Player List."));
  EXPECT_EQ(m.icon, PromptIcon::Information);

  // Cy keeps 0914.08; Bob: (1 + 52) / 1 = 53 with a set won, 0949.08; Ann: (30 + 52) / 2 = 41, 1001.87.
  const std::vector<PlayerRecord> records = Support::ReadAllPlayers();
  ASSERT_EQ(records.size(), 3u);
  const struct {
    const char* name;
    int played, won, average, ranking;
  } expected[] = {{"Cy", 2, 2, 90, 1}, {"Bob", 1, 1, 53, 2}, {"Ann", 2, 0, 41, 3}};
  for (std::size_t k = 0; k < 3; ++k) {
    EXPECT_EQ(records[k].PlayerName, QString::fromLatin1(expected[k].name)) << k;
    EXPECT_EQ(records[k].SetsPlayed, expected[k].played) << k;
    EXPECT_EQ(records[k].SetsWon, expected[k].won) << k;
    EXPECT_EQ(records[k].AverageScore, expected[k].average) << k;
    EXPECT_EQ(records[k].Ranking, expected[k].ranking) << k;
  }
  // The temporary file used while replacing the player file must not be left behind.
  EXPECT_FALSE(QFile::exists(Support::ScratchFileName()));
  EXPECT_EQ(session().NumPlayers, 3);
}

TEST_F(SummaryWindowTest, FewerThanTwoRecordsAreProcessedWithoutConfirmation) {
  TiedSet();
  // Bob won the set but has no record, so Ann's is the one record to bring up to date.
  ASSERT_TRUE(Support::ReplacePlayerFile({Rec("Ann", 0, 0, 0, 0)}));
  QPointer<frmSummary> w = Open();
  ASSERT_TRUE(w);
  QTest::mouseClick(Child<ZorButton>(w, "cmdOkay"), Qt::LeftButton);
  EXPECT_TRUE(Gone(w));
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
  const std::vector<PlayerRecord> records = Support::ReadAllPlayers();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].SetsPlayed, 1);
  EXPECT_EQ(records[0].AverageScore, 53);  // 1 + 52
  EXPECT_EQ(records[0].Ranking, 0);

  // Second case, with no records at all: closing the summary must not leave a player file behind.
  ASSERT_TRUE(Support::ReplacePlayerFile({}));
  w = Open();
  ASSERT_TRUE(w);
  QTest::mouseClick(Child<ZorButton>(w, "cmdOkay"), Qt::LeftButton);
  EXPECT_TRUE(Gone(w));
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
  EXPECT_FALSE(QFile::exists("Varnholt.Data"));
}

TEST_F(SummaryWindowTest, TheLetterKAloneClosesTheSummary) {
  QPointer<frmSummary> w = Open();
  ASSERT_TRUE(w);
  w->activateWindow();
  // Key presses go to the focused control, and there is none until the window is active.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // K is pressed without Alt. It is the marked letter of "O&kay", and it has to work from
  // whichever control has the focus.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w.data(), Qt::Key_K);
  EXPECT_TRUE(Gone(w));
}

// Leaving the set summary any other way must not lose the set.
TEST_F(SummaryWindowTest, CloseBoxAndEscOfTheSetSummaryRecordTheSetOnce) {
  for (const bool byEsc : {false, true}) {
    SCOPED_TRACE(byEsc ? "Esc" : "close box");
    fakes.prompter.messages.clear();
    // Set up again in each pass, because opening the summary changes the round winner in the
    // session.
    TiedSet();
    ASSERT_TRUE(Support::ReplacePlayerFile({Rec("Ann", 0, 0, 0, 0), Rec("Bob", 0, 0, 0, 0)}));
    QPointer<frmSummary> w = Open();
    ASSERT_TRUE(w);
    if (byEsc) {
      w->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(w));
      QTest::keyClick(w, Qt::Key_Escape);
    } else {
      CloseBox(w);
    }
    EXPECT_TRUE(Gone(w));
    // Exactly one title means that closing recorded the set once, not once for the close and again
    // for the button.
    EXPECT_EQ(MessageTitles(), QStringList{"Players Update"});
    const std::vector<PlayerRecord> records = Support::ReadAllPlayers();
    ASSERT_EQ(records.size(), 2u);
    // Both players end with an average of 1 + 52 = 53. The set won is what puts Bob first,
    // although he stood second in the file.
    EXPECT_EQ(records[0].PlayerName, QStringLiteral("Bob"));
    EXPECT_EQ(records[0].SetsWon, 1);
    EXPECT_EQ(records[1].SetsPlayed, 1);
  }
}

// The message handler before the test's own, kept to pass other messages on and to be put back
// afterwards. It is global because Qt takes a plain function here, which cannot carry data of its
// own.
QtMessageHandler g_previousHandler = nullptr;

// The offscreen platform complains about every opacity it is given; the widget keeps it anyway.
void DropOpacityComplaints(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.contains(QLatin1String("setting window opacity"))) return;
  if (g_previousHandler) g_previousHandler(type, context, message);
}

TEST_F(SummaryWindowTest, FadesInAndOutWhenFadingIsOn) {
  g_previousHandler = qInstallMessageHandler(DropOpacityComplaints);
  // Puts the old handler back from a destructor, since a failing ASSERT returns from the test
  // early and would skip a call at its end.
  struct Restore {
    ~Restore() { qInstallMessageHandler(g_previousHandler); }
  } restore;
  // Fading needs both a screen that can show translucent windows and the player's setting, so both
  // are switched on before the window opens.
  fakes.screen.translucency = true;
  Settings::Write("FadeStatus", "True");
  TiedSet();
  ASSERT_TRUE(Support::ReplacePlayerFile({Rec("Ann", 0, 0, 0, 0), Rec("Bob", 0, 0, 0, 0)}));
  QPointer<frmSummary> w = Open();
  ASSERT_TRUE(w);
  EXPECT_TRUE(session().FadeEnabled);
  // The window is disabled while it fades in, so the click has to wait until it is enabled and
  // fully opaque.
  ASSERT_TRUE(QTest::qWaitFor([&] { return w->isEnabled() && modFadeInOut::WindowAlpha(w) == 255; }, 5000));

  QTest::mouseClick(Child<ZorButton>(w, "cmdOkay"), Qt::LeftButton);
  // The set is recorded and announced at the click, before the fade-out begins and not when it
  // ends.
  EXPECT_EQ(MessageTitles(), QStringList{"Players Update"});
  EXPECT_TRUE(w);  // still there while it fades out, and deaf to a second close
  CloseBox(w);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Gone(w); }, 5000));
  // Still one message after the second close, and one set played for each player below: the
  // fade-out did not record the set again.
  EXPECT_EQ(MessageTitles(), QStringList{"Players Update"});
  EXPECT_EQ(Support::ReadAllPlayers()[0].SetsPlayed, 1);
  EXPECT_EQ(Support::ReadAllPlayers()[1].SetsPlayed, 1);
}

TEST_F(SummaryWindowTest, CloseBoxDuringTheFadeInRecordsTheSetAndFadesDownFromThere) {
  g_previousHandler = qInstallMessageHandler(DropOpacityComplaints);
  struct Restore {
    ~Restore() { qInstallMessageHandler(g_previousHandler); }
  } restore;
  fakes.screen.translucency = true;
  Settings::Write("FadeStatus", "True");
  TiedSet();
  ASSERT_TRUE(Support::ReplacePlayerFile({Rec("Ann", 0, 0, 0, 0), Rec("Bob", 0, 0, 0, 0)}));
  QPointer<frmSummary> w = Open();
  ASSERT_TRUE(w);
  // Waits for a point in the middle of the fade-in, so the close comes while the opacity is still
  // rising.
  ASSERT_TRUE(QTest::qWaitFor([&] { return modFadeInOut::WindowAlpha(w) >= 100; }, 5000));
  // Confirms that the fade-in is still running; otherwise this would merely repeat the test above.
  ASSERT_FALSE(w->isEnabled());
  // Follows the highest opacity seen. If closing first let the fade-in finish, this would climb to
  // 255.
  int highest = modFadeInOut::WindowAlpha(w);
  const int atClose = highest;
  CloseBox(w);
  EXPECT_EQ(MessageTitles(), QStringList{"Players Update"});
  ASSERT_TRUE(QTest::qWaitFor([&] {
    // The window may vanish between two looks, so the opacity is read only while it still exists.
    if (w) highest = std::max(highest, modFadeInOut::WindowAlpha(w));
    return Gone(w);
  }, 5000));
  EXPECT_LE(highest, atClose + 20);  // at most the tick that was already under way
  // The first record is Bob's: he wins the tie and is sorted ahead of Ann.
  EXPECT_EQ(Support::ReadAllPlayers()[0].SetsWon, 1);
}

TEST_F(SummaryWindowTest, WithoutAGameWindowItOpensInTheMiddleOfTheScreen) {
  frmSummary* w = Open();
  ASSERT_NE(w, nullptr);
  const QRect area = w->screen()->availableGeometry();
  const QRect frame = w->frameGeometry();
  // One pixel of difference is allowed, as an odd and an even width cannot share an exact centre.
  EXPECT_LE(std::abs(frame.center().x() - area.center().x()), 1);
  EXPECT_LE(std::abs(frame.center().y() - area.center().y()), 1);
}

}  // namespace

namespace {

TEST_F(SummaryWindowTest, TabReachesEveryControl) {
  frmSummary* w = Open();
  ASSERT_NE(w, nullptr);
  focuschain::ExpectEveryControlReached(w, "summary");
}

}  // namespace
