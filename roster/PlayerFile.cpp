#include "roster/PlayerFile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringEncoder>

#include "shell/basVarnholt.h"

namespace Support {
namespace {

void Put16(std::uint8_t* p, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<std::uint8_t>(u & 0xFF);
  p[1] = static_cast<std::uint8_t>(u >> 8);
}

std::int16_t Get16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

}  // namespace

RecordBytes EncodeRecord(const PlayerRecord& record) {
  RecordBytes bytes;
  bytes.fill(' ');
  QStringEncoder encoder("windows-1252");
  const QByteArray name = encoder.encode(record.PlayerName.left(kNameLength));
  for (int i = 0; i < name.size() && i < kNameLength; ++i) bytes[i] = static_cast<std::uint8_t>(name[i]);
  Put16(&bytes[20], record.SetsPlayed);
  Put16(&bytes[22], record.SetsWon);
  Put16(&bytes[24], record.AverageScore);
  Put16(&bytes[26], record.Ranking);
  bytes[28] = record.Reserved;
  return bytes;
}

PlayerRecord DecodeRecord(const std::uint8_t* bytes) {
  PlayerRecord r;
  QStringDecoder decoder("windows-1252");
  r.PlayerName = QString(decoder.decode(QByteArray(reinterpret_cast<const char*>(bytes), kNameLength))).trimmed();
  r.SetsPlayed = Get16(bytes + 20);
  r.SetsWon = Get16(bytes + 22);
  r.AverageScore = Get16(bytes + 24);
  r.Ranking = Get16(bytes + 26);
  r.Reserved = bytes[28];
  return r;
}

std::vector<PlayerRecord> ReadAllPlayers() {
  std::vector<PlayerRecord> records;
  QFile file(basVarnholt::session().DataFile);
  if (!file.open(QIODevice::ReadOnly)) return records;
  const QByteArray all = file.readAll();
  for (qsizetype at = 0; at + kRecordLength <= all.size(); at += kRecordLength)
    records.push_back(DecodeRecord(reinterpret_cast<const std::uint8_t*>(all.constData() + at)));
  return records;
}

bool ReplacePlayerFile(const std::vector<PlayerRecord>& records) {
  const QString path = basVarnholt::session().DataFile;
  if (records.empty()) return !QFile::exists(path) || QFile::remove(path);
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  for (const PlayerRecord& r : records) {
    const RecordBytes bytes = EncodeRecord(r);
    file.write(reinterpret_cast<const char*>(bytes.data()), kRecordLength);
  }
  return file.commit();
}

}  // namespace Support
