// Two copies of the program on one data folder, each with a runtime folder (and so an instance
// lock) of its own: two logins on one home folder, or two users sharing a --data-dir. The other
// copy is a second process of the test program driving its own Player List.

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSet>
#include <QThread>
#include <algorithm>
#include <functional>
#include <set>

#include "ChildProcess.h"
#include "GetPlayersFixture.h"
#include "shell/DataFolder.h"
#include "shell/InstanceLock.h"
#include "shell/basVarnholt.h"

using basVarnholt::session;

namespace {

constexpr const char* kDataDirVariable = "VARNHOLT_TEST_DATA_DIR";
constexpr const char* kActionVariable = "VARNHOLT_TEST_ACTION";

InstanceLock::Attempt TakeInstanceLock() {
  return InstanceLock::Take(basVarnholt::InstanceLockPath(), QFileInfo(QCoreApplication::applicationFilePath()).fileName());
}

// The other copy holds its own instance lock and uses the data folder it is given.
bool StartAsAnotherCopy(const InstanceLock::Attempt& lock) {
  if (lock.outcome != InstanceLock::Outcome::Taken) return false;
  DataFolder::Use(qEnvironmentVariable(kDataDirVariable));
  session().DataFile = DataFolder::PathOf("Varnholt.Data");
  return true;
}

// One edit through the other copy's own Player List: "delete|name", "rename|old|new", "add|name".
const bool kOtherCopyChild = RegisterTestChild("other-copy", [] {
  static FakeServices fakes;
  SetServices(fakes.AsServices());
  const InstanceLock::Attempt lock = TakeInstanceLock();
  if (!StartAsAnotherCopy(lock)) return 5;
  auto* w = qobject_cast<frmGetPlayers*>(WindowRegistry::Show("frmGetPlayers"));
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  const QStringList action = qEnvironmentVariable(kActionVariable).split('|');
  int row = 0;
  for (int r = 0; r < PlayerListProbe(w).grid->rowCount(); ++r)
    if (PlayerListProbe(w).grid->item(r, 0)->text() == action.value(1)) row = r + 1;
  if (row > 0) PlayerListProbe(w).grid->setCurrentCell(row - 1, 0);
  if (action[0] == "delete") {
    fakes.prompter.answers = {PromptAnswer::Yes};
    w->cmdDelete_Click();
  } else if (action[0] == "rename") {
    fakes.prompter.inputs = {action.value(2)};
    w->cmdModify_Click();
  } else {
    fakes.prompter.inputs = {action.value(1)};
    w->cmdAdd_Click();
  }
  int told = 0;
  for (const RecordedMessage& m : fakes.prompter.messages) {
    if (m.request.title == "Confirm") continue;
    std::fprintf(stderr, "message: %s\n", qPrintable(m.request.text));
    ++told;
  }
  WindowRegistry::CloseAll();
  return told == 0 ? 0 : 3;
});

QProcessEnvironment ChildEnvironment(const QString& routine) {
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert(kTestChildVariable, routine);
  env.insert(kDataDirVariable, QDir::currentPath());
  return env;
}

void RunOtherCopy(const QString& action) {
  QProcess other;
  QProcessEnvironment env = ChildEnvironment("other-copy");
  env.insert(kActionVariable, action);
  other.setProcessEnvironment(env);
  other.start(QCoreApplication::applicationFilePath(), {});
  ASSERT_TRUE(other.waitForFinished(60000)) << "the other copy did not finish";
  ASSERT_EQ(other.exitCode(), 0) << qPrintable(QString::fromLocal8Bit(other.readAllStandardError()));
}

// Lets the other copy act while this copy's dialog is open, as a player would see it happen.
class MeanwhilePrompter : public ScriptedPrompter {
 public:
  std::function<void()> meanwhile;
  PromptAnswer Message(QWidget* parent, const MessageRequest& request) override {
    RunOnce();
    return ScriptedPrompter::Message(parent, request);
  }
  std::optional<QString> Input(QWidget* parent, const InputRequest& request) override {
    RunOnce();
    return ScriptedPrompter::Input(parent, request);
  }

 private:
  void RunOnce() {
    if (meanwhile) std::exchange(meanwhile, nullptr)();
  }
};

QStringList NamesOnDisk() {
  QStringList names;
  for (const PlayerRecord& r : Support::ReadAllPlayers()) names << r.PlayerName;
  return names;
}

QStringList NamesShown(frmGetPlayers* w) {
  QStringList names;
  for (int r = 0; r < PlayerListProbe(w).grid->rowCount(); ++r) names << PlayerListProbe(w).grid->item(r, 0)->text();
  return names;
}

}  // namespace

TEST_F(GetPlayersTest, TwoCopiesOnOneFolderChangeExactlyThePlayerConfirmedOrRefuse) {
  const InstanceLock::Attempt ours = TakeInstanceLock();
  ASSERT_EQ(ours.outcome, InstanceLock::Outcome::Taken);
  const QStringList five = {"Player1", "Player2", "Player3", "Player4", "Player5"};
  const struct {
    const char* what;
    bool rename;          // else delete, both of Player2
    QString meanwhile;    // what the other copy does while this one asks
    QStringList after;    // the file afterwards
    QString refusal;      // start of the message shown, empty for none
  } cases[] = {
      {"delete after the other copy deleted a player above", false, "delete|Player1",
       {"Player3", "Player4", "Player5"}, ""},
      {"delete after the other copy added a player", false, "add|Zed",
       {"Player1", "Player3", "Player4", "Player5", "Zed"}, ""},
      {"delete of a player the other copy deleted", false, "delete|Player2",
       {"Player1", "Player3", "Player4", "Player5"}, "The player could not be removed.\n\nPlayer2 is no longer"},
      {"delete of a player the other copy renamed", false, "rename|Player2|Zed",
       {"Player1", "Zed", "Player3", "Player4", "Player5"}, "The player could not be removed.\n\nPlayer2 is no longer"},
      {"rename after the other copy deleted a player above", true, "delete|Player1",
       {"Bert", "Player3", "Player4", "Player5"}, ""},
      {"rename of a player the other copy renamed", true, "rename|Player2|Zed",
       {"Player1", "Zed", "Player3", "Player4", "Player5"}, "The name could not be changed.\n\nPlayer2 is no longer"},
      {"rename to a name the other copy took", true, "add|Bert",
       {"Player1", "Player2", "Player3", "Player4", "Player5", "Bert"}, "That name is already in the Player List!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    WindowRegistry::CloseAll();
    ProcessEvents();
    std::vector<PlayerRecord> players;
    for (const QString& name : five) players.push_back(Rec(name, 1, 0, 10, std::int16_t(players.size() + 1)));
    WritePlayers(players);
    frmGetPlayers* w = Open();
    MeanwhilePrompter prompter;
    services().prompter = &prompter;
    PlayerListProbe(w).grid->setCurrentCell(RowOf(w, "Player2") - 1, 0);
    prompter.meanwhile = [&] { RunOtherCopy(c.meanwhile); };
    if (c.rename) {
      prompter.inputs = {QString("Bert")};
      Click(PlayerListProbe(w).cmdModify);
    } else {
      prompter.answers = {PromptAnswer::Yes};
      Click(PlayerListProbe(w).cmdDelete);
    }
    EXPECT_FALSE(prompter.meanwhile) << "the other copy never ran";
    EXPECT_EQ(NamesOnDisk(), c.after);
    QStringList shown;
    for (const RecordedMessage& m : prompter.messages)
      if (m.request.title != "Confirm") shown << m.request.text;
    if (c.refusal.isEmpty()) {
      EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    } else {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].startsWith(c.refusal)) << shown[0].toStdString();
    }
    // Either way the list shows the file as it is now.
    EXPECT_EQ(NamesShown(w), c.after);
    services().prompter = &fakes.prompter;
  }
}

TEST_F(GetPlayersTest, TheListFollowsWhatAnotherCopyChangesAndKeepsThePlayerHighlighted) {
  WritePlayers({Rec("Ace", 3, 2, 500, 1), Rec("Bert", 2, 1, 300, 2), Rec("Cleo", 1, 0, 100, 3)});
  frmGetPlayers* w = Open();
  PlayerListProbe(w).grid->setCurrentCell(RowOf(w, "Bert") - 1, 0);
  fakes.prompter.messages.clear();
  RunOtherCopy("delete|Ace");
  ASSERT_TRUE(QTest::qWaitFor([&] { return NamesShown(w) == QStringList({"Bert", "Cleo"}); }, 20000))
      << NamesShown(w).join(',').toStdString();
  EXPECT_EQ(PlayerListProbe(w).grid->item(PlayerListProbe(w).grid->currentRow(), 0)->text(), "Bert");
  EXPECT_EQ(PlayerListProbe(w).grid->item(0, 3)->text(), "1") << "the new ranking is shown";
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
}

namespace {

constexpr const char* kWriterVariable = "VARNHOLT_TEST_WRITER";
constexpr const char* kGoVariable = "VARNHOLT_TEST_GO";
constexpr int kOperations = 160;

// A writer of the stress test: adds two players of its own, then deletes one of its own or one of
// the other writer's, printing one line per operation: "added X", "deleted X" or
// "refused <kind> X: why", and last how often it found the other writer's players.
const bool kWriterChild = RegisterTestChild("writer", [] {
  static FakeServices fakes;
  SetServices(fakes.AsServices());
  const InstanceLock::Attempt lock = TakeInstanceLock();
  if (!StartAsAnotherCopy(lock)) return 5;
  const QString me = qEnvironmentVariable(kWriterVariable);
  const QString go = qEnvironmentVariable(kGoVariable);
  QFile(go + "." + me).open(QIODevice::WriteOnly);  // ready
  QElapsedTimer waited;
  waited.start();
  while (!QFileInfo::exists(go))
    if (waited.elapsed() > 60000) return 6; else QThread::usleep(500);
  QStringList mine;
  int seen = 0;
  for (int i = 0; i < kOperations; ++i) {
    QString name;
    bool done = false;
    const bool adding = i % 3 != 2 || mine.isEmpty();
    if (adding) {
      name = QString("%1%2").arg(me).arg(i);
      done = Support::AddPlayer(name);
      if (done) mine << name;
    } else {
      name = mine.takeFirst();
      // Every other delete goes for the other writer's newest player instead.
      const std::vector<PlayerRecord> now = Support::ReadAllPlayers();
      const auto other = std::find_if(now.rbegin(), now.rend(), [&](const PlayerRecord& r) {
        return !r.PlayerName.startsWith(me);
      });
      if (other != now.rend()) ++seen;
      if (i % 6 == 5 && other != now.rend()) {
        mine.prepend(name);
        name = other->PlayerName;
      }
      done = Support::DeletePlayer(name);
    }
    if (done)
      std::printf("%s %s\n", adding ? "added" : "deleted", qPrintable(name));
    else
      std::printf("refused %s %s: %s\n", adding ? "add" : "delete", qPrintable(name),
                  qPrintable(Support::LastFileError()));
  }
  std::printf("seen %d\n", seen);
  return 0;
});

}  // namespace

TEST_F(RosterTest, TwoWritersAtOnceLoseNothingAndLeaveTheFileWhole) {
  const QString go = QDir::current().absoluteFilePath("go");
  QProcess writers[2];
  const char* names[2] = {"A", "B"};
  for (int k = 0; k < 2; ++k) {
    QProcessEnvironment env = ChildEnvironment("writer");
    env.insert(kWriterVariable, names[k]);
    env.insert(kGoVariable, go);
    writers[k].setProcessEnvironment(env);
    writers[k].start(QCoreApplication::applicationFilePath(), {});
  }
  // Both start their work at the same moment.
  QElapsedTimer waited;
  waited.start();
  while (!(QFileInfo::exists(go + ".A") && QFileInfo::exists(go + ".B")) && waited.elapsed() < 60000)
    QThread::msleep(5);
  WriteBytes(go, "go");

  std::set<QString> added, deleted;
  int refused = 0;
  int seenOthers = 0;
  for (int k = 0; k < 2; ++k) {
    SCOPED_TRACE(names[k]);
    ASSERT_TRUE(writers[k].waitForFinished(120000)) << "a writer did not finish";
    ASSERT_EQ(writers[k].exitCode(), 0) << qPrintable(QString::fromLocal8Bit(writers[k].readAllStandardError()));
    const QStringList lines = QString::fromLocal8Bit(writers[k].readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), kOperations + 1) << "every operation is either done or refused";
    ASSERT_TRUE(lines.last().startsWith("seen ")) << lines.last().toStdString();
    seenOthers += lines.last().mid(5).toInt();
    for (const QString& line : lines.mid(0, kOperations)) {
      const QStringList words = line.split(' ');
      if (words[0] == "added") {
        EXPECT_TRUE(added.insert(words[1]).second) << line.toStdString();
      } else if (words[0] == "deleted") {
        EXPECT_TRUE(deleted.insert(words[1]).second) << "deleted twice: " << line.toStdString();
      } else {
        ASSERT_EQ(words[0], "refused") << line.toStdString();
        EXPECT_TRUE(line.contains(QDir::current().absoluteFilePath("Varnholt.Data"))) << line.toStdString();
        ++refused;
      }
    }
  }
  // The two shared one file: a writer found the other's players in it. (Both need not: on a
  // busy machine one may be well ahead of the other.)
  EXPECT_GT(seenOthers, 0);
  for (const QString& name : deleted) EXPECT_TRUE(added.count(name)) << "deleted but never added: " << name.toStdString();

  const QByteArray bytes = FileBytes("Varnholt.Data");
  ASSERT_EQ(bytes.size() % Support::kRecordLength, 0);
  std::set<QString> onDisk;
  for (const PlayerRecord& r : Support::ReadAllPlayers())
    EXPECT_TRUE(onDisk.insert(r.PlayerName).second) << "twice in the file: " << r.PlayerName.toStdString();
  std::set<QString> expected;
  for (const QString& name : added)
    if (!deleted.count(name)) expected.insert(name);
  EXPECT_EQ(onDisk, expected);
  // Only the list, the lock and the test's own signal files are left: no scratch file.
  EXPECT_EQ(QDir().entryList(QDir::Files | QDir::Hidden, QDir::Name),
            (QStringList{".Varnholt.Data.lock", "Varnholt.Data", "go", "go.A", "go.B"}));
  std::printf("two writers: %zu added, %zu deleted, %d refused\n", added.size(), deleted.size(), refused);
}
