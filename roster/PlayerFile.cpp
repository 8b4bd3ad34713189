/*
 * Keeps the player list in a file of fixed-length records and rewrites it whole for every edit.
 * OpenPlayerFile loads the bytes into a shared snapshot, from which ReadPlayerRecord decodes
 * single records into the session until ClosePlayerFile drops them. The edits do not use that
 * snapshot: they take the change lock, read the file afresh, alter the records in memory and hand
 * them to ReplacePlayerFile. That closes an open snapshot, sets a damaged file aside and then
 * swaps in the new bytes.
 */
#include "roster/PlayerFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "roster/ChangeLock.h"
#include "roster/DiskIo.h"
#include "roster/NameEntry.h"
#include "roster/SafeFile.h"
#include "roster/Windows1252.h"
#include "shell/Session.h"

namespace Support {
namespace {

// Not file descriptors: a positive PlayerFileNum only marks the player file as open.
constexpr std::int16_t kPlayerHandle = 1;
constexpr std::int16_t kScratchHandle = 2;
// 1024 records of 29 bytes make 29696 bytes; as a whole multiple, the limit never cuts a record in
// two.
constexpr qint64 kReadLimit = qint64(kMostRecordsRead) * kRecordLength;

struct FileState {
  QByteArray opened;  // the player file as OpenPlayerFile read it
  bool isOpen = false;
  QSet<QString> noticesGiven;  // damaged files the user has been told about
};

FileState& State() {
  static FileState state;
  return state;
}

basVarnholt::Session& S() { return basVarnholt::session(); }

// Going through the unsigned type keeps the bit pattern of negative values: -2 becomes 0xFFFE and
// is stored as FE, then FF.
void Put16(std::uint8_t* p, std::int16_t v) {
  const auto u = static_cast<std::uint16_t>(v);
  p[0] = static_cast<std::uint8_t>(u & 0xFF);
  p[1] = static_cast<std::uint8_t>(u >> 8);
}

std::int16_t Get16(const std::uint8_t* p) { return static_cast<std::int16_t>(p[0] | (p[1] << 8)); }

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
  // Saved before the close, which may overwrite errno.
  const int error = errno;
  ::close(fd);
  if (!ok) return Fail(Described(S().DataFile, QCoreApplication::translate("PlayerFile", "could not be read: %1").arg(ErrnoText(error))));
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

// A damaged file is copied aside, byte for byte and however long, before anything rewrites it.
// The copy is no easier to read than the file itself.
bool KeepDamagedCopy(const QString& damagedFile) {
  // A name already in use comes back only when that file matches the damaged one, so finding it
  // there means the copy is done.
  const QString copy = DamagedCopyName();
  if (QFileInfo::exists(copy)) return true;  // the same bytes are kept there
  const int in = OpenRegular(damagedFile);
  if (in < 0) return Fail(Described(S().DataFile, QCoreApplication::translate("PlayerFile", "could not be read")));
  struct stat st {};
  ::fstat(in, &st);
  // The umask can only be read by setting it, so it is set to 0 for a moment and put straight
  // back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  // Copies in pieces of up to 64 KiB, so a very long file need not fit in memory; an empty piece
  // is taken as the end.
  const ContentsWriter copyAll = [in](std::FILE* out) {
    QByteArray chunk;
    for (;;) {
      if (!ReadUpTo(in, 1 << 16, &chunk)) return false;
      if (chunk.isEmpty()) return true;
      const auto size = static_cast<std::size_t>(chunk.size());
      if (diskIo().Write(chunk.constData(), size, out) != size) return false;
    }
  };
  // Execute bits are dropped and the umask is applied: 0775 under a umask of 022 gives 0644.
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

// The comparison is exact, so names that differ only in case are different players; the first
// match is taken.
std::vector<PlayerRecord>::iterator Named(std::vector<PlayerRecord>& records, const QString& name) {
  return std::find_if(records.begin(), records.end(), [&](const PlayerRecord& r) { return r.PlayerName == name; });
}

bool RefuseGone(const QString& name) {
  return Refuse(Refusal::Gone, QCoreApplication::translate("PlayerFile",
                                                          "%1 is no longer in the Player List %2: it was changed "
                                                          "meanwhile, perhaps by another copy of %3.")
                                   .arg(name, Shown(S().DataFile), QString::fromLatin1(basVarnholt::kAppTitle)));
}

bool RefuseTaken(const QString& name) {
  return Refuse(Refusal::NameTaken,
                QCoreApplication::translate("PlayerFile", "%1 is already in the Player List %2.").arg(name, Shown(S().DataFile)));
}

}  // namespace

RecordBytes EncodeRecord(const PlayerRecord& record) {
  RecordBytes bytes;
  // Short names are padded with spaces, which DecodeRecord trims off again: "Anna" is stored as 4
  // letters and 16 spaces.
  bytes.fill(' ');
  const QByteArray name = Windows1252::Encode(record.PlayerName.left(kNameLength));
  for (int i = 0; i < name.size() && i < kNameLength; ++i) bytes[i] = static_cast<std::uint8_t>(name[i]);
  // The layout must match DecodeRecord: 20 name bytes, four 16-bit values in bytes 20 to 27 and a
  // single byte at 28.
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
  // 60 bytes give 2 records, the 2 bytes left over being ignored. The cap also keeps the quotient
  // at 1024 or less, well within 16 bits.
  return static_cast<std::int16_t>(std::min<qint64>(length, kReadLimit) / kRecordLength);
}

// An empty file passes. A length of 60 fails for its 2 odd bytes, and 29725 fails although it is
// exactly 1025 records.
bool IsDamagedLength(qint64 length) { return length % kRecordLength != 0 || length > kReadLimit; }

QString ScratchFileName() { return QStringLiteral("TempFile.%1.$$$").arg(::getpid()); }

QString ChangeLockName() {
  const QFileInfo data(S().DataFile);
  // "data/list.dat" gives "data/.list.dat.lock"; a bare file name has the path "." and gets no
  // folder in front.
  const QString name = QLatin1Char('.') + data.fileName() + QStringLiteral(".lock");
  return data.path() == QLatin1String(".") ? name : data.path() + QLatin1Char('/') + name;
}

bool OpenPlayerFile() {
  FileState& st = State();
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  // Cleared before the read, so a failed open leaves no count from an earlier file.
  S().NumPlayers = 0;
  bool exists = false;
  if (!ReadPlayerBytes(&st.opened, &exists)) return false;
  // A link whose target is missing is left alone. O_EXCL keeps a file that another copy creates in
  // the meantime.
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
    // The count comes from the snapshot, not from the disk, so it can be older than the file.
    S().NumPlayers = RecordCountFor(st.opened.size());
    st.opened.clear();
    st.isOpen = false;
  }
  S().PlayerFileNum = 0;
}

bool ReadPlayerRecord(std::int16_t n) {
  FileState& st = State();
  if (!st.isOpen || n < 1) return Fail(Described(S().DataFile, QCoreApplication::translate("PlayerFile", "no player %1").arg(n)));
  const qint64 at = qint64(n - 1) * kRecordLength;
  // Record 3 starts at byte 58 and needs 87 bytes in the snapshot; a torn last record is refused
  // here.
  if (at + kRecordLength > st.opened.size())
    return Fail(Described(S().DataFile, QCoreApplication::translate("PlayerFile", "player %1 could not be read").arg(n)));
  S().PlayerRec = DecodeRecord(reinterpret_cast<const std::uint8_t*>(st.opened.constData() + at));
  return true;
}

bool AddPlayer(const QString& name) {
  // Held until the return, so other copies wait from the read to the replace. The lock
  // ReplacePlayerFile takes inside it only raises the depth.
  const ChangeLock lock;
  if (!lock.Held()) return false;
  std::vector<PlayerRecord> records;
  if (!ReadAllPlayers(records)) return false;
  if (Named(records, name) != records.end()) return RefuseTaken(name);
  // Not a test for equality, because a file can be read with more than 999 records, up to 1024.
  if (records.size() >= static_cast<std::size_t>(kMaxPlayers))
    return Refuse(Refusal::ListFull, Described(S().DataFile, QCoreApplication::translate("PlayerFile", "holds %1 players already").arg(kMaxPlayers)));
  S().PlayerRec = PlayerRecord{name, 0, 0, 0, 0, 0};
  records.push_back(S().PlayerRec);
  const bool ok = ReplacePlayerFile(records);
  // Counted after the replace, since closing an open snapshot there sets NumPlayers to the old
  // count. Asking the disk also gives the right number when the replace failed.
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
  // Without the first test, a player keeping the same name would be refused as a duplicate of
  // itself.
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
  // Rankings follow the order in the file. Players without a set get 0 but still use up a place:
  // SetsPlayed of 5, 0 and 2 give rankings 1, 0 and 3.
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
  // The callback may empty the list, in which case the replace removes the file or empties a
  // link's target.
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
  // The snapshot would go on showing the old records after the swap, so it is closed first.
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
    // A rename needs rights on the folder, not on the file, so the file's own permission has to be
    // tested by opening it. Nothing is written or truncated.
    const int probe = ::open(Native(target).constData(), O_WRONLY | O_APPEND | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (probe < 0) return FailErrno(target, errno);
    ::close(probe);
  }
  // Placed ahead of the removal below as well, so deleting the last player cannot take the damaged
  // bytes along. If the copy fails, the file stays as it is.
  if (IsDamaged(target) && !KeepDamagedCopy(target)) return false;

  // No players leaves no player file; through a link the linked file is emptied instead, so
  // the link goes on pointing at it.
  if (records.empty() && !QFileInfo(path).isSymLink()) {
    if (exists && ::unlink(Native(path).constData()) != 0) return FailErrno(path, errno);
    SyncDirectoryOf(path);
    return true;
  }
  // Set only while the new file is being written; both outcomes reset it to 0.
  S().TempFileNum = kScratchHandle;
  const QByteArray bytes = BytesOf(records);
  const bool replaced = ReplaceWith(target, WritingBytes(bytes));
  S().TempFileNum = 0;
  return replaced;
}

bool TakeDamageNotice() {
  const QFileInfo info(S().DataFile);
  if (!info.isFile() || !IsDamagedLength(info.size())) return false;
  // With the size in the key, the same file is reported again if it later has a different damaged
  // length.
  const QString key = info.absoluteFilePath() + QLatin1Char(':') + QString::number(info.size());
  if (State().noticesGiven.contains(key)) return false;
  State().noticesGiven.insert(key);
  return true;
}

QString DamagedCopyName() {
  const QString base = S().DataFile + QStringLiteral(".damaged");
  QString current;
  const bool readable = ResolveLinks(S().DataFile, &current);
  // Tries ".damaged", ".damaged2", ".damaged3" and so on, up to the first free name or the first
  // copy with the same contents. If the link cannot be resolved there is nothing to compare, and
  // only a free name ends the search.
  for (int n = 1;; ++n) {
    const QString name = n == 1 ? base : base + QString::number(n);
    if (!QFileInfo::exists(name)) return name;
    if (readable && SameContents(current, name)) return name;
  }
}

void ResetPlayerFileState() {
  // Closing comes before isOpen is cleared, because ClosePlayerFile recounts NumPlayers only while
  // it is set.
  if (S().PlayerFileNum > 0) ClosePlayerFile();
  FileState& st = State();
  st.opened.clear();
  st.isOpen = false;
  st.noticesGiven.clear();
  ForgetRefusal();
  SetDiskIo(nullptr);
}

}  // namespace Support
