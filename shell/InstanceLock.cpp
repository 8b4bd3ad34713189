#include "shell/InstanceLock.h"

#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace InstanceLock {
namespace {

QString Shown(const QString& path) { return QFileInfo(path).absoluteFilePath(); }

// The process name the system keeps (cut to 15 bytes), or empty when it cannot be read.
QByteArray ProcessName(long pid) {
  QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
  if (!comm.open(QIODevice::ReadOnly)) return {};
  return comm.readAll().trimmed();
}

// A copy that has ended but not been reaped (state Z, or X while it goes) still answers
// kill(), but it runs no more.
bool HasEnded(long pid) {
  QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
  if (!stat.open(QIODevice::ReadOnly)) return false;
  const QByteArray line = stat.read(4096);
  // The name in parentheses may hold any character, ')' too: the state follows the last one.
  const qsizetype close = line.lastIndexOf(')');
  if (close < 0 || close + 2 >= line.size()) return false;
  const char state = line[close + 2];
  return state == 'Z' || state == 'X';
}

bool IsRunning(long pid) {
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM) && !HasEnded(pid);
}

bool NamesALiveCopy(const QByteArray& contents, const QString& program) {
  const QList<QByteArray> lines = contents.split('\n');
  bool ok = false;
  const long pid = lines.value(0).trimmed().toLong(&ok);
  if (!ok || !IsRunning(pid)) return false;
  const QByteArray name = ProcessName(pid);
  return !name.isEmpty() && name == QFile::encodeName(program).left(15);
}

}  // namespace

bool HeldByLiveCopy(const QString& path, const QString& program) {
  const QByteArray name = QFile::encodeName(path);
  // Never waits: a FIFO or a device put here is nobody's lock.
  const int fd = ::open(name.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return false;
  }
  // A copy holds the file lock from before it writes its process id until it ends.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    ::close(fd);
    return true;
  }
  char contents[4096];
  const ssize_t n = ::read(fd, contents, sizeof contents);
  ::close(fd);  // closing gives the file lock back
  return n > 0 && NamesALiveCopy(QByteArray(contents, static_cast<qsizetype>(n)), program);
}

Attempt Take(const QString& path, const QString& program) {
  Attempt attempt;
  const QFileInfo info(path);
  if (info.isDir()) {
    attempt.problem = QStringLiteral("%1 is a folder, where the program keeps its lock file.").arg(Shown(path));
    return attempt;
  }
  struct stat st {};
  if (::lstat(QFile::encodeName(path).constData(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) {
    attempt.problem =
        QStringLiteral("%1 is not a regular file, where the program keeps its lock file.").arg(Shown(path));
    return attempt;
  }
  if (info.exists() || info.isSymLink()) {
    if (HeldByLiveCopy(path, program)) {
      attempt.outcome = Outcome::AnotherCopyRuns;
      return attempt;
    }
    if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT) {
      attempt.problem = QStringLiteral("The old lock file %1 could not be removed: %2.")
                            .arg(Shown(path), QString::fromLocal8Bit(std::strerror(errno)));
      return attempt;
    }
  }
  auto lock = std::make_unique<QLockFile>(path);
  // Only a live copy keeps the lock, however long it has run; stale files were cleared above.
  lock->setStaleLockTime(0);
  if (lock->tryLock(0)) {
    attempt.outcome = Outcome::Taken;
    attempt.lock = std::move(lock);
    return attempt;
  }
  switch (lock->error()) {
    case QLockFile::LockFailedError:
      attempt.outcome = Outcome::AnotherCopyRuns;  // a copy that started in the meantime
      return attempt;
    case QLockFile::PermissionError:
      attempt.problem = QStringLiteral("The lock file %1 could not be created: the folder %2 cannot be written.")
                            .arg(Shown(path), info.absolutePath());
      return attempt;
    default:
      attempt.problem = QStringLiteral("The lock file %1 could not be created.").arg(Shown(path));
      return attempt;
  }
}

}  // namespace InstanceLock
