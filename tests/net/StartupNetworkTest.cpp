// The program as started by a player who does not host: no networking library mapped and no
// listening socket, checked on a real process from the outside.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include "net/Connection.h"
#include "shell/ProgramRun.h"

namespace {

// The socket inodes among the process's open files.
QSet<QByteArray> SocketInodes(qint64 pid) {
  QSet<QByteArray> inodes;
  const QDir fds(QStringLiteral("/proc/%1/fd").arg(pid));
  for (const QString& fd : fds.entryList(QDir::Files | QDir::System)) {
    const QString target = QFile::symLinkTarget(fds.filePath(fd));
    if (target.contains(QLatin1String("socket:["))) inodes << target.section('[', 1).section(']', 0, 0).toLatin1();
  }
  return inodes;
}

// Lines of /proc/<pid>/net/tcp and tcp6 in the listening state owned by one of `inodes`.
QList<QByteArray> Listening(qint64 pid, const QSet<QByteArray>& inodes) {
  QList<QByteArray> found;
  for (const char* table : {"tcp", "tcp6"}) {
    QFile f(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(QLatin1String(table)));
    if (!f.open(QIODevice::ReadOnly)) continue;
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QList<QByteArray> cols = line.simplified().split(' ');
      if (cols.size() > 9 && cols[3] == "0A" && inodes.contains(cols[9])) found << line.simplified();
    }
  }
  return found;
}

TEST(StartupNetworkTest, NoNetworkLibraryAndNoListeningSocketUnlessHosting) {
  {
    // The check sees a host's socket: this process's own, while it listens.
    QString error;
    const auto listener = net::Listener::Start(0, &error, net::Bind::Loopback4);
    ASSERT_TRUE(listener);
    EXPECT_EQ(Listening(QCoreApplication::applicationPid(), SocketInodes(QCoreApplication::applicationPid())).size(), 1);
  }
  QTemporaryDir root;
  ASSERT_TRUE(root.isValid());
  QDir(root.path()).mkpath("runtime");
  QFile::setPermissions(root.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QProcessEnvironment env = WithoutDisplay();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  env.insert("XDG_RUNTIME_DIR", root.path() + "/runtime");
  env.insert("XDG_CONFIG_HOME", root.path() + "/config");
  env.insert("ASAN_OPTIONS", "detect_leaks=0");
  QProcess game;
  game.setProcessEnvironment(env);
  game.start(QStringLiteral(VARNHOLT_PROGRAM), {"--data-dir", root.path() + "/data"});
  ASSERT_TRUE(game.waitForStarted());
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(root.path() + "/data").isDir(); }, 30000))
      << game.readAllStandardError().toStdString();
  QTest::qWait(1500);  // the title page is up and the sound module has had its chance to load
  ASSERT_EQ(game.state(), QProcess::Running) << game.readAllStandardError().toStdString();

  QFile maps(QStringLiteral("/proc/%1/maps").arg(game.processId()));
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray mapped = maps.readAll();
  for (const char* library : {"libQt6Network", "libavahi"}) EXPECT_FALSE(mapped.contains(library)) << library;
  const QSet<QByteArray> sockets = SocketInodes(game.processId());
  EXPECT_TRUE(Listening(game.processId(), sockets).isEmpty()) << Listening(game.processId(), sockets).join('\n').constData();

  game.kill();
  game.waitForFinished();
}

}  // namespace
