#pragma once
// The far end of a duel's connection written by hand: a plain loopback socket that sends
// exactly the bytes a test gives it and reads back lines, so that a test can play a peer
// that lies, stalls or talks nonsense.

#include <QByteArray>
#include <QTest>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>

#include "net/Connection.h"

namespace duel_test {

class RawPeer {
 public:
  // A listener on 127.0.0.1 whose one accepted socket becomes `accepted` (the game's end),
  // and this peer connected to it.
  RawPeer() {
    QString error;
    listener_ = net::Listener::Start(0, &error, net::Bind::Loopback4);
    QObject::connect(listener_.get(), &net::Listener::Accepted, [this](int fd) { accepted = fd; });
    fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<std::uint16_t>(listener_->Port()));
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    (void)QTest::qWaitFor([this] { return accepted >= 0; }, 5000);
  }
  ~RawPeer() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawPeer(const RawPeer&) = delete;
  RawPeer& operator=(const RawPeer&) = delete;

  bool Ready() const { return connected_ && accepted >= 0; }
  void Write(const QByteArray& bytes) const { (void)::send(fd_, bytes.constData(), bytes.size(), MSG_NOSIGNAL); }
  void Send(const net::Message& m) const { Write(net::Encode(m)); }
  void HangUp() {
    ::close(fd_);
    fd_ = -1;
  }

  // The next line the game sent that is not a ping; empty when none comes in `ms` or the
  // game hung up.
  QByteArray Line(int ms = 5000) {
    QDeadlineTimer deadline(ms);
    for (;;) {
      for (qsizetype end; (end = in_.indexOf('\n')) >= 0;) {
        const QByteArray line = in_.left(end);
        in_.remove(0, end + 1);
        if (line != "{\"k\":\"ping\"}") return line;
      }
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 10) > 0) {
        char buffer[1024];
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
        if (n <= 0) return {};
        in_.append(buffer, n);
      }
      if (deadline.hasExpired()) return {};
    }
  }

  // Lines until one of kind `kind` (which is returned), or empty.
  QByteArray LineOfKind(const char* kind, int ms = 5000) {
    const QByteArray want = QByteArrayLiteral("{\"k\":\"") + kind + '"';
    for (QByteArray line; !(line = Line(ms)).isEmpty();)
      if (line.startsWith(want)) return line;
    return {};
  }

  int accepted = -1;

 private:
  std::unique_ptr<net::Listener> listener_;
  int fd_ = -1;
  bool connected_ = false;
  QByteArray in_;
};

}  // namespace duel_test
