// Start-up to the first frame of the title page on screen with both its animations playing,
// and resident memory once it is up. `bench_startup` runs itself N times as a child (`--once`)
// and prints the median and range.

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

#include "shell/WindowRegistry.h"
#include "Resident.h"
#include "shell/QtServices.h"
#include "shell/AnimatedPicture.h"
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
  WindowRegistry::RegisterWindows();
  ProductionServices production;
  SetServices(production.AsServices());
  // The title page counts as shown once its window is exposed and both animations have
  // painted a frame of their running movies.
  struct Watch : QObject {
    bool exposed = false;
    bool painted[2] = {false, false};
    double at = -1;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (at >= 0) return false;
      if (e->type() == QEvent::Expose) {
        auto* w = qobject_cast<QWindow*>(o);
        if (w && w->isExposed()) exposed = true;
      } else if (e->type() == QEvent::Paint) {
        auto* picture = qobject_cast<AnimatedPicture*>(o);
        if (picture && picture->Movie() && picture->Movie()->state() == QMovie::Running)
          painted[picture->objectName() == QLatin1String("anigiff2")] = true;
      }
      return false;
    }
    void Check() {
      if (at < 0 && exposed && painted[0] && painted[1]) at = MsSinceProcessStart();
    }
  } watch;
  app.installEventFilter(&watch);
  // Paint events arrive inside one flush; the frame is out once the event loop turns again.
  QTimer check;
  QObject::connect(&check, &QTimer::timeout, [&] {
    watch.Check();
    if (watch.at >= 0) check.stop();
  });
  check.start(0);
  const auto lock = basVarnholt::Main();
  if (!lock) return 2;
  QTimer poll;
  QElapsedTimer waited;
  waited.start();
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (watch.at >= 0 && waited.elapsed() > 1500) {
      std::printf("%.1f %ld\n", watch.at, ResidentKiB());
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
  std::printf("start-up to the title page shown with both animations playing: median %.0f ms (min %.0f, max %.0f) over %d runs\n", ms[ms.size() / 2],
              ms.front(), ms.back(), runs);
  std::printf("resident memory after start-up: median %.1f MiB (min %.1f, max %.1f)\n", kib[kib.size() / 2] / 1024.0,
              kib.front() / 1024.0, kib.back() / 1024.0);
  return 0;
}
