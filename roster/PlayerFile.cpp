#include "roster/PlayerFile.h"
#include "roster/PlayerFileTesting.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <unistd.h>

#include "roster/NameEntry.h"
#include "roster/Windows1252.h"
#include "shell/basVarnholt.h"

namespace Support {
namespace {

constexpr std::int16_t kPlayerHandle = 1;
constexpr std::int16_t kScratchHandle = 2;

struct FileState {
  std::unique_ptr<QFile> player;
  bool readOnly = false;
  bool damaged = false;        // the open file has a torn tail or too many records
  QString openError;           // why it could not be opened for writing
  QString lastError;
  QSet<QString> noticesGiven;  // damaged files the user has been told about
  std::function<bool()> beforeReplace;
};

FileState& State() {
  static FileState state;
  return state;
}

basVarnholt::Session& S() { return basVarnholt::session(); }

void Put16(std::uint8_t* p, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<std::uint8_t>(u & 0xFF);
  p[1] = static_cast<std::uint8_t>(u >> 8);
}

std::int16_t Get16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

bool Fail(const QString& why) {
  State().lastError = why;
  return false;
}

QString Described(const QString& path, const QString& problem) {
  return QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), problem);
}

QString ErrnoText() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool SyncFile(QFile& file) { return file.flush() && ::fsync(file.handle()) == 0; }

void SyncDirectoryOf(const QString& path) {
  const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

QString ScratchPath() {
  const QFileInfo data(S().DataFile);
  const QString dir = data.path();
  return dir == QLatin1String(".") ? QString::fromLatin1(kScratchFile) : dir + QLatin1Char('/') + kScratchFile;
}

// Writes the bytes to `path` and syncs them; false (and `path` removed) when anything fails.
bool WriteSynced(const QString& path, const QByteArray& bytes) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return Fail(Described(path, out.errorString()));
  if (out.write(bytes) != bytes.size() || !SyncFile(out)) {
    const QString why = Described(path, out.errorString().isEmpty() ? ErrnoText() : out.errorString());
    out.close();
    QFile::remove(path);
    return Fail(why);
  }
  out.close();
  return true;
}

QByteArray ContentsOf(const QString& path, bool* ok) {
  QFile in(path);
  *ok = in.open(QIODevice::ReadOnly);
  if (!*ok) return {};
  QByteArray all = in.readAll();
  *ok = in.error() == QFileDevice::NoError;
  return all;
}

// A damaged file is copied aside, byte for byte, before anything rewrites it.
bool KeepDamagedCopy() {
  bool ok = false;
  const QByteArray damaged = ContentsOf(S().DataFile, &ok);
  if (!ok) return Fail(Described(S().DataFile, QStringLiteral("could not be read")));
  const QString copy = DamagedCopyName();
  if (QFileInfo::exists(copy)) return true;  // the same bytes are already kept there
  return WriteSynced(copy, damaged);
}

bool FileOnDiskIsDamaged() {
  const QFileInfo info(S().DataFile);
  return info.exists() && IsDamagedLength(info.size());
}

}  // namespace

RecordBytes EncodeRecord(const PlayerRecord& record) {
  RecordBytes bytes;
  bytes.fill(' ');
  const QByteArray name = Windows1252::Encode(record.PlayerName.left(kNameLength));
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
  r.PlayerName = NameEntry::TrimSpaces(Windows1252::Decode(reinterpret_cast<const char*>(bytes), kNameLength));
  r.SetsPlayed = Get16(bytes + 20);
  r.SetsWon = Get16(bytes + 22);
  r.AverageScore = Get16(bytes + 24);
  r.Ranking = Get16(bytes + 26);
  r.Reserved = bytes[28];
  return r;
}

std::int16_t RecordCountFor(qint64 length) {
  if (length <= 0) return 0;
  const qint64 whole = length / kRecordLength;
  return static_cast<std::int16_t>(std::min<qint64>(whole, std::numeric_limits<std::int16_t>::max()));
}

bool IsDamagedLength(qint64 length) {
  return length % kRecordLength != 0 || length / kRecordLength > std::numeric_limits<std::int16_t>::max();
}

bool OpenPlayerFile() {
  FileState& st = State();
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  st.readOnly = false;
  st.damaged = false;
  st.openError.clear();
  S().NumPlayers = 0;

  const QString path = S().DataFile;
  auto file = std::make_unique<QFile>(path);
  if (!file->open(QIODevice::ReadWrite)) {
    st.openError = Described(path, file->errorString());
    if (!QFileInfo::exists(path)) return true;  // nothing to read; writing will report why
    if (!file->open(QIODevice::ReadOnly)) {
      st.lastError = Described(path, file->errorString());
      return false;
    }
    st.readOnly = true;
  }
  st.damaged = IsDamagedLength(file->size());
  S().NumPlayers = RecordCountFor(file->size());
  st.player = std::move(file);
  S().PlayerFileNum = kPlayerHandle;
  return true;
}

void ClosePlayerFile() {
  FileState& st = State();
  if (S().PlayerFileNum <= 0) return;
  if (st.player) {
    S().NumPlayers = RecordCountFor(st.player->size());
    st.player->close();
    st.player.reset();
  }
  S().PlayerFileNum = 0;
}

bool ReadPlayerRecord(std::int16_t n) {
  FileState& st = State();
  if (!st.player || n < 1) return Fail(Described(S().DataFile, QStringLiteral("no player %1").arg(n)));
  RecordBytes bytes;
  if (!st.player->seek(qint64(n - 1) * kRecordLength) ||
      st.player->read(reinterpret_cast<char*>(bytes.data()), kRecordLength) != kRecordLength)
    return Fail(Described(S().DataFile, QStringLiteral("player %1 could not be read").arg(n)));
  S().PlayerRec = DecodeRecord(bytes.data());
  return true;
}

bool WritePlayerRecord(std::int16_t n) {
  FileState& st = State();
  if (!st.player) return Fail(st.openError.isEmpty() ? Described(S().DataFile, QStringLiteral("not open")) : st.openError);
  if (st.readOnly) return Fail(st.openError);
  QFile& f = *st.player;
  if (st.damaged) {
    if (!KeepDamagedCopy()) return false;
    if (!f.resize(qint64(RecordCountFor(f.size())) * kRecordLength) || !SyncFile(f))
      return Fail(Described(S().DataFile, f.errorString()));
    st.damaged = false;
  }
  const qint64 size = f.size();
  const qint64 at = qint64(n - 1) * kRecordLength;
  if (n < 1 || at > size) return Fail(Described(S().DataFile, QStringLiteral("no place for player %1").arg(n)));

  QByteArray before;
  if (at < size && f.seek(at)) before = f.read(kRecordLength);
  const RecordBytes bytes = EncodeRecord(S().PlayerRec);
  const bool written = f.seek(at) &&
                       f.write(reinterpret_cast<const char*>(bytes.data()), kRecordLength) == kRecordLength &&
                       SyncFile(f);
  if (written) return true;

  const QString why = Described(S().DataFile, f.errorString().isEmpty() ? ErrnoText() : f.errorString());
  // Put back what was there so a failed write leaves the file as it was.
  if (at >= size) {
    f.resize(size);
  } else if (f.seek(at)) {
    f.write(before);
    f.flush();
  }
  return Fail(why);
}

bool AddPlayer(const QString& name) {
  if (!OpenPlayerFile()) return false;
  S().PlayerRec = PlayerRecord{name, 0, 0, 0, 0, 0};
  const bool ok = WritePlayerRecord(static_cast<std::int16_t>(S().NumPlayers + 1));
  ClosePlayerFile();
  return ok;
}

bool RenamePlayer(std::int16_t record, const QString& name) {
  if (!OpenPlayerFile()) return false;
  bool ok = record >= 1 && record <= S().NumPlayers && ReadPlayerRecord(record);
  if (ok) {
    S().PlayerRec.PlayerName = name;
    ok = WritePlayerRecord(record);
  } else if (State().lastError.isEmpty()) {
    Fail(Described(S().DataFile, QStringLiteral("no player %1").arg(record)));
  }
  ClosePlayerFile();
  return ok;
}

bool DeletePlayer(std::int16_t record) {
  if (!OpenPlayerFile()) return false;
  std::vector<PlayerRecord> kept;
  std::int16_t k = 0;
  for (std::int16_t i = 1; i <= S().NumPlayers; ++i) {
    if (i == record) continue;
    if (!ReadPlayerRecord(i)) {
      ClosePlayerFile();
      return false;
    }
    ++k;
    S().PlayerRec.Ranking = S().PlayerRec.SetsPlayed > 0 ? k : 0;
    kept.push_back(S().PlayerRec);
  }
  ClosePlayerFile();
  return ReplacePlayerFile(kept);
}

bool ReadAllPlayers(std::vector<PlayerRecord>& records) {
  records.clear();
  const QString path = S().DataFile;
  if (!QFileInfo::exists(path)) return true;
  bool ok = false;
  const QByteArray all = ContentsOf(path, &ok);
  if (!ok) return Fail(Described(path, QStringLiteral("could not be read")));
  const std::int16_t count = RecordCountFor(all.size());
  records.reserve(count);
  for (qsizetype i = 0; i < count; ++i)
    records.push_back(DecodeRecord(reinterpret_cast<const std::uint8_t*>(all.constData() + i * kRecordLength)));
  return true;
}

std::vector<PlayerRecord> ReadAllPlayers() {
  std::vector<PlayerRecord> records;
  ReadAllPlayers(records);
  return records;
}

bool ReplacePlayerFile(const std::vector<PlayerRecord>& records) {
  FileState& st = State();
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  const QString path = S().DataFile;
  const QString scratch = ScratchPath();
  // A player file the user made read-only is not swapped for a new one behind their back.
  if (QFileInfo::exists(path)) {
    QFile probe(path);
    if (!probe.open(QIODevice::WriteOnly | QIODevice::Append)) return Fail(Described(path, probe.errorString()));
  }
  if (FileOnDiskIsDamaged() && !KeepDamagedCopy()) return false;

  if (records.empty()) {
    QFile old(path);
    if (old.exists() && !old.remove()) return Fail(Described(path, old.errorString()));
    if (QFileInfo::exists(scratch)) QFile::remove(scratch);
    SyncDirectoryOf(path);
    return true;
  }

  QByteArray bytes;
  bytes.reserve(qsizetype(records.size()) * kRecordLength);
  for (const PlayerRecord& r : records) {
    const RecordBytes one = EncodeRecord(r);
    bytes.append(reinterpret_cast<const char*>(one.data()), kRecordLength);
  }
  S().TempFileNum = kScratchHandle;
  const bool written = WriteSynced(scratch, bytes);
  S().TempFileNum = 0;
  if (!written) return false;

  if (st.beforeReplace && !st.beforeReplace()) {
    QFile::remove(scratch);
    return Fail(Described(path, QStringLiteral("the new list could not take its place")));
  }
  if (std::rename(QFile::encodeName(scratch).constData(), QFile::encodeName(path).constData()) != 0) {
    const QString why = Described(path, ErrnoText());
    QFile::remove(scratch);
    return Fail(why);
  }
  SyncDirectoryOf(path);
  return true;
}

QString LastFileError() { return State().lastError; }

bool TakeDamageNotice() {
  const QFileInfo info(S().DataFile);
  if (!info.exists() || !IsDamagedLength(info.size())) return false;
  const QString key = info.absoluteFilePath() + QLatin1Char(':') + QString::number(info.size());
  if (State().noticesGiven.contains(key)) return false;
  State().noticesGiven.insert(key);
  return true;
}

QString DamagedCopyName() {
  const QString base = S().DataFile + QStringLiteral(".damaged");
  bool ok = false;
  const QByteArray current = ContentsOf(S().DataFile, &ok);
  for (int n = 1;; ++n) {
    const QString name = n == 1 ? base : base + QString::number(n);
    if (!QFileInfo::exists(name)) return name;
    bool same = false;
    if (ok && ContentsOf(name, &same) == current && same) return name;
  }
}

void SetBeforeReplaceHook(std::function<bool()> hook) { State().beforeReplace = std::move(hook); }

void ResetPlayerFileState() {
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  FileState& st = State();
  st.player.reset();
  st.readOnly = false;
  st.damaged = false;
  st.openError.clear();
  st.lastError.clear();
  st.noticesGiven.clear();
  st.beforeReplace = nullptr;
}

}  // namespace Support
