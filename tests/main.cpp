// One test program: Qt on the offscreen platform, settings, data and the working directory in
// a private temporary folder, so no test touches the user's files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>

#include "ChildProcess.h"
#include "TestSupport.h"
#include "shell/QtServices.h"
#include "shell/WindowRegistry.h"

// Leaks are checked (LeakSanitizer is on by default).
extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  UsePrivateFolders(home.path());
  // Tests never reach the machine's own print server; the one test that prints starts its own.
  if (qEnvironmentVariableIsEmpty(kTestChildVariable))
    qputenv("CUPS_SERVER", (home.path() + "/runtime/no-print-server.sock").toLocal8Bit());
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

  QApplication app(argc, argv);
  SetUpApplication();
  WindowRegistry::RegisterWindows();
  const QString child = qEnvironmentVariable(kTestChildVariable);
  const int result = child.isEmpty() ? RUN_ALL_TESTS() : RunTestChild(child);
  QDir::setCurrent(QDir::tempPath());
  return result;
}
