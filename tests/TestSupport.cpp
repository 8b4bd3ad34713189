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
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
  }
}
