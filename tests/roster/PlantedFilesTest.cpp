// What someone else may put where the program keeps its files: FIFOs, devices, folders, links
// (some owned by another user), oversized files, in the data folder and the runtime folder.
// Nothing hangs, nothing is read or written through another user's link, and nothing kept is
// easier to read than what it was copied from. Rows with another owner or a device need root;
// elsewhere they are skipped with a message.

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <functional>
#include <iostream>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "RosterFixture.h"
#include "shell/InstanceLock.h"

using namespace Support;
using basVarnholt::session;

namespace {

constexpr uid_t kOtherUser = 65534;  // nobody
const QString kData = QStringLiteral("Varnholt.Data");
const QString kPrivate = QStringLiteral("private/secret");
const QByteArray kSecret = BytesOf(Rec("Secret", 1, 1, 99, 1));

// Clears the working folder without opening anything in it. The System filter is what lists FIFOs,
// devices and dangling links, so a planted item cannot survive into the next row. isDir() follows
// links, hence the isSymLink() test: a link to a folder must be unlinked itself, not emptied
// through.
void EmptyTheFolder() {
  QDir here(QDir::currentPath());
  for (const QFileInfo& f : here.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
    if (f.isDir() && !f.isSymLink()) QDir(f.filePath()).removeRecursively();
    else ::unlink(QFile::encodeName(f.filePath()).constData());
  }
}

// A file only its owner may read, which a planted link points at.
void MakePrivateFile() {
  ASSERT_TRUE(QDir().mkpath("private"));
  WriteBytes(kPrivate, kSecret);
  ASSERT_EQ(::chmod(QFile::encodeName(kPrivate).constData(), 0600), 0);
}

// symlink() stores the target as plain text and resolves a relative one from the link's own
// folder, so the rows here pass absolute paths. lchown() changes the owner of the link itself;
// chown() would hand over the target instead and leave the link ours.
void Link(const QString& target, const QString& at, bool otherUser) {
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(at).constData()), 0);
  if (otherUser) {
    ASSERT_EQ(::lchown(QFile::encodeName(at).constData(), kOtherUser, kOtherUser), 0);
  }
}

void Fifo(const QString& at) { ASSERT_EQ(::mkfifo(QFile::encodeName(at).constData(), 0600), 0); }

// Uses lstat(), so a link reports itself and not what it points at. A missing path gives 0, which
// S_ISFIFO and S_ISREG both reject.
mode_t ModeOf(const QString& path) {
  struct stat st {};
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode : 0;
}

// Each record carries its own position as its rank, so the list is in valid rank order. The
// oversized row asks for 3000, which has to stay above kMostRecordsRead for that row to mean
// anything.
std::vector<PlayerRecord> Many(int count) {
  std::vector<PlayerRecord> records;
  for (int i = 1; i <= count; ++i) records.push_back(Rec(QString("P%1").arg(i), 1, 0, 5, std::int16_t(i)));
  return records;
}

// One thing to plant and what must follow. The planted text doubles as the trace label and as the
// entry in the skip message; needsRoot marks rows that use chown to another owner or mknod.
struct Row {
  const char* planted;
  bool needsRoot;
  std::function<void()> plant;
  std::function<void()> outcome;
};

// Runs the rows that can run here; true when some had to be left out.
bool RunRows(const std::vector<Row>& rows) {
  const bool root = ::geteuid() == 0;
  QStringList skipped;
  for (const Row& row : rows) {
    if (row.needsRoot && !root) {
      skipped << row.planted;
      continue;
    }
    SCOPED_TRACE(row.planted);
    // Each row starts from an empty folder and reset player-file state, so leftovers of the row
    // before cannot decide its outcome.
    EmptyTheFolder();
    ResetPlayerFileState();
    // An ASSERT that fails inside plant ends just that lambda. The outcome still runs, so its
    // failures may merely follow from the first one.
    row.plant();
    row.outcome();
  }
  EmptyTheFolder();
  if (!skipped.isEmpty())
    std::cout << "Not run without root (another owner needs chown, a device mknod): " << skipped.join("; ").toStdString() << std::endl;
  return !skipped.isEmpty();
}

// Reading and every change are refused with `why` in the message, and what is planted stays.
void ExpectRefused(const QString& why) {
  // Reading comes first and must leave the count at 0, so the refused file does not pass for a
  // list with players in it. Closing after the failed open is part of the sequence, and the
  // changes then have to fail on their own, not because a handle was left open.
  EXPECT_FALSE(OpenPlayerFile());
  EXPECT_TRUE(LastFileError().contains(why)) << LastFileError().toStdString();
  EXPECT_EQ(session().NumPlayers, 0);
  ClosePlayerFile();
  EXPECT_FALSE(AddPlayer("Zed"));
  EXPECT_TRUE(LastFileError().contains(why)) << LastFileError().toStdString();
  EXPECT_FALSE(ReplacePlayerFile({Rec("Zed")}));
  // A .damaged copy would mean that the content had been read and written out under a new name.
  EXPECT_FALSE(QFileInfo::exists(kData + ".damaged"));
}

void ExpectSecretUntouched() {
  EXPECT_EQ(FileBytes(kPrivate), kSecret);
  // The mask 07777 strips the file type from st_mode and leaves the permission bits, set-id and
  // sticky bits included.
  EXPECT_EQ(ModeOf(kPrivate) & 07777, 0600u);
}

}  // namespace

TEST_F(RosterTest, FilesPlantedInTheDataFolderAreNeverWaitedOnFollowedOrCopiedOut) {
  const QString full = QDir::current().absoluteFilePath(kData);
  const std::vector<Row> rows = {
      {"a FIFO as the player file", false, [] { Fifo(kData); },
       [] {
         ExpectRefused("is not a regular file");
         EXPECT_TRUE(S_ISFIFO(ModeOf(kData)));
       }},
      {"a link to /dev/zero", false, [] { Link("/dev/zero", kData, false); },
       [] { ExpectRefused("is not a regular file"); }},
      {"a link to /dev/full", false, [] { Link("/dev/full", kData, false); },
       [] { ExpectRefused("is not a regular file"); }},
      {"a folder as the player file", false, [] { ASSERT_TRUE(QDir().mkdir(kData)); },
       [] {
         ExpectRefused("is not a regular file");
         EXPECT_TRUE(QFileInfo(kData).isDir());
       }},
      {"another user's link to a private file of ours", true,
       [] {
         MakePrivateFile();
         Link(QDir::current().absoluteFilePath(kPrivate), kData, true);
       },
       [&] {
         // The message must name the file by its absolute path, directly followed by the reason.
         // Ownership of the link decides here, since the target itself is ours.
         ExpectRefused(full + ": is a link that belongs to another user");
         ExpectSecretUntouched();
         EXPECT_TRUE(QFileInfo(kData).isSymLink());
       }},
      {"a link of ours to another user's file", true,
       [] {
         MakePrivateFile();
         ASSERT_EQ(::chown(QFile::encodeName(kPrivate).constData(), kOtherUser, kOtherUser), 0);
         Link(QDir::current().absoluteFilePath(kPrivate), kData, false);
       },
       [] {
         // The link is ours this time, so the owner of the file behind it has to be checked as
         // well.
         ExpectRefused("a file of another user");
         EXPECT_EQ(FileBytes(kPrivate), kSecret);
       }},
      {"an oversized file only its owner may read", false,
       [] {
         WritePlayers(Many(3000));
         ASSERT_EQ(::chmod(QFile::encodeName(kData).constData(), 0600), 0);
       },
       [] {
         const QByteArray before = FileBytes(kData);
         ASSERT_TRUE(OpenPlayerFile());
         // Reading stops at the cap instead of failing, and the records beyond it count as damage.
         EXPECT_EQ(session().NumPlayers, kMostRecordsRead);
         ClosePlayerFile();
         EXPECT_TRUE(TakeDamageNotice());
         // A file cut at the cap counts as a full list, so an add is refused while a delete still
         // works.
         EXPECT_FALSE(AddPlayer("Zed"));
         EXPECT_EQ(LastRefusal(), Refusal::ListFull);
         ASSERT_TRUE(DeletePlayer("P1")) << LastFileError().toStdString();
         // The whole original is kept aside, as private as it was.
         EXPECT_EQ(FileBytes(kData + ".damaged"), before);
         EXPECT_EQ(ModeOf(kData + ".damaged") & 07777, 0600u);
         // The rewritten file holds the records that were read, less P1. Those beyond the cap
         // survive in the .damaged copy alone.
         EXPECT_EQ(ReadAllPlayers().size(), std::size_t(kMostRecordsRead - 1));
       }},
      {"a torn file only its owner may read", false,
       [] {
         WriteBytes(kData, BytesOf(Many(3)) + "torn");
         ASSERT_EQ(::chmod(QFile::encodeName(kData).constData(), 0600), 0);
       },
       [] {
         // Three records and four stray bytes make 91 bytes. The add must copy all 91 aside before
         // it replaces the file, and the copy must take over mode 0600.
         ASSERT_TRUE(AddPlayer("Zed"));
         EXPECT_EQ(FileBytes(kData + ".damaged"), BytesOf(Many(3)) + "torn");
         EXPECT_EQ(ModeOf(kData + ".damaged") & 07777, 0600u);
       }},
      {"a FIFO as the change lock", false,
       [] {
         WritePlayers(Many(2));
         Fifo(".Varnholt.Data.lock");
       },
       [] {
         ASSERT_EQ(ReadAllPlayers().size(), 2u) << "reading takes no lock";
         // Opening a FIFO can block until another process opens its other end, so the add has to
         // give up here instead of waiting.
         EXPECT_FALSE(AddPlayer("Zed"));
         EXPECT_TRUE(LastFileError().contains(".Varnholt.Data.lock: is not a regular file")) << LastFileError().toStdString();
         EXPECT_EQ(FileBytes(kData), BytesOf(Many(2)));
       }},
      {"a link as the change lock", false,
       [] {
         WritePlayers(Many(2));
         MakePrivateFile();
         Link(QDir::current().absoluteFilePath(kPrivate), ".Varnholt.Data.lock", false);
       },
       [] {
         // The player file may be a link of ours, but the lock may not, whoever owns it.
         EXPECT_FALSE(DeletePlayer("P1"));
         EXPECT_TRUE(LastFileError().contains(".Varnholt.Data.lock: is a link")) << LastFileError().toStdString();
         EXPECT_EQ(FileBytes(kData), BytesOf(Many(2)));
         ExpectSecretUntouched();
       }},
      {"another user's link at this copy's scratch name", true,
       [] {
         WritePlayers(Many(2));
         MakePrivateFile();
         Link(QDir::current().absoluteFilePath(kPrivate), ScratchFileName(), true);
       },
       [] {
         // A link at the scratch name does not stop the change. It must be gone afterwards, and
         // the secret behind it must not have received the new records.
         ASSERT_TRUE(AddPlayer("Zed")) << LastFileError().toStdString();
         EXPECT_EQ(ReadAllPlayers().size(), 3u);
         ExpectSecretUntouched();
         EXPECT_FALSE(QFileInfo(ScratchFileName()).isSymLink());
       }},
  };
  // Skipping comes last because GTEST_SKIP returns at once; by now the rows that could run have
  // reported.
  if (RunRows(rows)) GTEST_SKIP() << "the rows with another owner or a device need root";
}

TEST_F(RosterTest, FilesPlantedAtTheInstanceLockNeverHangStartUpNorLockTheUserOut) {
  const QString lock = QStringLiteral("rt/Varnholt.lock");
  const auto take = [lock] { return InstanceLock::Take(lock, QStringLiteral("varnholt")); };
  // An unusable lock is reported with its absolute path and the reason. It must not look like a
  // running copy either, or the user would be told that the program is already open.
  const auto expectUnusable = [take, lock](const QString& why) {
    const InstanceLock::Attempt attempt = take();
    EXPECT_EQ(attempt.outcome, InstanceLock::Outcome::Unusable);
    EXPECT_TRUE(attempt.problem.contains(QFileInfo(lock).absoluteFilePath() + why)) << attempt.problem.toStdString();
    EXPECT_FALSE(InstanceLock::HeldByLiveCopy(lock, QStringLiteral("varnholt")));
  };
  // ModeOf() does not follow links, so a regular file here proves that a planted link was replaced
  // and not locked through.
  const auto expectTaken = [take, lock] {
    const InstanceLock::Attempt attempt = take();
    ASSERT_EQ(attempt.outcome, InstanceLock::Outcome::Taken) << attempt.problem.toStdString();
    EXPECT_TRUE(S_ISREG(ModeOf(lock)));
  };
  // EmptyTheFolder() removes rt along with the rest, so each plant has to make it again.
  const auto folder = [] { ASSERT_TRUE(QDir().mkdir("rt")); };
  const std::vector<Row> rows = {
      {"a FIFO", false, [=] { folder(); Fifo(lock); },
       [=] {
         expectUnusable(" is not a regular file");
         EXPECT_TRUE(S_ISFIFO(ModeOf(lock)));
       }},
      {"a device", true,
       [=] {
         folder();
         ASSERT_EQ(::mknod(QFile::encodeName(lock).constData(), S_IFCHR | 0600, makedev(1, 3)), 0);
       },
       [=] { expectUnusable(" is not a regular file"); }},
      {"a folder", false, [=] { folder(); ASSERT_TRUE(QDir().mkdir(lock)); },
       [=] { expectUnusable(" is a folder"); }},
      {"another user's link to a private file of ours", true,
       [=] {
         folder();
         MakePrivateFile();
         Link(QDir::current().absoluteFilePath(kPrivate), lock, true);
       },
       [=] {
         // Where a FIFO or folder makes the lock unusable, a foreign link is put out of the way
         // and the lock is taken.
         expectTaken();
         ExpectSecretUntouched();
       }},
      {"an oversized file of junk", false,
       [=] {
         folder();
         // 4 << 20 is 4194304 bytes, far more than a lock file needs; the junk must not pass for a
         // live holder.
         WriteBytes(lock, QByteArray(4 << 20, '7'));
       },
       [=] { expectTaken(); }},
  };
  if (RunRows(rows)) GTEST_SKIP() << "the rows with another owner or a device need root";
}
