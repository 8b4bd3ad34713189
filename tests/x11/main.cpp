// The tests that need a real desktop: a private X server with a compositing and a window
// manager, Qt on its X11 platform, and the same private folders as the offscreen tests.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <cstdio>

#include "PrivateDesktop.h"
#include "TestSupport.h"
#include "shell/QtServices.h"
#include "shell/WindowRegistry.h"

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }
// On X11 Qt talks to the session bus; libdbus keeps one buffer for the life of the process.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so"; }

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  QTemporaryDir home;
  if (!home.isValid()) return 2;
  UsePrivateFolders(home.path());
  qputenv("CUPS_SERVER", (home.path() + "/runtime/no-print-server.sock").toLocal8Bit());
  // The window manager keeps a log and its sessions there.
  QDir(home.path()).mkpath("cache");
  qputenv("XDG_CACHE_HOME", (home.path() + "/cache").toLocal8Bit());
  PrivateDesktop desktop;
  std::string error;
  if (!desktop.Start(error)) {
    std::fprintf(stderr, "no private desktop: %s\n", error.c_str());
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");

  int result = 0;
  {
    QApplication app(argc, argv);
    SetUpApplication();
    WindowRegistry::RegisterWindows();
    result = RUN_ALL_TESTS();
  }
  QDir::setCurrent(QDir::tempPath());
  return result;
}
