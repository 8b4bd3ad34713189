#include "roster/ChangeLock.h"

#include <QCoreApplication>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "roster/PlayerFile.h"
#include "roster/SafeFile.h"
#include "shell/Session.h"

namespace Support {
namespace {

// A change waits this long for another copy's change to end before it gives up.
constexpr auto kLockPatience = std::chrono::seconds(5);

struct Holding {
  int fd = -1;
  int depth = 0;
};

Holding& Holder() {
  static Holding holding;
  return holding;
}

}  // namespace

ChangeLock::ChangeLock() : held_(Take()) {}

ChangeLock::~ChangeLock() {
  if (held_ && --Holder().depth == 0 && Holder().fd >= 0) {
    ::close(Holder().fd);  // gives the lock back
    Holder().fd = -1;
  }
}

bool ChangeLock::Take() {
  Holding& held = Holder();
  if (held.depth > 0) {
    ++held.depth;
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
      ++held.depth;
      return true;
    }
    errno = error;
    if (errno == ELOOP) return Fail(Described(path, QCoreApplication::translate("PlayerFile", "is a link, where the program keeps its lock file")));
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
      return Fail(Described(basVarnholt::session().DataFile,
                            QCoreApplication::translate("PlayerFile", "is being changed by another copy of %1; please try again")
                                .arg(QString::fromLatin1(basVarnholt::kAppTitle))));
    }
    ::usleep(5000);
  }
  held.fd = fd;
  ++held.depth;
  return true;
}

}  // namespace Support
