// Programming errors stop the program with a message that names what is missing.

#include <gtest/gtest.h>

#include "Fakes.h"
#include "shell/WindowRegistry.h"

namespace {

TEST(FailLoudlyDeathTest, AskingForAWindowThatIsNotRegisteredStopsAndNamesIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(WindowRegistry::Show(QStringLiteral("frmNoSuchWindow")), "frmNoSuchWindow");
}

TEST(FailLoudlyDeathTest, ServicesWithOneMissingAreRefused) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  FakeServices fakes;
  Services missing = fakes.AsServices();
  missing.clock = nullptr;
  EXPECT_DEATH(SetServices(missing), "every service must be given");
}

}  // namespace
