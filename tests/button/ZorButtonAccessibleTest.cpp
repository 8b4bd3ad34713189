/*
 * Checks what assistive technology sees of a ZorButton, by asking Qt for its accessible interface.
 * One test covers role, name and accelerator; the other performs the press action and follows its
 * effect on clicks and on the reported state.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAccessibleActionInterface>

#include "TestSupport.h"
#include "button/ZorButton.h"

namespace {

class ButtonAccessibilityTest : public VarnholtTest {};

TEST_F(ButtonAccessibilityTest, AButtonIsAPushButtonNamedByItsCaptionOrItsTip) {
  struct Case {
    // Says what the row guards, and is printed through the trace when a check fails.
    const char* fault;
    QString caption, tip;
    QString name, accelerator;
  };
  // The name is the caption without its access mark. With an empty or all-space caption it is the
  // tip, trimmed and without a closing key in angle brackets: " Help <F1> " gives "Help". The
  // accelerator comes from the caption alone, so F1 is not reported as one.
  const Case cases[] = {
      {"the access mark is not read out", "&Shoot", " Shoot your Artillery Piece ", "Shoot", "Alt+S"},
      {"a doubled mark is one ampersand", "Fish && &Chips", "", "Fish & Chips", "Alt+C"},
      {"a picture-only button is named by its tip without the key", "", " Help <F1> ", "Help", ""},
      {"the tip of the quit button", "", " Quit the Game <Esc> ", "Quit the Game", ""},
      {"a tip without a key hint", "", " Add a New Player to the List ", "Add a New Player to the List", ""},
      {"a caption of spaces counts as none", "  ", " Email a friend about this game! ",
       "Email a friend about this game!", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    QWidget window;
    auto* b = new ZorButton(&window);
    b->SetCaption(c.caption);
    b->setToolTip(c.tip);
    // Qt keeps ownership of the interface, so the test must not delete it.
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::PushButton);
    EXPECT_EQ(a->text(QAccessible::Name), c.name);
    EXPECT_EQ(a->text(QAccessible::Accelerator), c.accelerator);
  }
}

TEST_F(ButtonAccessibilityTest, ThePressActionClicksLikeTheKeyboardDoes) {
  QWidget window;
  auto* b = new ZorButton(&window);
  b->SetCaption("&Go");
  int clicks = 0;
  QObject::connect(b, &ZorButton::Click, [&] { ++clicks; });
  window.show();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(b);
  ASSERT_NE(a, nullptr);
  QAccessibleActionInterface* actions = a->actionInterface();
  ASSERT_NE(actions, nullptr);
  ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  EXPECT_EQ(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Alt+G"});
  actions->doAction(QAccessibleActionInterface::pressAction());
  // Read straight after doAction with no event loop between, so the press has to emit Click before
  // it returns.
  EXPECT_EQ(clicks, 1);

  // A disabled button offers no press, and pressing it anyway does nothing.
  b->SetEnabled(false);
  // The same interface is asked again after SetEnabled, so state and action names must follow the
  // button as it is now.
  EXPECT_TRUE(a->state().disabled);
  EXPECT_FALSE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
  actions->doAction(QAccessibleActionInterface::pressAction());
  EXPECT_EQ(clicks, 1);

  // A toggling button tells whether it is down.
  b->SetEnabled(true);
  b->SetCheckBoxBehaviour(true);
  EXPECT_TRUE(a->state().checkable);
  EXPECT_FALSE(a->state().checked);
  actions->doAction(QAccessibleActionInterface::pressAction());
  // The press turned the value from up to down, and the accessible state shows it at once.
  EXPECT_TRUE(a->state().checked);
}

}  // namespace
