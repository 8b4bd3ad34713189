#include "shell/RunningCopy.h"

// Plain local stream sockets, watched from the event loop: the whole exchange is one short
// line each way, which does not warrant a networking library at start-up.

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <QWidget>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "shell/basVarnholt.h"

namespace RunningCopy {
namespace {

constexpr int kAskMs = 500;        // the second copy's whole exchange
constexpr int kPeerMs = 2000;      // a peer that has not said its line by then is dropped
constexpr int kMaxPeers = 8;       // beyond this the oldest peer makes room for the newest
constexpr int kRetryAcceptMs = 200;
constexpr qsizetype kMaxLine = 64;  // only ever one short word; anything longer is not ours
const QByteArray kRaise = QByteArrayLiteral("raise\n");
const QByteArray kRaised = QByteArrayLiteral("ok\n");

// The socket address for `path`; false when the path does not fit (the kernel would cut it).
bool AddressOf(const QString& path, sockaddr_un* addr, socklen_t* length) {
  const QByteArray name = QFile::encodeName(path);
  if (name.isEmpty() || name.contains('\0') || static_cast<std::size_t>(name.size()) >= sizeof addr->sun_path)
    return false;
  std::memset(addr, 0, sizeof *addr);
  addr->sun_family = AF_UNIX;
  std::memcpy(addr->sun_path, name.constData(), static_cast<std::size_t>(name.size()));
  *length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size() + 1);
  return true;
}

// Linux closes the descriptor even when close() is interrupted, so it is never retried.
void Close(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

// Waits until `fd` is ready for `events` (or has failed), at the latest until `deadline`.
bool WaitFor(int fd, short events, const QDeadlineTimer& deadline) {
  for (;;) {
    pollfd p{fd, events, 0};
    const int ready = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
    if (ready > 0) return true;
    if (ready == 0 || errno != EINTR) return false;
  }
}

// Sends all of `bytes`; without a deadline, only what goes out at once (the listener never waits).
bool SendAll(int fd, const QByteArray& bytes, const QDeadlineTimer* deadline) {
  qsizetype sent = 0;
  while (sent < bytes.size()) {
    const ssize_t n = ::send(fd, bytes.constData() + sent, static_cast<std::size_t>(bytes.size() - sent),
                             MSG_NOSIGNAL | (deadline ? 0 : MSG_DONTWAIT));
    if (n >= 0) {
      sent += n;
    } else if (errno == EINTR) {
      continue;
    } else if ((errno == EAGAIN || errno == EWOULDBLOCK) && deadline && WaitFor(fd, POLLOUT, *deadline)) {
      continue;
    } else {
      return false;
    }
  }
  return true;
}

// One connection to the listener: reads a line, obeys it if it is the raise request, hangs up.
class Peer : public QObject {
 public:
  Peer(int fd, QObject* parent) : QObject(parent), fd_(fd), notifier_(fd, QSocketNotifier::Read, this) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { Read(); });
    QTimer::singleShot(kPeerMs, this, [this] { Drop(); });
  }
  ~Peer() override {
    notifier_.setEnabled(false);
    Close(fd_);
  }

  bool Open() const { return fd_ >= 0; }

  void Drop() {
    if (fd_ < 0) return;
    notifier_.setEnabled(false);
    Close(fd_);
    deleteLater();
  }

 private:
  void Read() {
    char buffer[kMaxLine + 1];
    for (;;) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;  // the rest comes later
      if (n <= 0) return Drop();  // hung up, or failed
      line_.append(buffer, n);
      const qsizetype end = line_.indexOf('\n');
      if (end < 0) {
        if (line_.size() > kMaxLine) return Drop();
        continue;
      }
      const bool raise = line_.left(end + 1) == kRaise;
      // Answer first: the asking copy shows its own message once it knows ours is in front.
      if (raise) SendAll(fd_, kRaised, nullptr);
      Drop();
      if (raise) RaiseCurrentWindow();
      return;
    }
  }

  int fd_;
  QSocketNotifier notifier_;
  QByteArray line_;
};

class Listener : public QObject {
 public:
  // Listens at `path`, or returns nullptr. Whatever is at the path already is replaced: only
  // the holder of the instance lock listens, so it was left by a copy that died.
  static Listener* Start(const QString& path, QObject* parent) {
    sockaddr_un addr;
    socklen_t length = 0;
    if (!AddressOf(path, &addr, &length)) return nullptr;
    int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return nullptr;
    // Linux gives the socket file the socket's own mode: only this user may connect.
    ::fchmod(fd, S_IRUSR | S_IWUSR);
    struct stat st;
    if (::lstat(addr.sun_path, &st) == 0 && !S_ISDIR(st.st_mode)) ::unlink(addr.sun_path);
    if (::bind(fd, reinterpret_cast<const sockaddr*>(&addr), length) != 0) {
      Close(fd);
      return nullptr;
    }
    const bool made = ::lstat(addr.sun_path, &st) == 0 && S_ISSOCK(st.st_mode);
    if (made && (st.st_mode & (S_IRWXG | S_IRWXO)) != 0) {
      // A kernel that ignored the socket's mode: tighten the file before anyone can connect.
      if (::chmod(addr.sun_path, S_IRUSR | S_IWUSR) != 0) st.st_mode |= S_IRWXO;
      else st.st_mode &= ~(S_IRWXG | S_IRWXO);
    }
    if (!made || (st.st_mode & (S_IRWXG | S_IRWXO)) != 0 || ::listen(fd, kMaxPeers) != 0) {
      if (made) ::unlink(addr.sun_path);
      Close(fd);
      return nullptr;
    }
    return new Listener(fd, QByteArray(addr.sun_path), st, parent);
  }

  ~Listener() override {
    notifier_.setEnabled(false);
    // A newer copy may have put its own socket here meanwhile; that one stays.
    struct stat st;
    if (::lstat(path_.constData(), &st) == 0 && S_ISSOCK(st.st_mode) && st.st_dev == dev_ && st.st_ino == ino_)
      ::unlink(path_.constData());
    Close(fd_);
  }

 private:
  Listener(int fd, QByteArray path, const struct stat& st, QObject* parent)
      : QObject(parent), fd_(fd), path_(std::move(path)), dev_(st.st_dev), ino_(st.st_ino),
        notifier_(fd, QSocketNotifier::Read, this) {
    QObject::connect(&notifier_, &QSocketNotifier::activated, this, [this] { Accept(); });
  }

  void Accept() {
    for (;;) {
      int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
      if (peer < 0) {
        if (errno == EINTR || errno == ECONNABORTED) continue;
        if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
          // The connection waits in the queue; try again shortly rather than spin.
          notifier_.setEnabled(false);
          QTimer::singleShot(kRetryAcceptMs, this, [this] { notifier_.setEnabled(true); });
        }
        return;
      }
      ucred who{};
      socklen_t size = sizeof who;
      if (::getsockopt(peer, SOL_SOCKET, SO_PEERCRED, &who, &size) != 0 || who.uid != ::getuid()) {
        Close(peer);
        continue;
      }
      MakeRoom();
      peers_.append(new Peer(peer, this));
    }
  }

  void MakeRoom() {
    peers_.removeIf([](const QPointer<Peer>& p) { return !p || !p->Open(); });
    while (peers_.size() >= kMaxPeers) peers_.takeFirst()->Drop();
  }

  int fd_;
  QByteArray path_;
  dev_t dev_;
  ino_t ino_;
  QSocketNotifier notifier_;
  QList<QPointer<Peer>> peers_;  // oldest first
};

QPointer<Listener>& Server() {
  static QPointer<Listener> server;
  return server;
}

// The second copy's side, on a connected or connecting socket.
bool Ask(int fd, const sockaddr_un& addr, socklen_t length) {
  const QDeadlineTimer deadline(kAskMs);
  for (;;) {
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&addr), length) == 0) break;
    if (errno == EINTR || errno == EINPROGRESS) {
      // The connection goes on by itself; its outcome comes as the socket's error.
      int error = 0;
      socklen_t size = sizeof error;
      if (!WaitFor(fd, POLLOUT, deadline) || ::getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &size) != 0 || error != 0)
        return false;
      break;
    }
    if (errno == EAGAIN && !deadline.hasExpired()) {
      ::poll(nullptr, 0, 10);  // its queue is full; give the running copy a moment
      continue;
    }
    return false;  // ENOENT: nobody ever listened; ECONNREFUSED: the copy that did has died
  }
  if (!SendAll(fd, kRaise, &deadline)) return false;
  // The running copy may be busy (or, in a test, be this very thread): it has the request
  // and will act on it, so running out of time still counts as an answer. A hang-up without
  // the reply does not.
  QByteArray reply;
  char buffer[16];
  while (!reply.contains('\n') && reply.size() <= kMaxLine) {
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n > 0) {
      reply.append(buffer, n);
    } else if (n == 0) {
      break;
    } else if (errno == EINTR) {
      continue;
    } else if (errno == EAGAIN || errno == EWOULDBLOCK) {
      if (!WaitFor(fd, POLLIN, deadline)) return true;
    } else {
      return false;
    }
  }
  return reply == kRaised;
}

}  // namespace

QString SocketPath() {
  // No private folder, no socket: never one in the working folder.
  const QString lock = basVarnholt::InstanceLockPath();
  return lock.isEmpty() ? QString() : QFileInfo(lock).path() + QStringLiteral("/Varnholt.socket");
}

bool Listen() {
  StopListening();
  Listener* server = Listener::Start(SocketPath(), QCoreApplication::instance());
  if (!server) return false;
  Server() = server;
  return true;
}

void StopListening() { delete Server().data(); }

bool AskToRaise() {
  sockaddr_un addr;
  socklen_t length = 0;
  if (!AddressOf(SocketPath(), &addr, &length)) return false;
  int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  if (fd < 0) return false;
  const bool answered = Ask(fd, addr, length);
  Close(fd);
  return answered;
}

QWidget* CurrentWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  QWidget* last = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup) last = w;
  return last;
}

void RaiseCurrentWindow() {
  QWidget* w = CurrentWindow();
  if (!w) return;
  // A message box over a minimized window brings that window back with it.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->isMinimized()) top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace RunningCopy
