/*
 * Carries duel messages over a non-blocking TCP socket, and obtains such sockets by listening or
 * by resolving and dialling a host. Incoming bytes collect in in_, are cut at newlines, parsed and
 * emitted; outgoing lines collect in out_ and leave through Flush, with the write notifier enabled
 * while some remain. A descriptor of -1 means closed, and the methods test for it before touching
 * the socket. Accepted and Connected hand their descriptor to the receiver, which must close it or
 * give it to a Connection. Signals run slots at once on a direct connection, so state is settled
 * before each emit.
 */
#include "net/Connection.h"

#include <QCoreApplication>
#include <QPointer>
#include <arpa/inet.h>
#include <cerrno>
#include <cstring>
#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <memory>
#include <thread>
#include <utility>
#include <unistd.h>

namespace net {
namespace {

// A peer that reads nothing must not make us hold its backlog forever.
constexpr qsizetype kMaxQueued = 64 * 1024;

// Works on the caller's own variable and leaves it at -1, so destructors and error paths may call
// it again without closing a reused number.
void CloseFd(int& fd) {
  if (fd >= 0) ::close(fd);
  fd = -1;
}

QString PeerOf(int fd) {
  sockaddr_storage addr{};
  socklen_t length = sizeof addr;
  if (::getpeername(fd, reinterpret_cast<sockaddr*>(&addr), &length) != 0) return QString();
  return AddressText(QByteArray(reinterpret_cast<const char*>(&addr), static_cast<qsizetype>(length)));
}

}  // namespace

// The family field decides which sockaddr layout the bytes are read as. For another family the
// zeroed buffer stays as it is and the result is empty.
QString AddressText(const QByteArray& bytes) {
  char text[INET6_ADDRSTRLEN] = {};
  const auto* addr = reinterpret_cast<const sockaddr*>(bytes.constData());
  if (addr->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
    ::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text);
  } else if (addr->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(addr);
    // A dual-stack socket reports an IPv4 peer as ::ffff:192.0.2.7. The IPv4 part is the last 4 of
    // the 16 bytes, hence the offset of 12, and it prints as 192.0.2.7.
    if (IN6_IS_ADDR_V4MAPPED(&in6->sin6_addr)) {
      ::inet_ntop(AF_INET, reinterpret_cast<const char*>(&in6->sin6_addr) + 12, text, sizeof text);
    } else {
      ::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text);
    }
  }
  return QString::fromLatin1(text);
}

// ---- Connection ------------------------------------------------------------------------------

Connection::Connection(int fd, Timing timing, QObject* parent) : QObject(parent), fd_(fd), timing_(timing) {
  // Asked for now, because the name is still wanted for messages after the socket is closed.
  peer_ = PeerOf(fd_);
  const int one = 1;
  ::setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  readNotifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
  writeNotifier_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
  // An idle socket is nearly always writable, so an enabled write notifier would keep waking the
  // event loop. Flush turns it on when bytes are left over.
  writeNotifier_->setEnabled(false);
  connect(readNotifier_, &QSocketNotifier::activated, this, [this] { ReadReady(); });
  connect(writeNotifier_, &QSocketNotifier::activated, this, [this] { WriteReady(); });
  // With the default timing a ping is due after 5000 ms of quiet and the limit is 15000 ms, so one
  // late ping does not end the connection.
  heartbeat_.setInterval(timing_.heartbeatMs);
  silence_.setInterval(timing_.silenceMs);
  silence_.setSingleShot(true);
  connect(&heartbeat_, &QTimer::timeout, this, [this] { Send(Message{}); });
  connect(&silence_, &QTimer::timeout, this, [this] { End(EndReason::Silent, QStringLiteral("peer silent")); });
  heartbeat_.start();
  silence_.start();
}

// Closes without emitting Ended and without sending what is queued; call Close first if the last
// line matters.
Connection::~Connection() { Shut(); }

void Connection::Shut() {
  heartbeat_.stop();
  silence_.stop();
  // Shut from inside a notifier's own signal, so the notifiers stay until the connection goes.
  readNotifier_->setEnabled(false);
  // Both notifiers are off before the descriptor is closed, since the system may give the same
  // number to another socket at once.
  writeNotifier_->setEnabled(false);
  CloseFd(fd_);
}

// May emit Ended before it returns, through a full queue or a write error, so callers must expect
// the connection to be gone afterwards.
void Connection::Send(const Message& message) {
  if (fd_ < 0 || ending_) return;
  out_ += Encode(message);
  // The limit covers the backlog with the new line included: 65500 bytes waiting plus a line of 50
  // makes 65550, over 65536, and ends the connection.
  if (out_.size() > kMaxQueued) return End(EndReason::Failed, QStringLiteral("peer reads nothing"));
  heartbeat_.start();  // a ping is due only after this much quiet
  Flush();
}

void Connection::Flush() {
  while (fd_ >= 0 && !out_.isEmpty()) {
    // Without MSG_NOSIGNAL, writing to a peer that has hung up would raise SIGPIPE, which kills
    // the process by default.
    const ssize_t n = ::send(fd_, out_.constData(), static_cast<std::size_t>(out_.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      // The kernel may take part of the queue: if 120 of 300 bytes go, the other 180 move to the
      // front for the next round.
      out_.remove(0, n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      break;
    } else {
      return End(EndReason::Failed, QString::fromLocal8Bit(std::strerror(errno)));
    }
  }
  if (fd_ >= 0) writeNotifier_->setEnabled(!out_.isEmpty());
}

void Connection::WriteReady() { Flush(); }

void Connection::ReadReady() {
  char buffer[4096];
  // Lines are handled one at a time: acting on one may end the connection or delete us.
  QPointer<Connection> self(this);
  // A bounded share of the event loop per wake-up, however fast the peer writes.
  for (int reads = 0; reads < 16; ++reads) {
    // Sixteen reads of 4096 bytes make at most 65536 per wake-up. Anything beyond that leaves the
    // socket readable, so the notifier fires again.
    if (fd_ < 0 || ending_) return;
    const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
    if (n == 0) return End(EndReason::Closed, QStringLiteral("peer hung up"));
    if (n < 0) return End(EndReason::Failed, QString::fromLocal8Bit(std::strerror(errno)));
    // Any bytes at all count as a sign of life, even half a line.
    silence_.start();
    in_.append(buffer, n);
    for (;;) {
      const qsizetype end = in_.indexOf('\n');
      if (end < 0) {
        // The limit counts the newline. With kMaxLine bytes and no newline yet, the finished line
        // would be at least one byte too long, so there is no point in waiting.
        if (in_.size() >= kMaxLine) return End(EndReason::Oversized, QStringLiteral("line over the limit"));
        break;
      }
      if (end + 1 > kMaxLine) return End(EndReason::Oversized, QStringLiteral("line over the limit"));
      const QByteArray line = in_.left(end);
      // Removed before the signal goes out, so in_ already starts at the next line whatever a slot
      // does.
      in_.remove(0, end + 1);
      const ParseResult parsed = Parse(line);
      if (!parsed.message) return End(EndReason::Malformed, parsed.error);
      if (parsed.message->kind == Kind::Ping) continue;
      emit Received(*parsed.message);
      if (!self || fd_ < 0 || ending_) return;
    }
  }
}

void Connection::End(EndReason reason, const QString& detail) {
  if (fd_ < 0 || ending_) return;
  // Set before the signal, so a Send or a second End from a slot does nothing and Ended is emitted
  // once.
  ending_ = true;
  Shut();
  emit Ended(reason, detail);
}

void Connection::Close() {
  if (fd_ < 0) return;
  ending_ = true;
  // One attempt only: what the kernel does not take now is dropped with the queue.
  if (!out_.isEmpty()) ::send(fd_, out_.constData(), static_cast<std::size_t>(out_.size()), MSG_NOSIGNAL | MSG_DONTWAIT);
  out_.clear();
  ::shutdown(fd_, SHUT_WR);
  // Taking the descriptor out of fd_ keeps Shut from closing it. Shut still has to run first, so
  // that the old notifiers are off before DrainAndClose watches the same socket.
  const int fd = std::exchange(fd_, -1);
  Shut();
  DrainAndClose(fd);
}

// Closing with the peer's bytes still unread makes the kernel reset the connection, and a reset
// can throw away our last line (a quit, a difference) before the peer has read it. So the socket
// is read to the peer's own end, for a short while at most, and closed then.
void Connection::DrainAndClose(int fd) {
  // Belongs to the application, so draining goes on after the Connection itself is deleted.
  auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, QCoreApplication::instance());
  auto closed = std::make_shared<bool>(false);
  // Reached from both the notifier and the timer. The copies share one flag, so the descriptor is
  // closed once. The notifier goes by deleteLater because this may run inside its own signal.
  const auto finish = [notifier, fd, closed] {
    if (std::exchange(*closed, true)) return;
    notifier->setEnabled(false);
    ::close(fd);
    notifier->deleteLater();
  };
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [fd, finish] {
    char buffer[4096];
    ssize_t n;
    while ((n = ::recv(fd, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) {
    }
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) finish();
  });
  QTimer::singleShot(kDrainMs, notifier, finish);
}

// ---- Listener --------------------------------------------------------------------------------

std::unique_ptr<Listener> Listener::Start(int port, QString* error, Bind bind) {
  const int one = 1, zero = 0;
  // For Loopback4 the -1 skips the IPv6 part and leads to the IPv4 one. Otherwise a single IPv6
  // socket with V6ONLY off can serve both families.
  int fd = bind == Bind::Loopback4 ? -1 : ::socket(AF_INET6, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
  bool bound = false;
  if (fd >= 0) {
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    ::setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &zero, sizeof zero);
    sockaddr_in6 addr{};
    addr.sin6_family = AF_INET6;
    addr.sin6_addr = bind == Bind::Loopback6 ? in6addr_loopback : in6addr_any;
    addr.sin6_port = htons(static_cast<std::uint16_t>(port));
    bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    if (!bound && bind == Bind::Any && errno != EADDRINUSE && errno != EACCES) CloseFd(fd);  // no IPv6: IPv4 alone
  }
  if (fd < 0 && bind != Bind::Loopback6) {
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd >= 0) {
      ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
      sockaddr_in addr{};
      addr.sin_family = AF_INET;
      addr.sin_addr.s_addr = htonl(bind == Bind::Loopback4 ? INADDR_LOOPBACK : INADDR_ANY);
      addr.sin_port = htons(static_cast<std::uint16_t>(port));
      bound = ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    }
  }
  if (fd < 0 || !bound || ::listen(fd, 4) != 0) {
    // Read before CloseFd, because close may overwrite errno.
    if (error) *error = QString::fromLocal8Bit(std::strerror(errno));
    CloseFd(fd);
    return nullptr;
  }
  // With port 0 the system picks the port, so the real one is read back from the socket.
  sockaddr_storage actual{};
  socklen_t length = sizeof actual;
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&actual), &length);
  const int actualPort = actual.ss_family == AF_INET6 ? ntohs(reinterpret_cast<sockaddr_in6*>(&actual)->sin6_port)
                                                      : ntohs(reinterpret_cast<sockaddr_in*>(&actual)->sin_port);
  return std::unique_ptr<Listener>(new Listener(fd, actualPort));
}

Listener::Listener(int fd, int port) : fd_(fd), port_(port), notifier_(fd, QSocketNotifier::Read) {
  connect(&notifier_, &QSocketNotifier::activated, this, [this] { Accept(); });
}

Listener::~Listener() {
  notifier_.setEnabled(false);
  CloseFd(fd_);
}

void Listener::Accept() {
  QPointer<Listener> self(this);
  for (;;) {
    // On Linux an accepted socket does not inherit the listener's non-blocking mode, so it is
    // asked for here.
    const int peer = ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
    if (peer < 0) {
      // The caller gave up before being accepted; others may still be waiting, so the loop goes
      // on.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      return;
    }
    emit Accepted(peer);
    // A slot may delete the listener once it has its player, and then fd_ must not be touched.
    if (!self) return;
  }
}

// ---- Connector -------------------------------------------------------------------------------

bool SplitHostPort(const QString& input, QString* host, int* port) {
  // The form is told by brackets and colons: "example:5000" has one colon and splits into host and
  // port, while "2001:db8::7" has several and is taken whole, with the default port.
  const QString text = input.trimmed();
  *port = kDefaultPort;
  QString portText;
  if (text.startsWith(u'[')) {
    const qsizetype close = text.indexOf(u']');
    if (close < 0) return false;
    *host = text.mid(1, close - 1);
    const QString rest = text.mid(close + 1);
    if (!rest.isEmpty()) {
      if (!rest.startsWith(u':')) return false;
      portText = rest.mid(1);
    }
  } else if (text.count(u':') == 1) {
    *host = text.section(u':', 0, 0);
    portText = text.section(u':', 1);
  } else {
    *host = text;  // a name, an IPv4 address, or a bare IPv6 address
  }
  if (!portText.isNull()) {
    bool ok = false;
    *port = portText.toInt(&ok);
    // toInt accepts a leading plus sign, so that is refused separately.
    if (!ok || *port < 1 || *port > 65535 || portText.startsWith(u'+')) return false;
  }
  if (host->isEmpty() || host->size() > 253) return false;
  for (QChar c : *host)
    if (c.unicode() <= 0x20 || c.unicode() >= 0x7f) return false;
  return true;
}

// The worker thread may outlive the connector; it hands its answer over only if anyone waits.
struct Connector::Shared {
  // Read only in the function queued to the application's thread; the worker just checks that the
  // Shared still exists.
  QPointer<Connector> owner;
};

Connector::Connector(QString host, int port, int timeoutMs, QObject* parent)
    : QObject(parent), host_(std::move(host)), port_(port), shared_(std::make_shared<Shared>()) {
  shared_->owner = this;
  deadline_.setSingleShot(true);
  deadline_.setInterval(timeoutMs);
  connect(&deadline_, &QTimer::timeout, this, [this] {
    Fail(QCoreApplication::translate("Connection", "No answer from %1 within %2 seconds.").arg(host_).arg(deadline_.interval() / 1000));
  });
}

Connector::~Connector() {
  shared_->owner = nullptr;
  notifier_.reset();
  CloseFd(fd_);
}

void Connector::Start() {
  deadline_.start();
  std::weak_ptr<Shared> weak = shared_;
  const QByteArray host = host_.toUtf8(), service = QByteArray::number(port_);
  // getaddrinfo blocks, so it runs on a thread that holds copies and a weak pointer, and no
  // pointer to the connector itself.
  std::thread([weak, host, service] {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_ADDRCONFIG;
    addrinfo* found = nullptr;
    const int error = ::getaddrinfo(host.constData(), service.constData(), &hints, &found);
    std::vector<QByteArray> addresses;
    // The addresses are copied out, 16 at most, because freeaddrinfo releases the list.
    for (addrinfo* a = found; a && addresses.size() < 16; a = a->ai_next)
      addresses.emplace_back(reinterpret_cast<const char*>(a->ai_addr), static_cast<qsizetype>(a->ai_addrlen));
    if (found) ::freeaddrinfo(found);
    const std::shared_ptr<Shared> shared = weak.lock();
    if (!shared) return;
    QObject* app = QCoreApplication::instance();
    if (!app) return;
    // Runs in the event loop, and checks again, since the connector may have gone while the call
    // was queued.
    QMetaObject::invokeMethod(app, [weak, error, addresses] {
      const std::shared_ptr<Shared> s = weak.lock();
      if (s && s->owner) s->owner->Resolved(error, addresses);
    });
  }).detach();
}

void Connector::Resolved(int error, std::vector<QByteArray> addresses) {
  if (error != 0 || addresses.empty()) {
    const QString why = error ? QString::fromLocal8Bit(::gai_strerror(error)) : QCoreApplication::translate("Connection", "no address");
    return Fail(QCoreApplication::translate("Connection", "%1 cannot be found (%2).").arg(host_, why));
  }
  addresses_ = std::move(addresses);
  TryNext();
}

// Called from the notifier's own signal too, so it goes later.
void Connector::DropNotifier() {
  if (!notifier_) return;
  notifier_->setEnabled(false);
  notifier_.release()->deleteLater();
}

void Connector::TryNext() {
  // The notifier is disabled before its socket is closed. next_ is kept between calls, so each
  // call goes on with the address after the last one tried.
  DropNotifier();
  CloseFd(fd_);
  while (next_ < addresses_.size()) {
    const QByteArray& a = addresses_[next_++];
    const auto* addr = reinterpret_cast<const sockaddr*>(a.constData());
    fd_ = ::socket(addr->sa_family, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd_ < 0) continue;
    // A non-blocking connect normally reports EINPROGRESS; the outcome shows later, when the
    // socket turns writable.
    if (::connect(fd_, addr, static_cast<socklen_t>(a.size())) == 0 || errno == EINPROGRESS) {
      notifier_ = std::make_unique<QSocketNotifier>(fd_, QSocketNotifier::Write);
      connect(notifier_.get(), &QSocketNotifier::activated, this, [this] {
        int error = 0;
        socklen_t size = sizeof error;
        // Writable means finished, not connected: SO_ERROR holds 0 for success or the error of the
        // attempt.
        if (::getsockopt(fd_, SOL_SOCKET, SO_ERROR, &error, &size) != 0) error = errno;
        if (error != 0) {
          lastError_ = QString::fromLocal8Bit(std::strerror(error));
          return TryNext();
        }
        DropNotifier();
        deadline_.stop();
        // fd_ is emptied first, so a slot that deletes the connector does not close the socket it
        // has just been given.
        const int fd = std::exchange(fd_, -1);
        emit Connected(fd, PeerOf(fd));
      });
      return;
    }
    lastError_ = QString::fromLocal8Bit(std::strerror(errno));
    CloseFd(fd_);
  }
  Fail(QCoreApplication::translate("Connection", "No game answers at %1 port %2 (%3).").arg(host_).arg(port_).arg(lastError_));
}

void Connector::Fail(const QString& message) {
  deadline_.stop();
  DropNotifier();
  CloseFd(fd_);
  next_ = addresses_.size();
  emit Failed(message);
}

}  // namespace net
