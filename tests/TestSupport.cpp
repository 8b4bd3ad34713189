/*
 * Prepares the state the tests share. UsePrivateFolders points the process at folders under one
 * root and moves into its work folder; SetUp later deletes the files of whatever folder is
 * current, so that move has to come first. SetUp then hands the fixture's fakes over as the
 * services.
 */
#include "TestSupport.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>

#include "shell/DataFolder.h"

void ClearStoredSettings() {
  QSettings s(QSettings::IniFormat, QSettings::UserScope, "Varnholt", "Varnholt");
  s.clear();
  s.sync();
}

void UsePrivateFolders(const QString& root) {
  for (const char* sub : {"config", "runtime", "work", "data"}) QDir(root).mkpath(QString::fromLatin1(sub));
  // The XDG rules want the runtime folder open to its owner alone.
  QFile::setPermissions(root + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_CONFIG_HOME", (root + "/config").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", (root + "/runtime").toLocal8Bit());
  qputenv("XDG_DATA_HOME", (root + "/data").toLocal8Bit());
  qunsetenv("VARNHOLT_DATA_DIR");
  QDir::setCurrent(root + "/work");
}

void VarnholtTest::SetUp() {
  WindowRegistry::CloseAll();
  ProcessEvents();
  basVarnholt::ResetSession();
  basVarnholt::session().DataFile = "Varnholt.Data";
  basVarnholt::session().OldDataFile = "Varnholt.Dat";
  // Start-up puts the player file in the data folder: here the test's own working folder.
  DataFolder::Use(QDir::currentPath());
  ClearStoredSettings();
  QDir cwd(QDir::currentPath());
  // Subfolders stay, apart from replays, which goes with its contents.
  for (const QString& f : cwd.entryList(QDir::Files | QDir::Hidden)) cwd.remove(f);
  QDir(cwd.filePath(QStringLiteral("replays"))).removeRecursively();
  SetServices(fakes.AsServices());
}

void VarnholtTest::TearDown() {
  WindowRegistry::CloseAll();
  ProcessEvents();
}

void VarnholtTest::ProcessEvents(int times) {
  for (int i = 0; i < times; ++i) {
    // processEvents alone leaves deleteLater objects posted from this loop level waiting, so they
    // are sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}
