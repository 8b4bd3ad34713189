#pragma once
// The base every test that touches the program's state derives from: fresh fakes, fresh
// session record, no stored settings and an empty working directory.

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QSettings>

#include "Fakes.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"
#include "shell/modFadeInOut.h"

class VarnholtTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Lets pending events and deferred deletions run.
  static void ProcessEvents(int times = 3);

  FakeServices fakes;
};

// Sets an environment variable for the life of the object.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const QString& value) : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
    if (value.isNull()) qunsetenv(name); else qputenv(name, value.toLocal8Bit());
  }
  ~ScopedEnv() {
    if (had_) qputenv(name_, old_); else qunsetenv(name_);
  }

 private:
  const char* name_;
  bool had_;
  QByteArray old_;
};

// Stored settings of the test run, cleared by every VarnholtTest.
void ClearStoredSettings();

// Settings, runtime, data and the working directory in folders under `root`, so no test
// touches the user's files.
void UsePrivateFolders(const QString& root);
