// What a screen reader is told of each window as a whole: it was a "filler" with no name.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "TestSupport.h"
#include "shell/QtPrompter.h"

namespace {

class WindowAccessibilityTest : public VarnholtTest {
 protected:
  // Windows are closed and leftover events handled before the base fixture is torn down.
  void TearDown() override {
    WindowRegistry::CloseAll();
    ProcessEvents();
    VarnholtTest::TearDown();
  }
};

TEST_F(WindowAccessibilityTest, EveryWindowIsAFrameOrADialogNamedByItsTitle) {
  const struct {
    const char* window;
    QAccessible::Role role;
  } windows[] = {{"frmTitlePage", QAccessible::Window},
                 {"frmGetPlayers", QAccessible::Window},
                 {"frmManual", QAccessible::Dialog},
                 {"frmGetSkillLevel", QAccessible::Dialog}};
  for (const auto& c : windows) {
    SCOPED_TRACE(c.window);
    // The window is fetched without a call to show it; its role and name are asked for as it is.
    QWidget* w = WindowRegistry::Instance(c.window);
    ASSERT_NE(w, nullptr);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), c.role);
    // Without this, an empty title would match an empty name and pass.
    ASSERT_FALSE(w->windowTitle().trimmed().isEmpty());
    // Titles may carry blanks at the ends for display; the spoken name has to be free of them.
    EXPECT_EQ(a->text(QAccessible::Name), w->windowTitle().trimmed());
    EXPECT_GT(a->childCount(), 0) << "the window's controls are still its children";
    w->close();
    ProcessEvents();
  }
}

TEST_F(WindowAccessibilityTest, AMessageBoxStaysAnAlert) {
  QWidget window;
  window.show();
  QtPrompter prompter;
  // Stays NoRole if no message box turns up, so the check at the end fails instead of passing
  // unnoticed.
  QAccessible::Role role = QAccessible::NoRole;
  // Message() does not return until the box is closed, so the inspection is queued beforehand and
  // runs inside the box's own event loop.
  QTimer::singleShot(0, [&] {
    if (!QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000)) return;
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    role = QAccessible::queryAccessibleInterface(box)->role();
    // Closes the box, which lets Message() return and the test go on.
    box->reject();
  });
  prompter.Message(&window, {"Title", "Text", PromptIcon::Information, PromptButtons::Ok, std::nullopt});
  EXPECT_EQ(role, QAccessible::AlertMessage);
}

}  // namespace
