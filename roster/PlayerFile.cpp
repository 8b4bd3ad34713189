#include "roster/PlayerFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <limits>
#include <memory>
#include <unistd.h>

#include "roster/DiskIo.h"
#include "roster/NameEntry.h"
#include "roster/Windows1252.h"
#include "shell/Session.h"

namespace Support {
namespace {

constexpr std::int16_t kPlayerHandle = 1;
constexpr std::int16_t kScratchHandle = 2;

struct FileState {
  std::unique_ptr<QFile> player;
  QString lastError;
  QSet<QString> noticesGiven;  // damaged files the user has been told about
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

QString Shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QString Described(const QString& path, const QString& problem) {
  return QStringLiteral("%1: %2").arg(Shown(path), problem);
}

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool FailErrno(const QString& path, int error) { return Fail(Described(path, ErrnoText(error))); }

// The file a change really goes to: a symbolic link is followed to its target, so the
// replace happens beside the target and the link stays a link.
QString ChangedFile(const QString& path) {
  QString at = path;
  for (int hops = 0; hops < 40; ++hops) {
    const QFileInfo info(at);
    if (!info.isSymLink()) return at;
    at = info.symLinkTarget();
  }
  return at;
}

bool IsLink(const QString& path) { return QFileInfo(path).isSymLink(); }

QString ScratchBeside(const QString& target) {
  const QString dir = QFileInfo(target).path();
  return dir == QLatin1String(".") ? QString::fromLatin1(kScratchFile) : dir + QLatin1Char('/') + kScratchFile;
}

void SyncDirectoryOf(const QString& path) {
  const QByteArray dir = QFile::encodeName(QFileInfo(path).absolutePath());
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The new file is already in place; a folder that cannot be synced loses nothing now.
  (void)diskIo().Sync(fd);
  ::close(fd);
}

// Puts `bytes` in place of `target` in one step: a scratch file beside it is written, flushed
// and synced completely, then renamed over it. On false `target` is as it was and no scratch
// file is left.
bool ReplaceWith(const QString& target, const QByteArray& bytes) {
  const QString scratch = ScratchBeside(target);
  const auto failWriting = [&](int error) {
    return Fail(QStringLiteral("Could not write the new contents of %1 to %2: %3")
                    .arg(Shown(target), Shown(scratch), ErrnoText(error)));
  };
  const QByteArray scratchName = QFile::encodeName(scratch);
  struct stat old {};
  const bool hadTarget = ::stat(QFile::encodeName(target).constData(), &old) == 0;
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // The replacement keeps the file's permissions; a new file gets the usual ones.
  const mode_t mode = hadTarget ? (old.st_mode & 07777) : (0666 & ~mask);
  ::unlink(scratchName.constData());  // a scratch file left by a crash
  const int fd = ::open(scratchName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return failWriting(errno);
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    const int error = errno;
    ::close(fd);
    ::unlink(scratchName.constData());
    return failWriting(error);
  }
  DiskIo& io = diskIo();
  errno = 0;
  const auto size = static_cast<std::size_t>(bytes.size());
  bool ok = io.Write(bytes.constData(), size, out) == size && io.Flush(out) == 0 && io.Sync(fd) == 0;
  int error = ok ? 0 : (errno ? errno : EIO);
  if (ok && ::fchmod(fd, mode) != 0) {
    ok = false;
    error = errno;
  }
  // The data is flushed already; a failure here would be a late write error all the same.
  if (std::fclose(out) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    ::unlink(scratchName.constData());
    return failWriting(error);
  }
  if (io.Rename(scratchName.constData(), QFile::encodeName(target).constData()) != 0) {
    error = errno;
    ::unlink(scratchName.constData());
    return Fail(QStringLiteral("Could not put %1 in place of %2: %3").arg(Shown(scratch), Shown(target), ErrnoText(error)));
  }
  SyncDirectoryOf(target);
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
  return ReplaceWith(copy, damaged);
}

bool FileOnDiskIsDamaged() {
  const QFileInfo info(S().DataFile);
  return info.exists() && IsDamagedLength(info.size());
}

QByteArray BytesOf(const std::vector<PlayerRecord>& records) {
  QByteArray bytes;
  bytes.reserve(qsizetype(records.size()) * kRecordLength);
  for (const PlayerRecord& r : records) {
    const RecordBytes one = EncodeRecord(r);
    bytes.append(reinterpret_cast<const char*>(one.data()), kRecordLength);
  }
  return bytes;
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
  S().NumPlayers = 0;

  const QString path = S().DataFile;
  auto file = std::make_unique<QFile>(path);
  // Opened for writing only to create a missing file; every change goes through ReplaceWith.
  if (!file->open(QIODevice::ReadWrite)) {
    if (!QFileInfo::exists(path)) return true;  // nothing to read; a change will report why
    if (!file->open(QIODevice::ReadOnly)) return Fail(Described(path, file->errorString()));
  }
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

bool AddPlayer(const QString& name) {
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  S().PlayerRec = PlayerRecord{name, 0, 0, 0, 0, 0};
  records.push_back(S().PlayerRec);
  const bool ok = ReplacePlayerFile(records);
  S().NumPlayers = RecordCountFor(QFileInfo(S().DataFile).size());
  return ok;
}

bool RenamePlayer(std::int16_t record, const QString& name) {
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  if (record < 1 || record > static_cast<int>(records.size()))
    return Fail(Described(S().DataFile, QStringLiteral("no player %1").arg(record)));
  PlayerRecord& r = records[static_cast<std::size_t>(record - 1)];
  r.PlayerName = name;
  S().PlayerRec = r;
  return ReplacePlayerFile(records);
}

bool DeletePlayer(std::int16_t record) {
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  std::vector<PlayerRecord> kept;
  std::int16_t k = 0;
  for (std::size_t i = 0; i < records.size(); ++i) {
    if (static_cast<int>(i) + 1 == record) continue;
    ++k;
    PlayerRecord r = records[i];
    r.Ranking = r.SetsPlayed > 0 ? k : 0;
    kept.push_back(r);
  }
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

bool ReplaceFileWith(const QString& target, const QByteArray& bytes) { return ReplaceWith(target, bytes); }

bool ReplacePlayerFile(const std::vector<PlayerRecord>& records) {
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  const QString path = S().DataFile;
  const QString target = ChangedFile(path);
  // A player file the user made read-only is not swapped for a new one behind their back.
  if (QFileInfo::exists(target)) {
    const int probe = ::open(QFile::encodeName(target).constData(), O_WRONLY | O_APPEND | O_CLOEXEC);
    if (probe < 0) return FailErrno(target, errno);
    ::close(probe);
  }
  if (FileOnDiskIsDamaged() && !KeepDamagedCopy()) return false;

  // No players leaves no player file; through a link the linked file is emptied instead, so
  // the link goes on pointing at it.
  if (records.empty() && !IsLink(path)) {
    if (QFileInfo::exists(path) && ::unlink(QFile::encodeName(path).constData()) != 0)
      return FailErrno(path, errno);
    QFile::remove(ScratchBeside(path));
    SyncDirectoryOf(path);
    return true;
  }
  S().TempFileNum = kScratchHandle;
  const bool replaced = ReplaceWith(target, BytesOf(records));
  S().TempFileNum = 0;
  return replaced;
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

void ResetPlayerFileState() {
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  FileState& st = State();
  st.player.reset();
  st.lastError.clear();
  st.noticesGiven.clear();
  SetDiskIo(nullptr);
}

}  // namespace Support
