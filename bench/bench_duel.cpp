// A network duel's figures over loopback: the round trip of one move (the joiner's shot
// asked for, the host's shot record back, each line framed, parsed strictly and handed over
// by the event loop), and the CPU both ends use while they wait for each other with nothing
// but heartbeats on the wire. Prints figures; it is not a test.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <vector>

#include "net/Connection.h"
#include "net/Wire.h"

namespace {

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void RunFor(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QString error;
  const auto listener = net::Listener::Start(0, &error, net::Bind::Loopback4);
  if (!listener) return std::fprintf(stderr, "no listener: %s\n", qPrintable(error)), 1;
  std::unique_ptr<net::Connection> host, join;
  QObject::connect(listener.get(), &net::Listener::Accepted, [&](int fd) { host = std::make_unique<net::Connection>(fd, net::Timing{}); });
  net::Connector connector(QStringLiteral("127.0.0.1"), listener->Port());
  QObject::connect(&connector, &net::Connector::Connected,
                   [&](int fd, const QString&) { join = std::make_unique<net::Connection>(fd, net::Timing{}); });
  connector.Start();
  for (int i = 0; i < 500 && !(host && join); ++i) RunFor(10);
  if (!host || !join) return std::fprintf(stderr, "no connection\n"), 1;

  // The host answers every shot asked for with its record of that shot.
  QObject::connect(host.get(), &net::Connection::Received, [&](const net::Message& m) {
    host->Send(net::WithRecord({.kind = net::Kind::Shot, .event = m.shot, .round = m.round, .shot = m.shot},
                               replay::Shot{2, m.speed, m.angle, 5400, static_cast<std::uint64_t>(1000 + m.shot), std::nullopt}));
  });
  std::vector<double> trips;
  QElapsedTimer clock;
  QEventLoop loop;
  int n = 0;
  const int moves = 5000;
  const auto ask = [&] {
    clock.start();
    join->Send({.kind = net::Kind::Shoot, .round = 1 + n % 20, .shot = n, .speed = 100 + n % 900, .angle = 10 + n % 81});
  };
  QObject::connect(join.get(), &net::Connection::Received, [&](const net::Message&) {
    trips.push_back(double(clock.nsecsElapsed()) / 1000.0);
    if (++n == moves) return loop.quit();
    ask();
  });
  ask();
  loop.exec();
  std::sort(trips.begin(), trips.end());
  const auto at = [&](double q) { return trips[static_cast<std::size_t>(q * double(trips.size() - 1))]; };
  std::printf("move round trip over loopback, %d moves: median %.1f us, p99 %.1f us, worst %.1f us\n", moves, at(0.5),
              at(0.99), trips.back());

  // Waiting for the other side: only the heartbeats (one ping each way every 5 s) are left.
  const int waitMs = argc > 1 ? std::atoi(argv[1]) * 1000 : 30000;
  const double cpu0 = CpuSeconds();
  QElapsedTimer wall;
  wall.start();
  RunFor(waitMs);
  const double cpu = CpuSeconds() - cpu0;
  std::printf("CPU while both ends wait %.0f s: %.4f %% of one core (both ends in this process)\n",
              double(wall.elapsed()) / 1000.0, 100.0 * cpu / (double(wall.elapsed()) / 1000.0));
  std::printf("connections still open: %s\n", host->Open() && join->Open() ? "yes" : "no");
  return 0;
}
