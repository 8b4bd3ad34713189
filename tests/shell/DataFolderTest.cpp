/*
 * Starts the program inside the test process with different data folders and checks which folder
 * is chosen, what is created or renamed there, and what the user is told when the file system
 * refuses. The fixture first sets the folder, then calls the start-up routine and keeps the
 * instance lock it returns. Roster calls then read or change the player file, and the messages
 * recorded by a fake prompter show what would have appeared on the screen. Tests of refused access
 * take write permission from a folder and give it back before the test ends.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTemporaryDir>

#include "roster/RosterFixture.h"
#include "roster/WithoutRootOverride.h"
#include "shell/DataFolder.h"
#include "shell/basVarnholt.h"

namespace {

using basVarnholt::session;

// Read and execute without write: the folder can be listed and entered, but nothing in it can be
// created, renamed or removed.
constexpr auto kReadOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
constexpr auto kWritable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

class DataFolderTest : public RosterTest {
 protected:
  // Start-up opens a window, so the windows are closed first, then the lock is released, and the
  // base fixture cleans up last.
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    lock_.reset();
    RosterTest::TearDown();
  }
  // Start-up with the data folder at `dir`.
  void StartIn(const QString& dir) {
    DataFolder::Use(dir);
    // Main runs before the old value of lock_ is released, and a lock naming this live process
    // counts as another copy running. A test that starts twice must therefore reset lock_ in
    // between.
    lock_ = basVarnholt::Main();
    // A failed assertion here leaves just this helper; the calling test goes on.
    ASSERT_NE(lock_, nullptr);
  }
  QStringList MessageTexts() const {
    QStringList texts;
    for (const RecordedMessage& m : fakes.prompter.messages) texts << m.request.text;
    return texts;
  }
  QString Here(const QString& name) const { return QDir::currentPath() + '/' + name; }

  std::unique_ptr<QLockFile> lock_;
};

TEST_F(DataFolderTest, TheOptionWinsOverTheVariableWhichWinsOverTheUsersDataFolder) {
  const ScopedEnv xdg("XDG_DATA_HOME", Here("xdg"));
  // An unset and an empty variable both fall through to the user's folder. The last case shows the
  // clean-up of a relative option: "relative/./dir/" becomes the absolute path of relative/dir,
  // without the dot or the trailing slash.
  const struct { QString option, variable, expected; } cases[] = {
      {"", QString(), Here("xdg/Varnholt")},
      {"", "", Here("xdg/Varnholt")},
      {"", Here("from-env"), Here("from-env")},
      {Here("from-option"), Here("from-env"), Here("from-option")},
      {"relative/./dir/", QString(), Here("relative/dir")},
  };
  for (const auto& c : cases) {
    const ScopedEnv variable("VARNHOLT_DATA_DIR", c.variable);
    EXPECT_EQ(DataFolder::Resolve(c.option), c.expected) << c.option.toStdString() << " " << c.variable.toStdString();
  }
}

TEST_F(DataFolderTest, StartUpMakesTheFolderAndAdoptsTheOldFileThere) {
  const QString dir = Here("home/.local/share/Varnholt");
  // A decoy: the same old file name in the working folder, which must be left alone by both
  // starts.
  WriteBytes(Here("Varnholt.Dat"), "in the working folder");
  StartIn(dir);
  EXPECT_TRUE(QFileInfo(dir).isDir()) << "a missing folder is made";
  EXPECT_EQ(session().DataFile, dir + "/Varnholt.Data");
  EXPECT_FALSE(QFileInfo::exists(session().DataFile)) << "nothing to adopt, nothing made";
  lock_.reset();

  WriteBytes(dir + "/Varnholt.Dat", "old players");
  StartIn(dir);
  // The old file is renamed, not copied: its bytes are found under the new name and the old name
  // is gone.
  EXPECT_EQ(FileBytes(dir + "/Varnholt.Data"), "old players");
  EXPECT_FALSE(QFileInfo::exists(dir + "/Varnholt.Dat"));
  EXPECT_EQ(FileBytes(Here("Varnholt.Dat")), "in the working folder") << "the working folder is not the data folder";
  EXPECT_FALSE(QFileInfo::exists(Here("Varnholt.Data")));
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
}

TEST_F(DataFolderTest, TheCopyOfADamagedFileIsKeptBesideItInTheDataFolder) {
  const QString dir = Here("data");
  QDir().mkpath(dir);
  // One whole record followed by four stray bytes, as an interrupted write might leave.
  const QByteArray torn = BytesOf({Rec("Ace", 2, 1, 40, 1)}) + "torn";
  WriteBytes(dir + "/Varnholt.Data", torn);
  StartIn(dir);
  ASSERT_TRUE(Support::AddPlayer("Bert"));
  // The copy is compared after a player was added, so it must hold the bytes from before that
  // write, stray ones included.
  EXPECT_EQ(FileBytes(dir + "/Varnholt.Data.damaged"), torn);
  EXPECT_FALSE(QFileInfo::exists(Here("Varnholt.Data.damaged")));
  // Ace from the whole record and the new Bert: the damage costs neither.
  EXPECT_EQ(Support::ReadAllPlayers().size(), 2u);
}

TEST_F(DataFolderTest, AReadOnlyFolderLosesNothingAndEveryMessageNamesTheFullPath) {
  const QString dir = Here("shared");
  QDir().mkpath(dir);
  WritePlayers({Rec("Ace", 2, 1, 40, 1), Rec("Bert")}, dir + "/Varnholt.Data");
  // The file and its folder are both closed to writing, so neither writing in place nor replacing
  // the file through a new one can work.
  QFile::setPermissions(dir + "/Varnholt.Data", QFileDevice::ReadOwner);
  QFile::setPermissions(dir, kReadOnly);
  const QByteArray before = FileBytes(dir + "/Varnholt.Data");
  {
    // Root ignores permission bits, so without this the writes would succeed when the tests run as
    // root. The assertion stops the test if the privilege could not be dropped.
    WithoutRootOverride lowered;
    ASSERT_TRUE(lowered.Active());
    StartIn(dir);
    EXPECT_TRUE(fakes.prompter.messages.isEmpty()) << MessageTexts().join('|').toStdString();
    ASSERT_EQ(Support::ReadAllPlayers().size(), 2u) << "the players are still shown";
    EXPECT_FALSE(Support::AddPlayer("Cleo"));
    EXPECT_TRUE(Support::LastFileError().startsWith(dir + "/Varnholt.Data: ")) << Support::LastFileError().toStdString();
    EXPECT_FALSE(Support::DeletePlayer("Bert"));
    EXPECT_TRUE(Support::LastFileError().startsWith(dir + "/Varnholt.Data: ")) << Support::LastFileError().toStdString();
  }
  // Made writable again so that the folder can be cleaned up afterwards.
  QFile::setPermissions(dir, kWritable);
  EXPECT_EQ(FileBytes(dir + "/Varnholt.Data"), before);
  // The listing must hold the player file alone: a failed save may leave no temporary or damaged
  // copy behind.
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"Varnholt.Data"});
}

TEST_F(DataFolderTest, AnOldFileThatCannotBeRenamedIsStillUsedAndTheUserIsTold) {
  const QString dir = Here("old-only");
  QDir().mkpath(dir);
  WritePlayers({Rec("Ace", 2, 1, 40, 1)}, dir + "/Varnholt.Dat");
  QFile::setPermissions(dir, kReadOnly);
  {
    WithoutRootOverride lowered;
    ASSERT_TRUE(lowered.Active());
    StartIn(dir);
    ASSERT_EQ(fakes.prompter.messages.size(), 1);
    const MessageRequest& m = fakes.prompter.messages[0].request;
    EXPECT_EQ(m.title, "Varnholt");
    EXPECT_EQ(m.icon, PromptIcon::Exclamation);
    EXPECT_TRUE(m.text.startsWith("The Player List of an older version\n" + dir + "/Varnholt.Dat\ncould not be renamed to\n" +
                                  dir + "/Varnholt.Data:\n"))
        << m.text.toStdString();
    // When the rename fails, the session carries on with the old name, so the players stay
    // readable.
    EXPECT_EQ(session().DataFile, dir + "/Varnholt.Dat");
    ASSERT_EQ(Support::ReadAllPlayers().size(), 1u);
    EXPECT_EQ(Support::ReadAllPlayers()[0].PlayerName, "Ace");
  }
  QFile::setPermissions(dir, kWritable);
  EXPECT_EQ(QDir(dir).entryList(QDir::Files), QStringList{"Varnholt.Dat"});
}

TEST_F(DataFolderTest, AFolderThatCannotBeMadeIsReportedByPathAndTheProgramStillStarts) {
  QDir().mkpath(Here("locked"));
  QFile::setPermissions(Here("locked"), kReadOnly);
  const QString dir = Here("locked/Varnholt");
  {
    WithoutRootOverride lowered;
    ASSERT_TRUE(lowered.Active());
    StartIn(dir);
  }
  // Restored before the assertions, since a failing one returns at once and would leave a locked
  // folder behind.
  QFile::setPermissions(Here("locked"), kWritable);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.text,
            "The folder for the Player List could not be created:\n" + dir +
                ": Permission denied\n\nPlayers cannot be saved until it can.");
  bool shown = false;
  for (QWidget* w : QApplication::topLevelWidgets()) shown |= w->isVisible();
  EXPECT_TRUE(shown) << "the first window opens all the same";
}

}  // namespace
