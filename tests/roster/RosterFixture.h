/*
 * Lets a test write a player file byte for byte, run code on it and compare what is left.
 * RosterTest resets the file code's state around each test, Rec and BytesOf turn values into
 * encoded records, and WritePlayers and FileBytes carry them to and from the disk. Relative paths
 * resolve against the current directory, whose subfolders SetUp deletes, so it must be a scratch
 * folder.
 */
#pragma once
// Helpers for tests of the player file: raw bytes in and out, records by value.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <vector>

#include "TestSupport.h"
#include "roster/PlayerFile.h"

class RosterTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    // Folders a test made (some of them read-only) go as well.
    QDir cwd(QDir::currentPath());
    for (const QString& d : cwd.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
      // Entries can only be removed from a folder that grants write and search permission, so both
      // come back before the recursive removal.
      QFile::setPermissions(d, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
      QDir(d).removeRecursively();
    }
    Support::ResetPlayerFileState();
  }
  void TearDown() override {
    Support::ResetPlayerFileState();
    VarnholtTest::TearDown();
  }
};

inline PlayerRecord Rec(const QString& name, std::int16_t played = 0, std::int16_t won = 0, std::int16_t average = 0,
                        std::int16_t ranking = 0, std::uint8_t reserved = 0) {
  return PlayerRecord{name, played, won, average, ranking, reserved};
}

inline QByteArray BytesOf(const PlayerRecord& r) {
  const Support::RecordBytes b = Support::EncodeRecord(r);
  return QByteArray(reinterpret_cast<const char*>(b.data()), Support::kRecordLength);
}

inline QByteArray BytesOf(const std::vector<PlayerRecord>& records) {
  QByteArray all;
  for (const PlayerRecord& r : records) all += BytesOf(r);
  return all;
}

// A file that cannot be opened gives the same empty result as an empty one.
inline QByteArray FileBytes(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return QByteArray();
  return f.readAll();
}

// A failed ASSERT leaves only this helper, and the calling test runs on.
inline void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(f.write(bytes), bytes.size());
}

inline void WritePlayers(const std::vector<PlayerRecord>& records, const QString& path = QStringLiteral("Varnholt.Data")) {
  WriteBytes(path, BytesOf(records));
}

inline bool SameRecord(const PlayerRecord& a, const PlayerRecord& b) {
  return a.PlayerName == b.PlayerName && a.SetsPlayed == b.SetsPlayed && a.SetsWon == b.SetsWon &&
         a.AverageScore == b.AverageScore && a.Ranking == b.Ranking && a.Reserved == b.Reserved;
}
