// A player file that is a symbolic link: every change reaches the linked file, is made beside
// it, and the link stays a link.

#include <QDir>
#include <QFileInfo>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

#include "FailingDisk.h"
#include "RosterFixture.h"

using namespace Support;
using basVarnholt::session;

namespace {

const QString kData = QStringLiteral("Varnholt.Data");
const QString kTarget = QStringLiteral("real/players.bin");

std::vector<PlayerRecord> Club() {
  return {Rec("Ann", 2, 1, 40, 1, 7), Rec("Bob", 1, 0, 20, 2), Rec("Cy", 0, 0, 0, 0)};
}

// Remembers where each scratch file was made.
struct ScratchPlaces : FailingDisk {
  QStringList from;
  int Rename(const char* source, const char* to) override {
    from << QFileInfo(QString::fromLocal8Bit(source)).absolutePath();
    return FailingDisk::Rename(source, to);
  }
};

}  // namespace

TEST_F(RosterTest, EveryChangeThroughALinkReachesTheLinkedFileAndKeepsTheLink) {
  const struct {
    const char* change;
    std::vector<PlayerRecord> start;
    std::function<bool()> run;
  } cases[] = {
      {"add", Club(), [] { return AddPlayer("Zed"); }},
      {"rename", Club(), [] { return RenamePlayer("Bob", "Bobby"); }},
      {"delete", Club(), [] { return DeletePlayer("Ann"); }},
      {"set update", Club(),
       [] {
         auto records = ReadAllPlayers();
         std::swap(records[0], records[1]);
         return ReplacePlayerFile(records);
       }},
      {"delete the only player", {Rec("Ann")}, [] { return DeletePlayer("Ann"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    // The same change on a plain file says what the linked file must hold afterwards.
    ResetPlayerFileState();
    QFile::remove(kData);
    WritePlayers(c.start);
    ASSERT_TRUE(c.run());
    const QByteArray expected = FileBytes(kData);
    QFile::remove(kData);

    ResetPlayerFileState();
    QDir("real").removeRecursively();
    ASSERT_TRUE(QDir().mkdir("real"));
    WritePlayers(c.start, kTarget);
    ASSERT_EQ(::symlink(kTarget.toLocal8Bit().constData(), kData.toLocal8Bit().constData()), 0);
    ScratchPlaces disk;
    disk.Install();
    ASSERT_TRUE(c.run()) << LastFileError().toStdString();

    EXPECT_TRUE(QFileInfo(kData).isSymLink());
    EXPECT_EQ(QFileInfo(kData).symLinkTarget(), QFileInfo(kTarget).absoluteFilePath());
    EXPECT_EQ(FileBytes(kTarget), expected);
    EXPECT_EQ(QDir().entryList(QDir::Files | QDir::System), QStringList{kData});
    EXPECT_EQ(QDir("real").entryList(QDir::Files), QStringList{"players.bin"});
    EXPECT_EQ(disk.from, QStringList{QFileInfo("real").absoluteFilePath()});
    QFile::remove(kData);
  }
}

TEST_F(RosterTest, AReplaceKeepsTheFilesPermissions) {
  WritePlayers(Club());
  ASSERT_EQ(::chmod("Varnholt.Data", 0640), 0);
  ASSERT_TRUE(AddPlayer("Zed"));
  struct stat st {};
  ASSERT_EQ(::stat("Varnholt.Data", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);

  // A file the program creates gets what the user's mask allows, as any new file does.
  QFile::remove("Varnholt.Data");
  const mode_t mask = ::umask(022);
  ASSERT_TRUE(AddPlayer("Zed"));
  ::umask(mask);
  ASSERT_EQ(::stat("Varnholt.Data", &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0644u);
}
