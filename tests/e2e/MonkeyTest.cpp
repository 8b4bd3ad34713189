// A bounded, seeded monkey: random clicks, double-clicks, keys and typed hostile names on
// every window of the program, with every question answered at random. Whenever a window
// closes, the player file must still be whole and keep its order. The seed is printed so a
// failure can be replayed with VARNHOLT_MONKEY_SEED=<seed>.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QSet>
#include <QTest>
#include <iostream>
#include <random>

#include "game/frmPlayGame.h"
#include "net/DuelSession.h"
#include "roster/RosterFixture.h"
#include "shell/Settings.h"

namespace {

using basVarnholt::session;

// Texts that would show if a name were taken for markup, a format string or shell input, beside
// outer spaces, a long name, letters beyond ASCII, an empty name, the computer's name and one
// already in the file. SetOfTwo uses the first entry as a player's name, so the order matters.
const QStringList kTyped = {
    "<img src=/dev/zero>", "<img src=/dev/stdin>", "<b>x</b>", "&amp;", "%s%n", QString::fromUtf8("x\"y'z;$(…)"),
    "  Gunner  ", "Abcdefghijklmnopqrstuvwxyz", QString::fromUtf8("Łukasz"), "Computer", "", " ", "Ann",
};

// The windows the monkey opens, each with the session it needs; add new windows here.
struct Entry {
  const char* window;
  // Runs after the session is reset and before the window is shown, so it sets only what differs
  // from a fresh session.
  void (*prepare)();
};
void NoPreparation() {}
void SetOfTwo() {
  auto& s = session();
  s.PlayerNames[1] = "Ann";
  s.PlayerNames[2] = kTyped[0];
  s.NumRounds = 5;
  s.GameSpeed = 99;
}
// Builds on SetOfTwo and then replaces the second player, so the call has to come first.
void AgainstTheComputer() {
  SetOfTwo();
  session().PlayerNames[2] = "Computer";
  session().SkillLevel = 4;
}
void FinishedSet() {
  SetOfTwo();
  auto& s = session();
  s.RoundsWon[1] = 3;
  s.TotalKills[1] = 150;
  s.TotalKills[2] = 90;
  s.ShotsFired[1] = 2;
  s.RoundWinner = 1;
  s.SetCompleted = true;
}
// Entries are drawn evenly, so a window listed twice comes up twice as often: the game has two of
// the seven places.
const Entry kWindows[] = {
    {"frmGetPlayers", NoPreparation}, {"frmGetSkillLevel", AgainstTheComputer}, {"frmPlayGame", SetOfTwo},
    {"frmPlayGame", AgainstTheComputer}, {"frmSummary", FinishedSet}, {"frmHostDuel", NoPreparation},
    {"frmJoinDuel", NoPreparation},
};

// Answers questions and input dialogs at random from the monkey's own generator.
class MonkeyPrompter : public Prompter {
 public:
  // The generator is held by reference and shared with the clicks, so a single seed governs both
  // the actions and the answers.
  explicit MonkeyPrompter(std::mt19937& random) : random_(random) {}
  PromptAnswer Message(QWidget*, const MessageRequest& r) override {
    // Drawn before the buttons are looked at, so each message uses up exactly one number, even one
    // that offers only Ok.
    const bool yes = random_() % 2 == 0;
    switch (r.buttons) {
      case PromptButtons::Ok: return PromptAnswer::Ok;
      case PromptButtons::OkCancel: return yes ? PromptAnswer::Ok : PromptAnswer::Cancel;
      case PromptButtons::YesNo: return yes ? PromptAnswer::Yes : PromptAnswer::No;
      // Yes and No are the two answers given here; Cancel is left out.
      case PromptButtons::YesNoCancel: return yes ? PromptAnswer::Yes : PromptAnswer::No;
    }
    return PromptAnswer::Ok;
  }
  // Save dialogs are always cancelled, so the monkey writes no files at places of its own
  // choosing.
  std::optional<QString> SaveFile(QWidget*, const SaveFileRequest&) override { return std::nullopt; }
  std::optional<QString> Input(QWidget*, const InputRequest&) override {
    // One dialog in five is cancelled; the others get a text from the list, which may be the empty
    // one.
    if (random_() % 5 == 0) return std::nullopt;
    return kTyped[static_cast<int>(random_() % kTyped.size())];
  }

 private:
  std::mt19937& random_;
};

// The player file as every writer leaves it: whole records, unique non-empty names, ranked
// records numbered by their place, unplayed ones unranked, no scratch file beside it.
::testing::AssertionResult PlayerFileIsWhole() {
  const QByteArray bytes = FileBytes("Varnholt.Data");
  // Records have a fixed length, so a remainder means that one was written only in part. An empty
  // file leaves none and passes.
  if (bytes.size() % Support::kRecordLength != 0)
    return ::testing::AssertionFailure() << "a torn record: " << bytes.size() << " bytes";
  if (QFileInfo::exists(Support::ScratchFileName())) return ::testing::AssertionFailure() << "a scratch file is left";
  const auto records = Support::ReadAllPlayers();
  QSet<QString> names;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const PlayerRecord& r = records[i];
    if (r.PlayerName.isEmpty() || names.contains(r.PlayerName))
      return ::testing::AssertionFailure() << "record " << i + 1 << " has an empty or repeated name";
    names.insert(r.PlayerName);
    // A played record may still be unranked: a file of one record is not re-ranked, and
    // players added after it leave its ranking alone.
    const bool inPlace = r.SetsPlayed > 0 ? (r.Ranking == 0 || r.Ranking == static_cast<int>(i) + 1) : r.Ranking == 0;
    if (!inPlace) return ::testing::AssertionFailure() << "record " << i + 1 << " is ranked " << r.Ranking;
  }
  return ::testing::AssertionSuccess();
}

class Monkey : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    // The monkey hosts and joins network duels too, on this machine only.
    net::DuelSession::KeepToLoopback(true);
    fakes.clock.secondMs = 20;
    Settings::Write("GameSpeed", "99");
    Settings::Write("NumRounds", "1");
    WritePlayers({Rec("Ann", 3, 2, 40, 1), Rec("Bob", 1, 0, 20, 2), Rec("Cy")});
  }
  // The duel is ended while the limit to this machine still holds, and only then is the limit
  // lifted.
  void TearDown() override {
    WindowRegistry::CloseAll();
    net::DuelSession::Finish();
    net::DuelSession::KeepToLoopback(false);
    ProcessEvents();
    RosterTest::TearDown();
  }

  // Only windows named here are watched. One missing from the list could close without the player
  // file being checked at that moment.
  static QSet<QString> OpenWindows() {
    QSet<QString> open;
    for (const char* name : {"frmTitlePage", "frmNewUser", "frmGetPlayers", "frmGetSkillLevel", "frmManual", "frmPlayGame",
                             "frmSummary", "frmHostDuel", "frmJoinDuel"})
      if (QWidget* w = WindowRegistry::Find(name); w && w->isVisible()) open.insert(name);
    return open;
  }

  // Typed as a keyboard would, letters beyond ASCII included.
  static void Type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
      // The char form of keyClick covers ASCII only. Other letters are sent as an unknown key that
      // carries its text, which is what an edit field reads.
      if (c.unicode() < 128)
        QTest::keyClick(w, static_cast<char>(c.unicode()));
      else
        QTest::sendKeyEvent(QTest::Click, w, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
  }

  // One random action on a random visible window of the program.
  static void Act(std::mt19937& random) {
    QList<QWidget*> windows;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) windows << w;
    if (windows.isEmpty()) return;
    QWidget* window = windows[static_cast<int>(random() % windows.size())];
    QList<QWidget*> targets = window->findChildren<QWidget*>();
    targets << window;
    QWidget* target = targets[static_cast<int>(random() % targets.size())];
    // Hidden widgets cost a step without an action. The size check also protects the modulo below,
    // which would divide by zero for an empty widget.
    if (!target->isVisible() || target->width() < 1 || target->height() < 1) return;
    const QPoint at(static_cast<int>(random() % target->width()), static_cast<int>(random() % target->height()));
    static const Qt::Key keys[] = {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Delete, Qt::Key_F1,   Qt::Key_Left,
                                   Qt::Key_Right,  Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Tab,  Qt::Key_Space,
                                   Qt::Key_Home,   Qt::Key_End,    Qt::Key_PageUp, Qt::Key_K,    Qt::Key_S};
    // Of six equally likely cases two are a left click, and a double-click, a right click, a
    // single key and a typed text have one each.
    switch (random() % 6) {
      case 0:
      case 1: QTest::mouseClick(target, Qt::LeftButton, {}, at); break;
      case 2: QTest::mouseDClick(target, Qt::LeftButton, {}, at); break;
      case 3: QTest::mouseClick(target, Qt::RightButton, {}, at); break;
      case 4: {
        const Qt::KeyboardModifiers mods = random() % 4 == 0 ? Qt::AltModifier : Qt::NoModifier;
        // Keys go to whatever has the focus, as from a real keyboard, even if that lies in another
        // window than the one drawn. Without a focus the drawn window gets them.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                        keys[random() % std::size(keys)], mods);
        break;
      }
      default: Type(QApplication::focusWidget() ? QApplication::focusWidget() : window,
                    kTyped[static_cast<int>(random() % kTyped.size())]);
    }
  }
};

TEST_F(Monkey, RandomUseOfEveryWindowNeverDamagesThePlayerFile) {
  const QByteArray fromEnv = qgetenv("VARNHOLT_MONKEY_SEED");
  // A value that is not a number is read as 0, so the seed printed below is the one really in use.
  const std::uint32_t seed = fromEnv.isEmpty() ? std::random_device{}() : fromEnv.toUInt();
  std::cout << "Monkey seed " << seed << " (replay with VARNHOLT_MONKEY_SEED=" << seed << ")" << std::endl;
  SCOPED_TRACE(testing::Message() << "monkey seed " << seed);
  std::mt19937 random(seed);
  MonkeyPrompter prompter(random);
  Services s = fakes.AsServices();
  s.prompter = &prompter;
  SetServices(s);
  // The game's own random numbers follow the same seed, since a replay needs them to repeat too.
  fakes.random.fallback.Seed(seed);

  QElapsedTimer budget;
  budget.start();
  constexpr qint64 kBudgetMs = 30000;
  int sessions = 0, actions = 0, changes = 0;
  QByteArray last = FileBytes("Varnholt.Data");
  // The budget is real time, so the same seed repeats the draws, but a slower machine may get
  // through fewer sessions.
  while (budget.elapsed() < kBudgetMs) {
    const Entry& entry = kWindows[random() % std::size(kWindows)];
    SCOPED_TRACE(testing::Message() << "session " << sessions << " on " << entry.window);
    // What the last session left behind is cleared first. The data file is named again afterwards
    // and the entry's preparation follows, as the reset would wipe out both.
    basVarnholt::ResetSession();
    session().DataFile = "Varnholt.Data";
    entry.prepare();
    WindowRegistry::Show(entry.window);
    ProcessEvents();
    QSet<QString> open = OpenWindows();
    // A session ends after 80 steps, when no watched window is left open, or when the time is up,
    // whichever comes first.
    for (int step = 0; step < 80 && !open.isEmpty() && budget.elapsed() < kBudgetMs; ++step) {
      Act(random);
      ++actions;
      // A pause of 0 to 2 ms lets timers fire between actions, at points that vary.
      QTest::qWait(static_cast<int>(random() % 3));
      ProcessEvents();
      const QSet<QString> now = OpenWindows();
      // The difference holds the windows that were open before the step and are not now: from A
      // and B to B and C it is A. Newly opened windows do not trigger the check.
      if (!(open - now).isEmpty()) {
        ASSERT_TRUE(PlayerFileIsWhole()) << "after step " << step;
      }
      // Counted only for the summary at the end, where a zero would show that the monkey never
      // reached the file.
      if (const QByteArray bytes = FileBytes("Varnholt.Data"); bytes != last) {
        ++changes;
        last = bytes;
      }
      open = now;
    }
    // A session cut off by the step limit or the budget still has windows open. Closing them may
    // write the file once more, so it is checked again here.
    WindowRegistry::CloseAll();
    ProcessEvents();
    ASSERT_TRUE(PlayerFileIsWhole()) << "once every window has closed";
    ++sessions;
  }
  std::cout << "Monkey: " << sessions << " sessions, " << actions << " actions, " << changes
            << " changes of the player file (now " << Support::ReadAllPlayers().size() << " players) in "
            << budget.elapsed() << " ms" << std::endl;
}

}  // namespace
