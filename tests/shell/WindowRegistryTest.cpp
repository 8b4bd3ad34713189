// Programming errors stop the program with a message that names what is missing.

#include <gtest/gtest.h>

#include "TestSupport.h"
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

namespace {

// A window manager that reads the flags rather than the size hints offered a maximise button
// on windows that cannot grow.
class WindowFlagsTest : public VarnholtTest {};

TEST_F(WindowFlagsTest, AFixedSizeWindowOffersNoMaximiseAndAResizableOneKeepsIt) {
  WindowRegistry::Register("frmFixedProbe", [] {
    auto* w = new QWidget;
    w->setFixedSize(200, 100);
    return w;
  });
  WindowRegistry::Register("frmResizableProbe", [] { return new QWidget; });
  const struct {
    const char* window;
    bool fixed;
  } windows[] = {{"frmTitlePage", true},   {"frmGetPlayers", true},  {"frmManual", true},
                 {"frmGetSkillLevel", true}, {"frmFixedProbe", true}, {"frmResizableProbe", false}};
  for (const auto& c : windows) {
    SCOPED_TRACE(c.window);
    QWidget* w = WindowRegistry::Instance(c.window);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->minimumSize() == w->maximumSize(), c.fixed);
    const Qt::WindowFlags flags = w->windowFlags();
    EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), !c.fixed);
    if (c.fixed) {
      EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint) && flags.testFlag(Qt::WindowCloseButtonHint));
    }
    w->close();
    ProcessEvents();
  }
}

}  // namespace
