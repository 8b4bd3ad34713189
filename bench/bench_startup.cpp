// Start-up to the first window on screen, and resident memory once it is up.
// `bench_startup` runs itself N times as a child (`--once`) and prints the median and range.

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <unistd.h>
#include <vector>

#include "Resident.h"
#include "common/QtServices.h"
#include "shell/basVarnholt.h"

namespace {

// Milliseconds since this process was started by the kernel.
double MsSinceProcessStart() {
  QFile stat("/proc/self/stat");
  if (!stat.open(QIODevice::ReadOnly)) return -1;
  const QByteArray line = stat.readAll();
  const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
  const double startTicks = fields.value(19).toDouble();  // field 22 overall
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
  return nowMs - startTicks * 1000.0 / sysconf(_SC_CLK_TCK);
}

int Once(int argc, char** argv) {
  QApplication app(argc, argv);
  SetUpApplication();
  ProductionServices production;
  SetServices(production.AsServices());
  double exposedAt = -1;
  struct Watch : QObject {
    double* at;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (*at < 0 && e->type() == QEvent::Expose) {
        auto* w = qobject_cast<QWindow*>(o);
        if (w && w->isExposed()) *at = MsSinceProcessStart();
      }
      return false;
    }
  } watch;
  watch.at = &exposedAt;
  app.installEventFilter(&watch);
  const auto lock = basVarnholt::Main();
  if (!lock) return 2;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (exposedAt >= 0 && waited.elapsed() > 1500) {
      std::printf("%.1f %ld\n", exposedAt, ResidentKiB());
      std::fflush(stdout);
      app.quit();
    } else if (waited.elapsed() > 20000) {
      app.exit(3);
    }
  });
  poll.start(50);
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && QByteArray(argv[1]) == "--once") return Once(argc, argv);
  const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 9;
  std::vector<double> ms;
  std::vector<long> kib;
  for (int i = 0; i < runs; ++i) {
    QProcess p;
    p.setProgram(QString::fromLocal8Bit(argv[0]));
    p.setArguments({"--once"});
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.start();
    p.waitForFinished(30000);
    const QList<QByteArray> parts = p.readAllStandardOutput().trimmed().split(' ');
    if (p.exitCode() != 0 || parts.size() != 2) {
      std::fprintf(stderr, "run %d failed (exit %d)\n", i, p.exitCode());
      return 1;
    }
    ms.push_back(parts[0].toDouble());
    kib.push_back(parts[1].toLong());
  }
  std::sort(ms.begin(), ms.end());
  std::sort(kib.begin(), kib.end());
  std::printf("start-up to first window shown: median %.0f ms (min %.0f, max %.0f) over %d runs\n", ms[ms.size() / 2],
              ms.front(), ms.back(), runs);
  std::printf("resident memory after start-up: median %.1f MiB (min %.1f, max %.1f)\n", kib[kib.size() / 2] / 1024.0,
              kib.front() / 1024.0, kib.back() / 1024.0);
  return 0;
}
