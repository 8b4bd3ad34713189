#pragma once
// The one TCP connection of a network duel, on plain non-blocking sockets watched from the
// event loop, as the running-copy channel is: start-up maps no networking library, and
// nothing here ever waits on the network.
//
// Messages are lines of at most kMaxLine bytes (net/Wire.h). A line too long, a line that does
// not parse, a hang-up or an error ends the connection at once; so does a peer silent for
// `silenceMs`. While there is nothing else to say a ping goes out every `heartbeatMs`.

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>
#include <QString>
#include <QTimer>
#include <functional>
#include <memory>

#include "net/Wire.h"

namespace net {

inline constexpr int kDefaultPort = 47613;

enum class EndReason { None, Closed, Failed, Silent, Oversized, Malformed, Local };

struct Timing {
  int heartbeatMs = 5000;
  int silenceMs = 15000;
};

class Connection : public QObject {
  Q_OBJECT
 public:
  // Takes `fd`, a connected non-blocking stream socket.
  Connection(int fd, Timing timing, QObject* parent = nullptr);
  ~Connection() override;

  bool Open() const { return fd_ >= 0; }
  // Queued and written as the socket takes it; ignored once the connection has ended.
  void Send(const Message& message);
  // Sends what is queued (as far as the socket takes it at once), then hangs up. No Ended.
  void Close();
  // The address of the other side, for messages ("192.0.2.7" or "[2001:db8::7]:47613").
  QString PeerName() const { return peer_; }

 signals:
  void Received(const net::Message& message);
  // Once, when the connection ends for any reason but Close(); `detail` is for the log.
  void Ended(net::EndReason reason, const QString& detail);

 private:
  void ReadReady();
  void WriteReady();
  void Flush();
  void End(EndReason reason, const QString& detail);
  void Shut();
  static void DrainAndClose(int fd);
  static constexpr int kDrainMs = 2000;

  int fd_;
  Timing timing_;
  QString peer_;
  QSocketNotifier* readNotifier_ = nullptr;  // children; only disabled once the socket is shut
  QSocketNotifier* writeNotifier_ = nullptr;
  QTimer heartbeat_, silence_;
  QByteArray in_, out_;
  bool ending_ = false;
};

// The host's listening socket: IPv6 and IPv4 on `port` (0: any free port), or only the
// loopback address (tests). Each accepted socket is handed over non-blocking; the listener is
// closed when the object goes.
enum class Bind { Any, Loopback4, Loopback6 };

class Listener : public QObject {
  Q_OBJECT
 public:
  static std::unique_ptr<Listener> Start(int port, QString* error, Bind bind = Bind::Any);
  ~Listener() override;
  int Port() const { return port_; }

 signals:
  void Accepted(int fd);

 private:
  Listener(int fd, int port);
  void Accept();
  int fd_;
  int port_;
  QSocketNotifier notifier_;
};

// "host", "host:port", "[v6]:port" or a bare IPv6 address; false when it cannot be read.
bool SplitHostPort(const QString& text, QString* host, int* port);

// Connects to `host:port` without blocking: names are resolved on a worker thread, each
// address is tried in turn, and the whole attempt gives up after `timeoutMs`.
class Connector : public QObject {
  Q_OBJECT
 public:
  Connector(QString host, int port, int timeoutMs = 10000, QObject* parent = nullptr);
  ~Connector() override;
  void Start();

 signals:
  void Connected(int fd, const QString& peer);
  void Failed(const QString& message);

 private:
  struct Shared;
  void Resolved(int error, std::vector<QByteArray> addresses);
  void TryNext();
  void DropNotifier();
  void Fail(const QString& message);

  QString host_;
  int port_;
  QTimer deadline_;
  std::shared_ptr<Shared> shared_;
  std::vector<QByteArray> addresses_;  // sockaddr bytes
  std::size_t next_ = 0;
  int fd_ = -1;
  std::unique_ptr<QSocketNotifier> notifier_;
  QString lastError_;
};

// "192.0.2.7" or "2001:db8::7" for a socket address in `bytes`.
QString AddressText(const QByteArray& bytes);

}  // namespace net
