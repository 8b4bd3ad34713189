#pragma once
// A loopback relay between joiner and host that passes every line on, except that the line
// with number `at` (counted over both directions, pings not counted as they come with time)
// meets a fault.

#include <QByteArray>
#include <QSocketNotifier>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <memory>

#include "net/Connection.h"

namespace duel_test {

enum class Fault { Drop, Silent, Garbage, Oversized, Duplicate, Reorder, ForgedDigest };

class FaultProxy : public QObject {
 public:
  FaultProxy(Fault fault, int at) : fault_(fault), at_(at) {}
  ~FaultProxy() override {
    for (End& e : ends_)
      if (e.fd >= 0) ::close(e.fd);
  }

  // Listens on 127.0.0.1 and relays to the host at `hostPort`; returns the port to join.
  int Start(int hostPort) {
    QString error;
    listener_ = net::Listener::Start(0, &error, net::Bind::Loopback4);
    connect(listener_.get(), &net::Listener::Accepted, this, [this, hostPort](int fd) {
      if (ends_[0].fd >= 0) return void(::close(fd));
      const int up = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
      sockaddr_in addr{};
      addr.sin_family = AF_INET;
      addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      addr.sin_port = htons(static_cast<std::uint16_t>(hostPort));
      if (::connect(up, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) return void(::close(up));
      ends_[0].fd = fd;  // the joiner
      ends_[1].fd = up;  // the host
      for (int i = 0; i < 2; ++i) {
        ends_[i].notifier = std::make_unique<QSocketNotifier>(ends_[i].fd, QSocketNotifier::Read);
        connect(ends_[i].notifier.get(), &QSocketNotifier::activated, this, [this, i] { Read(i); });
      }
    });
    return listener_->Port();
  }

  // The kind of the faulted line, once it has passed ("" before), and which end it went to.
  QByteArray faulted;
  bool toHost = false;
  int lines = 0;

 private:
  struct End {
    int fd = -1;
    std::unique_ptr<QSocketNotifier> notifier;
    QByteArray in;
    QByteArray held;  // Reorder: the line waiting for the next one
  };

  void Read(int from) {
    End& e = ends_[from];
    char buffer[2048];
    const ssize_t n = ::recv(e.fd, buffer, sizeof buffer, MSG_DONTWAIT);
    if (n <= 0) {
      if (n < 0 && errno == EAGAIN) return;
      // A silent network passes no hang-up either.
      if (silent_) return e.notifier->setEnabled(false);
      return CloseBoth();
    }
    e.in.append(buffer, n);
    for (qsizetype end; ends_[from].fd >= 0 && (end = e.in.indexOf('\n')) >= 0;) {
      const QByteArray line = e.in.left(end + 1);
      e.in.remove(0, end + 1);
      Pass(from, line);
    }
  }

  void Write(int to, const QByteArray& bytes) {
    if (ends_[to].fd >= 0) (void)::send(ends_[to].fd, bytes.constData(), bytes.size(), MSG_NOSIGNAL);
  }

  void Pass(int from, const QByteArray& line) {
    const int to = 1 - from;
    if (silent_) return;
    End& e = ends_[from];
    // A held line goes after the next one, a ping if that comes first: a stream keeps no
    // line back for ever.
    if (!e.held.isEmpty()) {
      Write(to, line);
      Write(to, std::exchange(e.held, {}));
      return;
    }
    if (line == "{\"k\":\"ping\"}\n") return Write(to, line);
    const int index = lines++;
    const bool digest = line.startsWith("{\"k\":\"digest\"");
    if (index != at_ || (fault_ == Fault::ForgedDigest && !digest)) return Write(to, line);
    faulted = line.mid(6, line.indexOf('"', 6) - 6);
    toHost = to == 1;
    switch (fault_) {
      case Fault::Drop: return CloseBoth();
      case Fault::Silent: silent_ = true; return;
      case Fault::Garbage: return Write(to, "{\"k\":\"shot\",\"event\":0,\n");
      case Fault::Oversized: return Write(to, QByteArray(net::kMaxLine + 40, '7'));
      case Fault::Duplicate: return Write(to, line + line);
      case Fault::Reorder: e.held = line; return;
      case Fault::ForgedDigest: {
        // One digit of the ground's hash: a digest as well-formed as the real one, and wrong.
        QByteArray forged = line;
        const QByteArray key = "terrain\\\":\\\"";
        const qsizetype hex = forged.indexOf(key) + key.size();
        forged[hex] = forged[hex] == '0' ? '1' : '0';
        return Write(to, forged);
      }
    }
  }

  void CloseBoth() {
    for (End& e : ends_) {
      // Closed from inside a notifier's own signal, so it goes later.
      if (e.notifier) e.notifier->setEnabled(false), e.notifier.release()->deleteLater();
      if (e.fd >= 0) ::close(e.fd);
      e.fd = -1;
    }
  }

  Fault fault_;
  int at_;
  bool silent_ = false;
  std::unique_ptr<net::Listener> listener_;
  std::array<End, 2> ends_;
};

}  // namespace duel_test
