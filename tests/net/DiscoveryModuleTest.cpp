// The DNS-SD module as the program loads it. Against a real daemon only where one runs: the
// suite starts none (the system bus and the daemon are the machine's).

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

#include "common/ModuleDiscovery.h"

namespace {

bool Mapped(const char* library) {
  QFile maps(QStringLiteral("/proc/self/maps"));
  return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

TEST(DiscoveryModule, WithoutTheModuleNothingIsAnnouncedOrFound) {
  QTemporaryDir empty;
  ModuleDiscovery discovery(QStringList{empty.path()});
  QObject context;
  EXPECT_FALSE(discovery.Announce(QStringLiteral("box"), 47613));
  EXPECT_FALSE(discovery.Browse(&context, [](const std::vector<FoundGame>&) {}));
  discovery.StopBrowsing();
  discovery.StopAnnouncing();
}

// The module loads with its DNS-SD library; where a daemon runs, a game this process announces
// is found by this process's own search.
TEST(DiscoveryModule, AGameAnnouncedIsFoundWhereADaemonRuns) {
  ModuleDiscovery discovery(QStringList{QCoreApplication::applicationDirPath()});
  QObject context;
  std::vector<FoundGame> found;
  const bool browsing = discovery.Browse(&context, [&](const std::vector<FoundGame>& games) { found = games; });
  EXPECT_TRUE(Mapped("libvarnholt_discovery.so"));
  EXPECT_TRUE(Mapped("libavahi-client"));
  if (!browsing) GTEST_SKIP() << "no DNS-SD daemon (avahi-daemon) runs here: the search was refused, as it must be";
  const QString name = QStringLiteral("varnholt-test-%1").arg(QCoreApplication::applicationPid());
  ASSERT_TRUE(discovery.Announce(name, 47999));
  const auto ours = [&] {
    for (const FoundGame& g : found)
      if (g.name == name) return g.port == 47999;
    return false;
  };
  EXPECT_TRUE(QTest::qWaitFor(ours, 10000));
  discovery.StopAnnouncing();
  discovery.StopBrowsing();
}

}  // namespace
