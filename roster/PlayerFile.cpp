#include "roster/PlayerFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "roster/DiskIo.h"
#include "roster/NameEntry.h"
#include "roster/Windows1252.h"
#include "shell/Session.h"

namespace Support {
namespace {

constexpr std::int16_t kPlayerHandle = 1;
constexpr std::int16_t kScratchHandle = 2;
constexpr qint64 kReadLimit = qint64(kMostRecordsRead) * kRecordLength;
// A change waits this long for another copy's change to end before it gives up.
constexpr auto kLockPatience = std::chrono::seconds(5);

struct FileState {
  QByteArray opened;  // the player file as OpenPlayerFile read it
  bool isOpen = false;
  QString lastError;
  Refusal refusal = Refusal::None;
  QSet<QString> noticesGiven;  // damaged files the user has been told about
  int lockFd = -1;
  int lockDepth = 0;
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

bool Refuse(Refusal why, const QString& text) {
  State().refusal = why;
  State().lastError = text;
  return false;
}

bool Fail(const QString& why) { return Refuse(Refusal::Failed, why); }

QString Shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QString Described(const QString& path, const QString& problem) {
  return QStringLiteral("%1: %2").arg(Shown(path), problem);
}

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

bool FailErrno(const QString& path, int error) { return Fail(Described(path, ErrnoText(error))); }

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

bool Trusted(uid_t owner) { return owner == ::getuid() || owner == 0; }

bool NotRegular(const QString& path) { return Fail(Described(path, QStringLiteral("is not a regular file"))); }

// The file the player file really is: a symbolic link is followed to its target only when the
// link and what it leads to belong to the user or root, so a link planted in a shared folder
// never leads a change (or a copy of a damaged file) to a file of someone else's choosing.
bool ResolveLinks(const QString& path, QString* target) {
  QString at = path;
  bool viaLink = false;
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(Native(at).constData(), &st) != 0) {
      if (errno != ENOENT) return FailErrno(at, errno);
      *target = at;  // missing: a change creates it there
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      if (viaLink && !Trusted(st.st_uid))
        return Fail(Described(path, QStringLiteral("is a link to %1, a file of another user; the Player List is "
                                                   "neither read nor changed through it")
                                        .arg(Shown(at))));
      *target = at;
      return true;
    }
    if (!Trusted(st.st_uid))
      return Fail(Described(at, QStringLiteral("is a link that belongs to another user; the Player List is "
                                               "neither read nor changed through it")));
    viaLink = true;
    at = QFileInfo(at).symLinkTarget();
  }
  return FailErrno(path, ELOOP);
}

// Opens a regular file for reading without ever blocking (a FIFO or a device is refused, not
// waited on). -1 with errno ENOENT when it is missing; -1 with LastFileError() set otherwise.
int OpenRegular(const QString& path) {
  const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    const int error = errno;
    if (error != ENOENT) FailErrno(path, error);
    errno = error;
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    NotRegular(path);
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// Up to `limit` bytes of `fd` from where it stands.
bool ReadUpTo(int fd, qint64 limit, QByteArray* bytes) {
  bytes->clear();
  char buffer[8192];
  while (bytes->size() < limit) {
    const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(std::min<qint64>(sizeof buffer, limit - bytes->size())));
    if (n == 0) return true;
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes->append(buffer, n);
  }
  return true;
}

// The player file as far as it is read (no more than kReadLimit bytes) and its true length.
// True with `exists` false when there is none.
bool ReadPlayerBytes(QByteArray* bytes, bool* exists, qint64* length = nullptr) {
  bytes->clear();
  *exists = false;
  QString target;
  if (!ResolveLinks(S().DataFile, &target)) return false;
  const int fd = OpenRegular(target);
  if (fd < 0) return errno == ENOENT;
  *exists = true;
  struct stat st {};
  const bool ok = ::fstat(fd, &st) == 0 && ReadUpTo(fd, kReadLimit, bytes);
  const int error = errno;
  ::close(fd);
  if (!ok) return Fail(Described(S().DataFile, QStringLiteral("could not be read: %1").arg(ErrnoText(error))));
  if (length) *length = std::max<qint64>(st.st_size, bytes->size());
  return true;
}

std::vector<PlayerRecord> RecordsOf(const QByteArray& bytes) {
  std::vector<PlayerRecord> records;
  const std::int16_t count = RecordCountFor(bytes.size());
  records.reserve(count);
  for (qsizetype i = 0; i < count; ++i)
    records.push_back(DecodeRecord(reinterpret_cast<const std::uint8_t*>(bytes.constData() + i * kRecordLength)));
  return records;
}

// Other copies of the program on the same data folder wait while this lock is held: a change
// reads the file and replaces it as one step. Taken again inside a change it only counts.
class ChangeLock {
 public:
  ChangeLock() : held_(Take()) {}
  ~ChangeLock() {
    if (held_ && --State().lockDepth == 0 && State().lockFd >= 0) {
      ::close(State().lockFd);  // gives the lock back
      State().lockFd = -1;
    }
  }
  ChangeLock(const ChangeLock&) = delete;
  ChangeLock& operator=(const ChangeLock&) = delete;
  bool Held() const { return held_; }

 private:
  static bool Take() {
    FileState& st = State();
    if (st.lockDepth > 0) {
      ++st.lockDepth;
      return true;
    }
    const QString path = ChangeLockName();
    const QByteArray name = Native(path);
    // Readable by all, so another user sharing the folder can lock it too.
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EROFS))
      fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      // A folder that cannot even hold the lock refuses the replace as well, which then says why.
      const int error = errno;
      struct stat there {};
      if ((error == EACCES || error == EROFS || error == ENOENT) && ::lstat(name.constData(), &there) != 0) {
        ++st.lockDepth;
        return true;
      }
      errno = error;
      if (errno == ELOOP) return Fail(Described(path, QStringLiteral("is a link, where the program keeps its lock file")));
      return FailErrno(path, errno);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return NotRegular(path);
    }
    // Whoever else shares the folder must be able to take it too, whatever the user's mask.
    if (info.st_uid == ::getuid() && (info.st_mode & 0644) != 0644) (void)::fchmod(fd, 0644);
    const auto giveUp = std::chrono::steady_clock::now() + kLockPatience;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EINTR) continue;
      if (error != EWOULDBLOCK || std::chrono::steady_clock::now() > giveUp) {
        ::close(fd);
        if (error != EWOULDBLOCK) return FailErrno(path, error);
        return Fail(Described(S().DataFile, QStringLiteral("is being changed by another copy of %1; please try again")
                                                .arg(QString::fromLatin1(basVarnholt::kAppTitle))));
      }
      ::usleep(5000);
    }
    st.lockFd = fd;
    ++st.lockDepth;
    return true;
  }

  bool held_;
};

QString ScratchBeside(const QString& target) {
  const QString dir = QFileInfo(target).path();
  return dir == QLatin1String(".") ? ScratchFileName() : dir + QLatin1Char('/') + ScratchFileName();
}

void SyncDirectoryOf(const QString& path) {
  const QByteArray dir = Native(QFileInfo(path).absolutePath());
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The new file is already in place; a folder that cannot be synced loses nothing now.
  (void)diskIo().Sync(fd);
  ::close(fd);
}

// Writes the whole contents to `out`; false with errno set when the disk refused.
using ContentsWriter = std::function<bool(std::FILE* out)>;

ContentsWriter WritingBytes(const QByteArray& bytes) {
  return [&bytes](std::FILE* out) {
    const auto size = static_cast<std::size_t>(bytes.size());
    return diskIo().Write(bytes.constData(), size, out) == size;
  };
}

// Puts what `write` writes in place of `target` in one step: a scratch file beside it is
// written, flushed and synced completely, then renamed over it. On false `target` is as it was
// and no scratch file is left. The result gets `mode`, or the target's own when none is given.
bool ReplaceWith(const QString& target, const ContentsWriter& write, std::optional<mode_t> mode = std::nullopt) {
  const QString scratch = ScratchBeside(target);
  const auto failWriting = [&](int error) {
    return Fail(QStringLiteral("Could not write the new contents of %1 to %2: %3")
                    .arg(Shown(target), Shown(scratch), ErrnoText(error)));
  };
  const QByteArray scratchName = Native(scratch);
  if (!mode) {
    struct stat old {};
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The replacement keeps the file's permissions; a new file gets the usual ones.
    mode = ::stat(Native(target).constData(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
  }
  // The name is this process's own: what lies there was left by a crash of an earlier one.
  ::unlink(scratchName.constData());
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
  bool ok = write(out) && io.Flush(out) == 0 && io.Sync(fd) == 0;
  int error = ok ? 0 : (errno ? errno : EIO);
  if (ok && ::fchmod(fd, *mode) != 0) {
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
  if (io.Rename(scratchName.constData(), Native(target).constData()) != 0) {
    error = errno;
    ::unlink(scratchName.constData());
    return Fail(QStringLiteral("Could not put %1 in place of %2: %3").arg(Shown(scratch), Shown(target), ErrnoText(error)));
  }
  SyncDirectoryOf(target);
  return true;
}

// True when the two regular files hold the same bytes.
bool SameContents(const QString& a, const QString& b) {
  const int fa = OpenRegular(a);
  if (fa < 0) return false;
  const int fb = OpenRegular(b);
  bool same = fb >= 0;
  QByteArray ca, cb;
  while (same) {
    same = ReadUpTo(fa, 1 << 16, &ca) && ReadUpTo(fb, 1 << 16, &cb) && ca == cb;
    if (ca.isEmpty()) break;
  }
  ::close(fa);
  if (fb >= 0) ::close(fb);
  return same;
}

// A damaged file is copied aside, byte for byte and however long, before anything rewrites it.
// The copy is no easier to read than the file itself.
bool KeepDamagedCopy(const QString& damagedFile) {
  const QString copy = DamagedCopyName();
  if (QFileInfo::exists(copy)) return true;  // the same bytes are kept there
  const int in = OpenRegular(damagedFile);
  if (in < 0) return Fail(Described(S().DataFile, QStringLiteral("could not be read")));
  struct stat st {};
  ::fstat(in, &st);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  const ContentsWriter copyAll = [in](std::FILE* out) {
    QByteArray chunk;
    for (;;) {
      if (!ReadUpTo(in, 1 << 16, &chunk)) return false;
      if (chunk.isEmpty()) return true;
      const auto size = static_cast<std::size_t>(chunk.size());
      if (diskIo().Write(chunk.constData(), size, out) != size) return false;
    }
  };
  const bool kept = ReplaceWith(copy, copyAll, st.st_mode & 0666 & ~mask);
  ::close(in);
  return kept;
}

bool IsDamaged(const QString& target) {
  struct stat st {};
  return ::stat(Native(target).constData(), &st) == 0 && S_ISREG(st.st_mode) && IsDamagedLength(st.st_size);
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

// The player file's length as far as it is read; 0 for anything but a regular file.
qint64 ReadableLength(const QString& path) {
  struct stat st {};
  if (::stat(Native(path).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return 0;
  return st.st_size;
}

std::vector<PlayerRecord>::iterator Named(std::vector<PlayerRecord>& records, const QString& name) {
  return std::find_if(records.begin(), records.end(), [&](const PlayerRecord& r) { return r.PlayerName == name; });
}

bool RefuseGone(const QString& name) {
  return Refuse(Refusal::Gone, QStringLiteral("%1 is no longer in the Player List %2: it was changed meanwhile, "
                                              "perhaps by another copy of %3.")
                                   .arg(name, Shown(S().DataFile), QString::fromLatin1(basVarnholt::kAppTitle)));
}

bool RefuseTaken(const QString& name) {
  return Refuse(Refusal::NameTaken,
                QStringLiteral("%1 is already in the Player List %2.").arg(name, Shown(S().DataFile)));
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
  return static_cast<std::int16_t>(std::min<qint64>(length, kReadLimit) / kRecordLength);
}

bool IsDamagedLength(qint64 length) { return length % kRecordLength != 0 || length > kReadLimit; }

QString ScratchFileName() { return QStringLiteral("TempFile.%1.$$$").arg(::getpid()); }

QString ChangeLockName() {
  const QFileInfo data(S().DataFile);
  const QString name = QLatin1Char('.') + data.fileName() + QStringLiteral(".lock");
  return data.path() == QLatin1String(".") ? name : data.path() + QLatin1Char('/') + name;
}

Refusal LastRefusal() { return State().refusal; }

bool OpenPlayerFile() {
  FileState& st = State();
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  S().NumPlayers = 0;
  bool exists = false;
  if (!ReadPlayerBytes(&st.opened, &exists)) return false;
  if (!exists && !QFileInfo(S().DataFile).isSymLink()) {
    // Made empty now, as it always was; a folder that refuses it is reported by the first change.
    const int fd = ::open(Native(S().DataFile).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) ::close(fd);
  }
  S().NumPlayers = RecordCountFor(st.opened.size());
  st.isOpen = true;
  S().PlayerFileNum = kPlayerHandle;
  return true;
}

void ClosePlayerFile() {
  FileState& st = State();
  if (S().PlayerFileNum <= 0) return;
  if (st.isOpen) {
    S().NumPlayers = RecordCountFor(st.opened.size());
    st.opened.clear();
    st.isOpen = false;
  }
  S().PlayerFileNum = 0;
}

bool ReadPlayerRecord(std::int16_t n) {
  FileState& st = State();
  if (!st.isOpen || n < 1) return Fail(Described(S().DataFile, QStringLiteral("no player %1").arg(n)));
  const qint64 at = qint64(n - 1) * kRecordLength;
  if (at + kRecordLength > st.opened.size())
    return Fail(Described(S().DataFile, QStringLiteral("player %1 could not be read").arg(n)));
  S().PlayerRec = DecodeRecord(reinterpret_cast<const std::uint8_t*>(st.opened.constData() + at));
  return true;
}

bool AddPlayer(const QString& name) {
  const ChangeLock lock;
  if (!lock.Held()) return false;
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  if (Named(records, name) != records.end()) return RefuseTaken(name);
  if (records.size() >= static_cast<std::size_t>(kMaxPlayers))
    return Refuse(Refusal::ListFull, Described(S().DataFile, QStringLiteral("holds %1 players already").arg(kMaxPlayers)));
  S().PlayerRec = PlayerRecord{name, 0, 0, 0, 0, 0};
  records.push_back(S().PlayerRec);
  const bool ok = ReplacePlayerFile(records);
  S().NumPlayers = RecordCountFor(ReadableLength(S().DataFile));
  return ok;
}

bool RenamePlayer(const QString& oldName, const QString& newName) {
  const ChangeLock lock;
  if (!lock.Held()) return false;
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  const auto found = Named(records, oldName);
  if (found == records.end()) return RefuseGone(oldName);
  if (newName != oldName && Named(records, newName) != records.end()) return RefuseTaken(newName);
  found->PlayerName = newName;
  S().PlayerRec = *found;
  return ReplacePlayerFile(records);
}

bool DeletePlayer(const QString& name) {
  const ChangeLock lock;
  if (!lock.Held()) return false;
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  const auto doomed = Named(records, name);
  if (doomed == records.end()) return RefuseGone(name);
  records.erase(doomed);
  std::int16_t k = 0;
  for (PlayerRecord& r : records) {
    ++k;
    r.Ranking = r.SetsPlayed > 0 ? k : 0;
  }
  return ReplacePlayerFile(records);
}

bool UpdatePlayers(const std::function<void(std::vector<PlayerRecord>&)>& change) {
  const ChangeLock lock;
  if (!lock.Held()) return false;
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  if (records.empty()) return true;
  change(records);
  return ReplacePlayerFile(records);
}

bool ReadAllPlayers(std::vector<PlayerRecord>& records) {
  records.clear();
  QByteArray all;
  bool exists = false;
  if (!ReadPlayerBytes(&all, &exists)) return false;
  records = RecordsOf(all);
  return true;
}

std::vector<PlayerRecord> ReadAllPlayers() {
  std::vector<PlayerRecord> records;
  ReadAllPlayers(records);
  return records;
}

bool ReplaceFileWith(const QString& target, const QByteArray& bytes) { return ReplaceWith(target, WritingBytes(bytes)); }

bool ReplacePlayerFile(const std::vector<PlayerRecord>& records) {
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  const ChangeLock lock;
  if (!lock.Held()) return false;
  const QString path = S().DataFile;
  QString target;
  if (!ResolveLinks(path, &target)) return false;
  struct stat st {};
  const bool exists = ::stat(Native(target).constData(), &st) == 0;
  if (exists && !S_ISREG(st.st_mode)) return NotRegular(path);
  // A player file the user made read-only is not swapped for a new one behind their back.
  if (exists) {
    const int probe = ::open(Native(target).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0) return FailErrno(target, errno);
    ::close(probe);
  }
  if (IsDamaged(target) && !KeepDamagedCopy(target)) return false;

  // No players leaves no player file; through a link the linked file is emptied instead, so
  // the link goes on pointing at it.
  if (records.empty() && !QFileInfo(path).isSymLink()) {
    if (exists && ::unlink(Native(path).constData()) != 0) return FailErrno(path, errno);
    SyncDirectoryOf(path);
    return true;
  }
  S().TempFileNum = kScratchHandle;
  const QByteArray bytes = BytesOf(records);
  const bool replaced = ReplaceWith(target, WritingBytes(bytes));
  S().TempFileNum = 0;
  return replaced;
}

QString LastFileError() { return State().lastError; }

bool TakeDamageNotice() {
  const QFileInfo info(S().DataFile);
  if (!info.isFile() || !IsDamagedLength(info.size())) return false;
  const QString key = info.absoluteFilePath() + QLatin1Char(':') + QString::number(info.size());
  if (State().noticesGiven.contains(key)) return false;
  State().noticesGiven.insert(key);
  return true;
}

QString DamagedCopyName() {
  const QString base = S().DataFile + QStringLiteral(".damaged");
  QString current;
  const bool readable = ResolveLinks(S().DataFile, &current);
  for (int n = 1;; ++n) {
    const QString name = n == 1 ? base : base + QString::number(n);
    if (!QFileInfo::exists(name)) return name;
    if (readable && SameContents(current, name)) return name;
  }
}

void ResetPlayerFileState() {
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  FileState& st = State();
  st.opened.clear();
  st.isOpen = false;
  st.lastError.clear();
  st.refusal = Refusal::None;
  st.noticesGiven.clear();
  SetDiskIo(nullptr);
}

}  // namespace Support
