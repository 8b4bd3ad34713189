#include <QDir>
#include <QFileInfo>

#include "FailingDisk.h"
#include "RosterFixture.h"
#include "WithoutRootOverride.h"
#include "roster/Windows1252.h"

using basVarnholt::session;
using namespace Support;

namespace {

const QString kData = QStringLiteral("Varnholt.Data");
const QString kScratch = ScratchFileName();

// Listed in rank order, each with a different last byte, so a lost, swapped or wrongly rebuilt
// record can be told from its neighbours.
std::vector<PlayerRecord> FiveRanked() {
  return {Rec("Ace", 9, 7, 880, 1, 0x11), Rec("Bert", 8, 5, 700, 2, 0x22), Rec("Cleo", 7, 4, 650, 3, 0x33),
          Rec("Dirk", 6, 2, 500, 4, 0x44), Rec("Emma", 5, 1, 300, 5, 0x55)};
}

}  // namespace

TEST_F(RosterTest, OneRecordIsExactly29LittleEndianBytes) {
  const QByteArray bytes = BytesOf(Rec("Gunner", 3, 2, 517, -2, 0xA5));
  // Twenty bytes of name, four 16-bit numbers with the low byte first, one reserved byte: 20 + 8 +
  // 1 = 29. So 517, which is 0x0205, is stored as 05 02, and -2 as fe ff.
  const QByteArray expected = QByteArray("Gunner              ") + QByteArray::fromHex("0300" "0200" "0502" "feff" "a5");
  EXPECT_EQ(bytes.toHex(' '), expected.toHex(' '));

  // A new player starts with the nine bytes after the name all zero, thus unranked.
  ASSERT_TRUE(AddPlayer("Gunner"));
  EXPECT_EQ(FileBytes(kData).toHex(' '), (QByteArray("Gunner              ") + QByteArray(9, '\0')).toHex(' '));
}

TEST_F(RosterTest, NamesAreWindows1252PaddedWithSpacesAndReadBackTrimmed) {
  struct Case {
    QString name;
    QByteArray stored;
  } cases[] = {
      {"TwentyCharactersLong", "TwentyCharactersLong"},
      {QString::fromUtf8("Zoë €"), QByteArray("Zo\xeb \x80", 5) + QByteArray(15, ' ')},
      {QString::fromUtf8("Š"), QByteArray("\x8a", 1) + QByteArray(19, ' ')},
  };
  std::vector<PlayerRecord> records;
  for (const Case& c : cases) {
    // The width is counted in encoded bytes, not UTF-8 ones: the second name has five characters,
    // takes five bytes and gets fifteen spaces.
    EXPECT_EQ(BytesOf(Rec(c.name)).left(20), c.stored) << c.name.toStdString();
    records.push_back(Rec(c.name));
  }
  // Spaces a writer left around a name are not part of it.
  QByteArray padded = QByteArray("  Lead ") + QByteArray(13, ' ') + QByteArray(9, '\0');
  // Written as raw bytes to keep the leading spaces: 7 + 13 + 9 = 29, one whole record after the
  // three encoded ones.
  WriteBytes(kData, BytesOf(records) + padded);
  const auto read = ReadAllPlayers();
  ASSERT_EQ(read.size(), 4u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(read[i].PlayerName, cases[i].name);
  EXPECT_EQ(read[3].PlayerName, "Lead");
}

TEST_F(RosterTest, EveryByteOfTheCodePageSurvivesARoundTrip) {
  QByteArray all(256, '\0');
  for (int i = 0; i < 256; ++i) all[i] = static_cast<char>(i);
  // Windows-1252 leaves a few byte values undefined. These must come back unchanged too, or
  // rewriting a file would alter names that hold them.
  EXPECT_EQ(Windows1252::Encode(Windows1252::Decode(all.constData(), 256)), all);
  EXPECT_FALSE(Windows1252::CanEncode(QString::fromUtf8("Ŝtefan")));
  // Encode() does not fail on a character outside the code page but writes a question mark, so
  // CanEncode() has to be asked first if the loss matters.
  EXPECT_EQ(Windows1252::Encode(QString::fromUtf8("Ŝ")), QByteArray("?"));
}

TEST_F(RosterTest, FirstOpenLeavesAnEmptyFile) {
  ASSERT_FALSE(QFileInfo::exists(kData));
  ASSERT_TRUE(OpenPlayerFile());
  EXPECT_EQ(session().NumPlayers, 0);
  // The file number is above 0 while the file is open and 0 once it is closed.
  EXPECT_GT(session().PlayerFileNum, 0);
  ClosePlayerFile();
  EXPECT_EQ(session().PlayerFileNum, 0);
  ASSERT_TRUE(QFileInfo::exists(kData));
  EXPECT_EQ(QFileInfo(kData).size(), 0);
}

TEST_F(RosterTest, CountComesFromTheLengthAndAnAddIsCounted) {
  WritePlayers({Rec("A"), Rec("B"), Rec("C")});
  ASSERT_EQ(QFileInfo(kData).size(), 87);
  ASSERT_TRUE(OpenPlayerFile());
  EXPECT_EQ(session().NumPlayers, 3);
  ClosePlayerFile();
  ASSERT_TRUE(AddPlayer("D"));
  // The add itself brings the session's count up to date; the file was closed before and is not
  // reopened here. 116 bytes are four records.
  EXPECT_EQ(session().NumPlayers, 4);
  EXPECT_EQ(QFileInfo(kData).size(), 116);
  EXPECT_TRUE(SameRecord(ReadAllPlayers()[3], Rec("D")));
}

TEST_F(RosterTest, OpeningAgainClosesTheStaleHandleFirst) {
  WritePlayers({Rec("A")});
  ASSERT_TRUE(OpenPlayerFile());
  ASSERT_TRUE(OpenPlayerFile());
  // Getting number 1 again shows that the first handle was given back. The second close below must
  // do no harm.
  EXPECT_EQ(session().PlayerFileNum, 1);
  ASSERT_TRUE(ReadPlayerRecord(1));
  EXPECT_EQ(session().PlayerRec.PlayerName, "A");
  EXPECT_FALSE(ReadPlayerRecord(2));
  ClosePlayerFile();
  ClosePlayerFile();
  EXPECT_EQ(session().PlayerFileNum, 0);
}

// Ranked players behind the deleted one move up to their new position while the rest of their
// record stays as it was. The position counts unranked players as well: Late stands second behind
// the unranked Solo and goes from rank 2 to 1.
TEST_F(RosterTest, DeletingRenumbersTheRankedPlayersAfterIt) {
  struct Case {
    const char* fault;
    std::vector<PlayerRecord> before;
    QString deleted;
    std::vector<PlayerRecord> after;
  };
  const auto five = FiveRanked();
  const Case cases[] = {
      {"record 2 of 5 ranked", five, "Bert",
       {five[0], Rec("Cleo", 7, 4, 650, 2, 0x33), Rec("Dirk", 6, 2, 500, 3, 0x44), Rec("Emma", 5, 1, 300, 4, 0x55)}},
      {"an unranked player among unranked ones",
       {Rec("Ace", 2, 1, 400, 1), Rec("Bert", 1, 0, 90, 2), Rec("New", 0, 0, 0, 0, 7), Rec("Newer")},
       "New",
       {Rec("Ace", 2, 1, 400, 1), Rec("Bert", 1, 0, 90, 2), Rec("Newer")}},
      {"an unranked player ahead of a ranked one",
       {Rec("Solo", 0, 0, 0, 0), Rec("Late", 3, 2, 600, 2, 9)},
       "Solo",
       {Rec("Late", 3, 2, 600, 1, 9)}},
      {"the last of five", five, "Emma", {five[0], five[1], five[2], five[3]}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    WritePlayers(c.before);
    ASSERT_TRUE(DeletePlayer(c.deleted));
    EXPECT_EQ(FileBytes(kData).toHex(' '), BytesOf(c.after).toHex(' '));
    EXPECT_FALSE(QFileInfo::exists(kScratch));
    // Both file numbers must be back at 0, or a later open would find a handle still held.
    EXPECT_EQ(session().PlayerFileNum, 0);
    EXPECT_EQ(session().TempFileNum, 0);
  }
}

TEST_F(RosterTest, DeletingTheOnlyPlayerLeavesNoFileAtAll) {
  WritePlayers({Rec("Only", 1, 1, 50, 0)});
  ASSERT_TRUE(DeletePlayer("Only"));
  // An empty list is stored as no file, not as one of length 0. The next open has to cope with
  // that and report 0 players.
  EXPECT_FALSE(QFileInfo::exists(kData));
  EXPECT_FALSE(QFileInfo::exists(kScratch));
  ASSERT_TRUE(OpenPlayerFile());
  EXPECT_EQ(session().NumPlayers, 0);
  ClosePlayerFile();
}

TEST_F(RosterTest, AStaleScratchFileIsOverwrittenAndGone) {
  // Longer than the 116 bytes the delete will write, so old content that was not cut off would
  // show in the size.
  WriteBytes(kScratch, QByteArray(1000, 'x'));
  WritePlayers(FiveRanked());
  ASSERT_TRUE(DeletePlayer("Ace"));
  EXPECT_EQ(QFileInfo(kData).size(), 4 * 29);
  EXPECT_FALSE(QFileInfo::exists(kScratch));
}

TEST_F(RosterTest, RenameChangesOnlyTheNameInPlace) {
  WritePlayers(FiveRanked());
  ASSERT_TRUE(RenamePlayer("Cleo", "Cleopatra"));
  auto expected = FiveRanked();
  expected[2].PlayerName = "Cleopatra";
  EXPECT_EQ(FileBytes(kData).toHex(' '), BytesOf(expected).toHex(' '));
  // Cleo no longer exists under that name, so the refusal is Gone. The next one fails because
  // another player already has the new name. Neither may touch the file.
  EXPECT_FALSE(RenamePlayer("Cleo", "Nobody"));
  EXPECT_EQ(LastRefusal(), Refusal::Gone);
  EXPECT_FALSE(RenamePlayer("Cleopatra", "Ace"));
  EXPECT_EQ(LastRefusal(), Refusal::NameTaken);
  EXPECT_EQ(FileBytes(kData), BytesOf(expected));
}

TEST_F(RosterTest, TheReservedByteSurvivesRenameDeleteAndReRanking) {
  WritePlayers(FiveRanked());
  ASSERT_TRUE(RenamePlayer("Bert", "Bertha"));
  ASSERT_TRUE(DeletePlayer("Ace"));
  auto records = ReadAllPlayers();
  ASSERT_EQ(records.size(), 4u);
  std::swap(records[0], records[3]);  // a re-ranking writes the records in a new order
  ASSERT_TRUE(ReplacePlayerFile(records));
  const QByteArray bytes = FileBytes(kData);
  ASSERT_EQ(bytes.size(), 4 * 29);
  // The bytes start as 11 22 33 44 55. Deleting Ace leaves 22 33 44 55, and swapping first and
  // last gives 55 33 44 22. The byte sits at offset 28 of each 29-byte record.
  const std::uint8_t expected[] = {0x55, 0x33, 0x44, 0x22};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<std::uint8_t>(bytes[i * 29 + 28]), expected[i]) << i;
}

TEST_F(RosterTest, AFailureBeforeTheReplaceLeavesTheOldFileByteIdentical) {
  WritePlayers(FiveRanked());
  const QByteArray before = FileBytes(kData);
  // Looks at the scratch file just before the rename fails, since it is removed afterwards. Four
  // complete records at that moment show that the old file is replaced by a finished one.
  struct ScratchWatcher : FailingDisk {
    ScratchWatcher() : FailingDisk(Step::Rename, 1, EIO) {}
    bool scratchWasComplete = false;
    int Rename(const char* from, const char* to) override {
      scratchWasComplete = QFileInfo(kScratch).size() == 4 * 29;
      return FailingDisk::Rename(from, to);
    }
  } disk;
  disk.Install();
  EXPECT_FALSE(DeletePlayer("Bert"));
  EXPECT_TRUE(disk.scratchWasComplete);
  EXPECT_EQ(FileBytes(kData), before);
  EXPECT_FALSE(QFileInfo::exists(kScratch));
  EXPECT_FALSE(LastFileError().isEmpty());
}

TEST_F(RosterTest, AReadOnlyFolderRefusesRewritesAndChangesNothing) {
  ASSERT_TRUE(QDir().mkdir("locked"));
  session().DataFile = "locked/Varnholt.Data";
  WritePlayers(FiveRanked(), session().DataFile);
  const QByteArray before = FileBytes(session().DataFile);
  // The folder loses write permission while the file in it stays writable, so what is refused is
  // making the scratch file.
  QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                      QFileDevice::ExeOther);
  {
    // Root ignores permission bits, so without this the refusals would not happen when the tests
    // run as root. The block ends before the permissions are restored.
    WithoutRootOverride lowered;
    ASSERT_TRUE(lowered.Active());
    EXPECT_FALSE(DeletePlayer("Bert"));
    EXPECT_TRUE(LastFileError().contains(kScratch)) << LastFileError().toStdString();
    EXPECT_FALSE(ReplacePlayerFile({}));
    EXPECT_EQ(FileBytes(session().DataFile), before);
    EXPECT_EQ(QDir("locked").entryList(QDir::Files), QStringList{"Varnholt.Data"});
    // Every change is a replace beside the file, which the folder refuses.
    EXPECT_FALSE(RenamePlayer("Ace", "Ace High"));
    EXPECT_FALSE(AddPlayer("Fred"));
    EXPECT_EQ(FileBytes(session().DataFile), before);
  }
  // An ordinary user cannot delete files from a folder without write permission, so it is given
  // back for the cleanup.
  QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Renaming over a file needs write permission on its folder, not on the file. The system would
// therefore let these changes through, and the program has to check the file itself.
TEST_F(RosterTest, AReadOnlyFileIsNeitherEditedNorReplaced) {
  WritePlayers(FiveRanked());
  const QByteArray before = FileBytes(kData);
  QFile::setPermissions(kData, QFileDevice::ReadOwner | QFileDevice::ReadOther);
  {
    WithoutRootOverride lowered;
    ASSERT_TRUE(lowered.Active());
    ASSERT_TRUE(OpenPlayerFile());
    EXPECT_EQ(session().NumPlayers, 5);
    ClosePlayerFile();
    EXPECT_FALSE(AddPlayer("Fred"));
    EXPECT_FALSE(RenamePlayer("Ace", "Ace High"));
    EXPECT_FALSE(DeletePlayer("Ace"));
    EXPECT_FALSE(ReplacePlayerFile({}));
    EXPECT_EQ(ReadAllPlayers().size(), 5u);
  }
  EXPECT_EQ(FileBytes(kData), before);
  EXPECT_FALSE(QFileInfo::exists(kScratch));
}

// Opening succeeds with 0 players although no file can be created, so the user can still start;
// the problem surfaces at the first add.
TEST_F(RosterTest, AMissingFileInAReadOnlyFolderReportsTheAdd) {
  ASSERT_TRUE(QDir().mkdir("locked"));
  session().DataFile = "locked/Varnholt.Data";
  QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  {
    WithoutRootOverride lowered;
    ASSERT_TRUE(lowered.Active());
    ASSERT_TRUE(OpenPlayerFile());
    EXPECT_EQ(session().NumPlayers, 0);
    ClosePlayerFile();
    EXPECT_FALSE(AddPlayer("Gunner"));
    EXPECT_TRUE(LastFileError().contains("Varnholt.Data")) << LastFileError().toStdString();
    EXPECT_FALSE(QFileInfo::exists(session().DataFile));
  }
  QFile::setPermissions("locked", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST_F(RosterTest, ADamagedFileIsReadByItsWholeRecordsAndCopiedBeforeItChanges) {
  // 3 * 29 + 17 = 104 bytes: three whole records and 17 bytes of the fourth.
  const QByteArray damaged = BytesOf(FiveRanked()).left(3 * 29 + 17);
  struct Case {
    const char* change;
    std::function<bool()> run;
    // Whole records only, because the torn tail is not carried over: three read plus one added
    // make 116 bytes, three less one make 58.
    qint64 sizeAfter;
  } cases[] = {
      {"add", [] { return AddPlayer("Fred"); }, 4 * 29},
      {"rename", [] { return RenamePlayer("Ace", "Ace High"); }, 3 * 29},
      {"delete", [] { return DeletePlayer("Cleo"); }, 2 * 29},
      {"re-rank", [] { return ReplacePlayerFile(ReadAllPlayers()); }, 3 * 29},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.change);
    // Reset state and no earlier copy make each case a first encounter with the damage.
    ResetPlayerFileState();
    QFile::remove("Varnholt.Data.damaged");
    WriteBytes(kData, damaged);
    ASSERT_TRUE(OpenPlayerFile());
    EXPECT_EQ(session().NumPlayers, 3);
    ClosePlayerFile();
    ASSERT_EQ(ReadAllPlayers().size(), 3u);
    // The notice is handed out once, and the change that follows must not raise it again.
    EXPECT_TRUE(TakeDamageNotice());
    EXPECT_FALSE(TakeDamageNotice());
    EXPECT_EQ(DamagedCopyName(), "Varnholt.Data.damaged");
    ASSERT_TRUE(c.run());
    EXPECT_EQ(FileBytes("Varnholt.Data.damaged"), damaged);
    EXPECT_EQ(QFileInfo(kData).size(), c.sizeAfter);
    EXPECT_FALSE(TakeDamageNotice());
  }
}

TEST_F(RosterTest, ASecondDamagedFileGetsACopyOfItsOwn) {
  WriteBytes("Varnholt.Data.damaged", "older damage");
  // One whole record and 11 bytes of the next. An existing copy is never overwritten, so this one
  // goes under the name with 2 added.
  const QByteArray damaged = BytesOf(FiveRanked()).left(40);
  WriteBytes(kData, damaged);
  ASSERT_TRUE(AddPlayer("Fred"));
  EXPECT_EQ(FileBytes("Varnholt.Data.damaged"), QByteArray("older damage"));
  EXPECT_EQ(FileBytes("Varnholt.Data.damaged2"), damaged);
}
