// Damaged and random files: reading never crashes, and no whole record is ever lost.

#include <QFileInfo>
#include <random>

#include "RosterFixture.h"

using namespace Support;

namespace {

const QString kData = QStringLiteral("Varnholt.Data");

// The integer division drops a tail shorter than a record: 100 bytes with 29 to a record must give
// 3 records, the last 13 bytes being no record at all. The expected values come from decoding the
// same raw bytes in place.
void ExpectWholeRecordsOf(const QByteArray& bytes, const std::vector<PlayerRecord>& read) {
  ASSERT_EQ(read.size(), static_cast<size_t>(bytes.size() / kRecordLength));
  for (size_t i = 0; i < read.size(); ++i) {
    const auto* raw = reinterpret_cast<const std::uint8_t*>(bytes.constData()) + i * kRecordLength;
    const PlayerRecord expected = DecodeRecord(raw);
    ASSERT_TRUE(SameRecord(read[i], expected)) << "record " << i + 1;
    // Everything but the name's padding comes back byte for byte.
    EXPECT_EQ(BytesOf(read[i]).mid(20), bytes.mid(static_cast<qsizetype>(i) * kRecordLength + 20, 9));
  }
}

}  // namespace

TEST_F(RosterTest, EveryTruncationOfAFileKeepsItsWholeRecords) {
  const std::vector<PlayerRecord> five = {Rec("Ace", 9, 7, 880, 1, 1), Rec("Bert", 8, 5, 700, 2, 2),
                                          Rec("Cleo", 7, 4, 650, 3, 3), Rec("Dirk", 6, 2, 500, 4, 4),
                                          Rec("Emma", 5, 1, 300, 5, 5)};
  const QByteArray full = BytesOf(five);
  // Runs through 0 to 145 bytes, so each cut inside a record and on a boundary is tried, the empty
  // file included.
  for (int length = 0; length <= full.size(); ++length) {
    SCOPED_TRACE(length);
    WriteBytes(kData, full.left(length));
    const auto read = ReadAllPlayers();
    ASSERT_EQ(read.size(), static_cast<size_t>(length / kRecordLength));
    for (size_t i = 0; i < read.size(); ++i) EXPECT_TRUE(SameRecord(read[i], five[i]));
  }
}

TEST_F(RosterTest, RandomFilesNeverCrashAndNeverLoseAWholeRecord) {
  // The fixed seed makes a failing round repeatable; the trace gives its number.
  std::mt19937 random(20261218);
  for (int round = 0; round < 200; ++round) {
    SCOPED_TRACE(round);
    ResetPlayerFileState();
    // A copy left from an earlier round would push this round's copy to a numbered name.
    QFile::remove("Varnholt.Data.damaged");
    // At most twelve whole records and a tail one byte short of a thirteenth.
    const int length = std::uniform_int_distribution<int>(0, 12 * kRecordLength + 28)(random);
    QByteArray bytes(length, '\0');
    for (char& b : bytes) b = static_cast<char>(random() & 0xFF);
    WriteBytes(kData, bytes);

    ASSERT_TRUE(OpenPlayerFile());
    const std::int16_t count = basVarnholt::session().NumPlayers;
    ASSERT_EQ(count, length / kRecordLength);
    for (std::int16_t i = 1; i <= count; ++i) ASSERT_TRUE(ReadPlayerRecord(i));
    // Even with a torn tail after the last whole record, the next number must not be readable.
    EXPECT_FALSE(ReadPlayerRecord(static_cast<std::int16_t>(count + 1)));
    ClosePlayerFile();
    ExpectWholeRecordsOf(bytes, ReadAllPlayers());

    if (count == 0) continue;
    // A delete keeps every other whole record and the damaged original beside it.
    const auto before = [&](int i) {
      return DecodeRecord(reinterpret_cast<const std::uint8_t*>(bytes.constData()) + i * kRecordLength);
    };
    const auto doomed = static_cast<std::int16_t>(std::uniform_int_distribution<int>(1, count)(random));
    // doomed counts from 1 and before() from 0. Deleting goes by name, so this relies on no two
    // records sharing one, which twenty random bytes make all but certain.
    ASSERT_TRUE(DeletePlayer(before(doomed - 1).PlayerName));
    const auto after = ReadAllPlayers();
    ASSERT_EQ(after.size(), static_cast<size_t>(count - 1));
    for (int i = 0, k = 0; i < count; ++i) {
      if (i + 1 == doomed) continue;
      PlayerRecord expected = before(i);
      // k counts the survivors. A player with sets played is ranked by position in the new file,
      // others get 0: with record 2 of 4 deleted, record 4 is reached with k = 2 and gets rank 3
      // if it has played.
      expected.Ranking = expected.SetsPlayed > 0 ? static_cast<std::int16_t>(k + 1) : 0;
      EXPECT_TRUE(SameRecord(after[k], expected)) << "record " << i + 1;
      ++k;
    }
    // A file of whole records alone is not damaged, so a copy is expected just when bytes are left
    // over.
    if (length % kRecordLength != 0) {
      EXPECT_EQ(FileBytes("Varnholt.Data.damaged"), bytes);
    }
  }
}
