// A failing disk during every change of the player file, through the real windows: whichever
// write, flush, sync or rename fails, the file holds either exactly what it held before or
// exactly the new list, no scratch file is left, and the message says which.

#include <QDir>
#include <QPointer>
#include <cstring>
#include <functional>

#include "FailingDisk.h"
#include "GetPlayersFixture.h"
#include "results/SummaryText.h"
#include "results/frmSummary.h"

using basVarnholt::session;

namespace {

const QString kData = QStringLiteral("Varnholt.Data");

std::vector<PlayerRecord> Club() {
  return {Rec("Ann", 2, 1, 40, 1, 7), Rec("Bob", 1, 0, 20, 2), Rec("Cy", 0, 0, 0, 0)};
}

struct Change {
  const char* name;
  const char* failureTitle;
  const char* failureStart;  // how the failure message begins
  std::function<void(GetPlayersTest&, FakeServices&)> run;
};

}  // namespace

class DiskFaultTest : public GetPlayersTest {
 protected:
  frmGetPlayers* OpenOn(int row) {
    frmGetPlayers* w = Open();
    QTableWidgetItem* item = PlayerListProbe(w).grid->item(row - 1, 0);
    QTest::mouseClick(PlayerListProbe(w).grid->viewport(), Qt::LeftButton, {}, PlayerListProbe(w).grid->visualItemRect(item).center());
    ProcessEvents();
    fakes.prompter.messages.clear();
    return w;
  }

  void FinishSet() {
    auto& s = session();
    s.PlayerNames[1] = "Ann";
    s.PlayerNames[2] = "Bob";
    s.RoundsWon[1] = 6;
    s.RoundsWon[2] = 4;
    s.TotalKills[1] = 300;
    s.TotalKills[2] = 100;
    s.SetCompleted = true;
    QPointer<QWidget> w = WindowRegistry::Show("frmSummary");
    ProcessEvents();
    fakes.prompter.messages.clear();
    Click(w->findChild<ZorButton*>("cmdOkay"));
    ProcessEvents();
  }

  const std::vector<Change> changes = {
      {"add", "Player List", "The player could not be added.",
       [](GetPlayersTest&, FakeServices& f) { f.prompter.inputs = {QString("Zed")}; }},
      {"rename", "Player List", "The name could not be changed.",
       [](GetPlayersTest&, FakeServices& f) { f.prompter.inputs = {QString("Bobby")}; }},
      {"delete", "Player List", "The player could not be removed.", [](GetPlayersTest&, FakeServices&) {}},
      {"set update", Results::kPlayersUpdateTitle, "The Player List could not be updated.",
       [](GetPlayersTest&, FakeServices&) {}},
  };

  void Run(const Change& c) {
    const QString name = QString::fromLatin1(c.name);
    if (name == "set update") {
      FinishSet();
      return;
    }
    frmGetPlayers* w = OpenOn(2);
    c.run(*this, fakes);
    if (name == "add") Click(PlayerListProbe(w).cmdAdd);
    if (name == "rename") Click(PlayerListProbe(w).cmdModify);
    if (name == "delete") Click(PlayerListProbe(w).cmdDelete);
  }

  void Reset() {
    WindowRegistry::CloseAll();
    ProcessEvents();
    Support::ResetPlayerFileState();
    basVarnholt::ResetSession();
    session().DataFile = kData;
    fakes.prompter.messages.clear();
    fakes.prompter.inputs.clear();
    fakes.prompter.answers.clear();
    WritePlayers(Club());
  }
};

TEST_F(DiskFaultTest, EveryFailingStepLeavesTheOldFileOrTheNewOneAndSaysWhich) {
  const QByteArray before = BytesOf(Club());
  for (const Change& c : changes) {
    SCOPED_TRACE(c.name);
    // A clean run gives the new contents and how many steps of each kind the change takes.
    Reset();
    FailingDisk counter;
    counter.Install();
    Run(c);
    const QByteArray after = FileBytes(kData);
    ASSERT_NE(after, before);
    // The rule itself, not a recording: the new file is complete on the disk before it takes
    // the old one's name, and the folder holds the new name before the change is reported.
    EXPECT_EQ(counter.Sequence(),
              (std::vector<std::string>{"write", "flush", "sync file", "rename", "sync folder"}));
    const int syncs = counter.Count(FailingDisk::Step::Sync);
    Support::SetDiskIo(nullptr);

    for (FailingDisk::Step step : {FailingDisk::Step::Write, FailingDisk::Step::Flush, FailingDisk::Step::Sync,
                                   FailingDisk::Step::Rename}) {
      ASSERT_GT(counter.Count(step), 0) << NameOf(step);
      for (int n = 1; n <= counter.Count(step); ++n) {
        for (int error : {ENOSPC, EIO}) {
          SCOPED_TRACE(testing::Message() << NameOf(step) << " #" << n << " fails with " << std::strerror(error));
          Reset();
          FailingDisk disk(step, n, error);
          disk.Install();
          Run(c);
          Support::SetDiskIo(nullptr);
          ASSERT_TRUE(disk.Failed());
          EXPECT_EQ(QDir().entryList(QDir::Files), QStringList{kData}) << "a scratch file is left";

          QStringList failures;
          for (const RecordedMessage& m : fakes.prompter.messages)
            if (m.request.text.startsWith(QLatin1String(c.failureStart))) failures << m.request.text;
          // Only the sync of the folder comes after the rename: the new list is then in place.
          const bool afterRename = step == FailingDisk::Step::Sync && n == syncs;
          if (afterRename) {
            EXPECT_EQ(FileBytes(kData), after);
            EXPECT_TRUE(failures.isEmpty()) << failures.join("|").toStdString();
            continue;
          }
          EXPECT_EQ(FileBytes(kData), before);
          ASSERT_EQ(failures.size(), 1);
          const QString& text = failures[0];
          EXPECT_TRUE(text.contains(QString::fromLocal8Bit(std::strerror(error)))) << text.toStdString();
          EXPECT_TRUE(text.endsWith("The Player List on disk has not been changed:\n" +
                                    QDir::current().absoluteFilePath(kData)))
              << text.toStdString();
          const auto box = std::find_if(fakes.prompter.messages.begin(), fakes.prompter.messages.end(),
                                        [&](const RecordedMessage& m) { return m.request.text == text; });
          EXPECT_EQ(box->request.title, QString::fromLatin1(c.failureTitle));
        }
      }
    }
  }
}
