/*
 * Reads, compares and replaces files through POSIX calls, and keeps the reason for the last
 * refusal. A path first goes through ResolveLinks(); the result can then be opened with
 * OpenRegular() or handed to ReplaceWith(), which builds a scratch file and renames it over the
 * target. Failing steps record their text through Refuse(), in one record shared by the whole
 * process, so a later refusal overwrites an earlier one.
 */
#include "roster/SafeFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "roster/DiskIo.h"

namespace Support {
namespace {

struct Refused {
  Refusal why = Refusal::None;
  QString text;
};

Refused& LastRefused() {
  static Refused refused;
  return refused;
}

bool Trusted(uid_t owner) { return owner == ::getuid() || owner == 0; }

// The scratch file shares the target's folder because rename() cannot cross file systems. A bare
// file name has the path "." and gets no folder prefix.
QString ScratchBeside(const QString& target) {
  const QString dir = QFileInfo(target).path();
  return dir == QLatin1String(".") ? ScratchFileName() : dir + QLatin1Char('/') + ScratchFileName();
}

}  // namespace

bool Refuse(Refusal why, const QString& text) {
  LastRefused() = {why, text};
  return false;
}

bool Fail(const QString& why) { return Refuse(Refusal::Failed, why); }

bool FailErrno(const QString& path, int error) { return Fail(Described(path, ErrnoText(error))); }

bool NotRegular(const QString& path) { return Fail(Described(path, QCoreApplication::translate("PlayerFile", "is not a regular file"))); }

void ForgetRefusal() { LastRefused() = {}; }

Refusal LastRefusal() { return LastRefused().why; }

QString LastFileError() { return LastRefused().text; }

QString Shown(const QString& path) { return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()); }

QString Described(const QString& path, const QString& problem) {
  return QStringLiteral("%1: %2").arg(Shown(path), problem);
}

QString ErrnoText(int error) { return QString::fromLocal8Bit(std::strerror(error)); }

QByteArray Native(const QString& path) { return QFile::encodeName(path); }

// A link planted in a shared folder must never lead a change (or a copy of a damaged file) to a
// file of someone else's choosing.
bool ResolveLinks(const QString& path, QString* target) {
  QString at = path;
  bool viaLink = false;
  // The hop limit ends a circle of links, which then reports ELOOP.
  for (int hops = 0; hops < 40; ++hops) {
    struct stat st {};
    if (::lstat(Native(at).constData(), &st) != 0) {
      if (errno != ENOENT) return FailErrno(at, errno);
      *target = at;  // missing: a change creates it there
      return true;
    }
    if (!S_ISLNK(st.st_mode)) {
      // Another user's file is refused only when a link led to it; named directly, it passes.
      if (viaLink && !Trusted(st.st_uid))
        return Fail(Described(path, QCoreApplication::translate("PlayerFile", "is a link to %1, a file of another user; the Player "
                                                                       "List is neither read nor changed through it")
                                        .arg(Shown(at))));
      *target = at;
      return true;
    }
    if (!Trusted(st.st_uid))
      return Fail(Described(at, QCoreApplication::translate("PlayerFile", "is a link that belongs to another user; the Player "
                                                                   "List is neither read nor changed through it")));
    viaLink = true;
    // symLinkTarget() gives an absolute path, so a relative link is taken from the link's own
    // folder.
    at = QFileInfo(at).symLinkTarget();
  }
  return FailErrno(path, ELOOP);
}

int OpenRegular(const QString& path) {
  // O_NOFOLLOW refuses a link that took the file's place after the path was resolved, and
  // O_NONBLOCK keeps a FIFO without a writer from holding up the open.
  const int fd = ::open(Native(path).constData(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) {
    // errno is saved because building the message may change it. A missing file records no
    // refusal; the caller tells it by ENOENT.
    const int error = errno;
    if (error != ENOENT) FailErrno(path, error);
    errno = error;
    return -1;
  }
  struct stat st {};
  // Checks the descriptor, not the name, so the file examined is the one that will be read.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    NotRegular(path);
    // Keeps a leftover ENOENT from making this look like a missing file.
    errno = EINVAL;
    return -1;
  }
  return fd;
}

// Reaching the end of the file early is a success with fewer bytes, so an empty result means
// nothing was left. A read broken off by a signal is repeated.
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

bool SameContents(const QString& a, const QString& b) {
  const int fa = OpenRegular(a);
  if (fa < 0) return false;
  const int fb = OpenRegular(b);
  bool same = fb >= 0;
  QByteArray ca, cb;
  while (same) {
    // ReadUpTo() fills each block unless the file ends, so the 65536-byte blocks line up even when
    // single reads come back short. Two empty blocks end the loop with `same` still true.
    same = ReadUpTo(fa, 1 << 16, &ca) && ReadUpTo(fb, 1 << 16, &cb) && ca == cb;
    if (ca.isEmpty()) break;
  }
  ::close(fa);
  if (fb >= 0) ::close(fb);
  return same;
}

void SyncDirectoryOf(const QString& path) {
  const QByteArray dir = Native(QFileInfo(path).absolutePath());
  const int fd = ::open(dir.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // The new file is already in place; a folder that cannot be synced loses nothing now.
  (void)diskIo().Sync(fd);
  ::close(fd);
}

ContentsWriter WritingBytes(const QByteArray& bytes) {
  // Holds a reference to the caller's bytes, which must outlive the returned writer.
  return [&bytes](std::FILE* out) {
    const auto size = static_cast<std::size_t>(bytes.size());
    return diskIo().Write(bytes.constData(), size, out) == size;
  };
}

// rename() replaces the name itself, so a target that is a link would lose the link; resolve it
// first.
bool ReplaceWith(const QString& target, const ContentsWriter& write, std::optional<mode_t> mode) {
  const QString scratch = ScratchBeside(target);
  const auto failWriting = [&](int error) {
    return Fail(QCoreApplication::translate("PlayerFile", "Could not write the new contents of %1 to %2: %3")
                    .arg(Shown(target), Shown(scratch), ErrnoText(error)));
  };
  const QByteArray scratchName = Native(scratch);
  if (!mode) {
    struct stat old {};
    // umask() can be read only by setting it, hence the change and the immediate return. With a
    // mask of 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    // The replacement keeps the file's permissions; a new file gets the usual ones.
    mode = ::stat(Native(target).constData(), &old) == 0 ? (old.st_mode & 07777) : (0666 & ~mask);
  }
  // The name is this process's own: what lies there was left by a crash of an earlier one.
  ::unlink(scratchName.constData());
  // Only the owner can open the scratch file until it is complete; the final mode is set just
  // before closing.
  const int fd = ::open(scratchName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return failWriting(errno);
  // Once this succeeds, fclose() closes the descriptor too; until then it must be closed by hand.
  std::FILE* out = ::fdopen(fd, "wb");
  if (!out) {
    const int error = errno;
    ::close(fd);
    ::unlink(scratchName.constData());
    return failWriting(error);
  }
  DiskIo& io = diskIo();
  // Cleared so that a writer failing without setting errno is reported as EIO, not with a stale
  // error.
  errno = 0;
  // Flush hands the stdio buffer to the system and sync pushes it to the disk. Both must precede
  // the rename, or a crash could leave the new name on incomplete data.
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
    return Fail(QCoreApplication::translate("PlayerFile", "Could not put %1 in place of %2: %3").arg(Shown(scratch), Shown(target), ErrnoText(error)));
  }
  SyncDirectoryOf(target);
  return true;
}

}  // namespace Support
