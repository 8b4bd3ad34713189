/*
 * Checks when a plain letter key presses the ZorButton whose caption marks that letter with an
 * ampersand. The fixture builds one window with such a button and four other controls, and counts
 * the button's clicks in presses. The tests focus a control, send it a key and compare the count,
 * for controls that take text, for buttons that cannot be used and for a second window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <functional>

#include "TestSupport.h"
#include "button/ZorButton.h"

namespace {

class AccessLettersTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    window = std::make_unique<QWidget>();
    go = new ZorButton(window.get());
    go->SetCaption("&Go");
    go->setGeometry(0, 0, 80, 30);
    QObject::connect(go, &ZorButton::Click, [this] { ++presses; });
    entry = new QLineEdit(window.get());
    box = new QCheckBox("Sound", window.get());
    slider = new QScrollBar(Qt::Horizontal, window.get());
    list = new QTableWidget(3, 1, window.get());
    const char* names[] = {"alpha", "beta", "gamma"};
    for (int r = 0; r < 3; ++r) list->setItem(r, 0, new QTableWidgetItem(names[r]));
    // A table widget by default opens an editor on a typed key; with that off, the letter goes to
    // the type-to-find search.
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Starting on alpha lets a G show itself by moving to gamma, row 2.
    list->setCurrentCell(0, 0);
    window->show();
    ProcessEvents();
  }
  void TearDown() override {
    // The window owns the button and the other controls, so the raw pointers below dangle from
    // here on.
    window.reset();
    VarnholtTest::TearDown();
  }

  std::unique_ptr<QWidget> window;
  ZorButton* go = nullptr;
  QLineEdit* entry = nullptr;
  QCheckBox* box = nullptr;
  QScrollBar* slider = nullptr;
  QTableWidget* list = nullptr;
  int presses = 0;
};

TEST_F(AccessLettersTest, TheLetterAlonePressesItsButtonUnlessTheFocusedControlTakesText) {
  struct Case {
    const char* fault;
    QWidget* focus;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    int presses;
  };
  // Each row holds the trace text, the control that gets the key and the clicks expected, so G
  // with Shift gives 1 and G with Ctrl gives 0.
  const Case cases[] = {
      {"a check box takes no letters", box, Qt::Key_G, {}, 1},
      {"a slider takes no letters", slider, Qt::Key_G, {}, 1},
      {"the button itself", go, Qt::Key_G, {}, 1},
      {"a capital letter is the same key", box, Qt::Key_G, Qt::ShiftModifier, 1},
      {"another letter presses nothing", box, Qt::Key_H, {}, 0},
      {"Ctrl with the letter is not the access key", box, Qt::Key_G, Qt::ControlModifier, 0},
      {"Alt with the letter still works", box, Qt::Key_G, Qt::AltModifier, 1},
  };
  // Qt gives a widget the keyboard focus only while its window is active.
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    presses = 0;
    c.focus->setFocus();
    QTest::keyClick(c.focus, c.key, c.modifiers);
    ProcessEvents();
    EXPECT_EQ(presses, c.presses);
  }

  // An entry and a list's type-to-find keep their letters.
  presses = 0;
  // The count is not reset again before the last check, so its 0 covers the entry, the list, the
  // disabled button and the hidden one.
  entry->setFocus();
  QTest::keyClicks(entry, "gag");
  EXPECT_EQ(entry->text(), "gag");
  list->setFocus();
  QTest::keyClick(list, Qt::Key_G);
  EXPECT_EQ(list->currentRow(), 2);
  // A button that cannot be used is not pressed.
  box->setFocus();
  go->SetEnabled(false);
  QTest::keyClick(box, Qt::Key_G);
  // Enabled again before it is hidden, so that hiding alone has to stop the second key.
  go->SetEnabled(true);
  go->hide();
  QTest::keyClick(box, Qt::Key_G);
  ProcessEvents();
  EXPECT_EQ(presses, 0);
}

TEST_F(AccessLettersTest, AButtonThatCannotBeUsedLeavesItsLetterToTheNextButtonWithIt) {
  auto* later = new ZorButton(window.get());
  later->SetCaption("&Give");
  later->setGeometry(0, 40, 80, 30);
  // A child added to a window already on screen stays hidden until shown.
  later->show();
  int laterPresses = 0;
  QObject::connect(later, &ZorButton::Click, [&] { ++laterPresses; });
  const struct {
    const char* first;
    std::function<void(bool)> unusable;
  } cases[] = {
      {"disabled", [this](bool on) { go->SetEnabled(!on); }},
      {"hidden", [this](bool on) { go->setVisible(!on); }},
  };
  box->setFocus();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.first);
    presses = laterPresses = 0;
    // With go unusable the first G leaves the counts at 0 and 1; once go is back, the second G
    // makes them 1 and 1.
    c.unusable(true);
    QTest::keyClick(box, Qt::Key_G);
    ProcessEvents();
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(laterPresses, 1);
    c.unusable(false);
    QTest::keyClick(box, Qt::Key_G);
    ProcessEvents();
    EXPECT_EQ(presses, 1) << "the first button with the letter takes it again";
    EXPECT_EQ(laterPresses, 1);
  }
}

TEST_F(AccessLettersTest, LettersStayInTheirOwnWindow) {
  // A dialog of the window, with a button of the same letter: each window presses its own.
  QDialog dialog(window.get());
  auto* own = new ZorButton(&dialog);
  own->SetCaption("&Get");
  int ownPresses = 0;
  QObject::connect(own, &ZorButton::Click, [&] { ++ownPresses; });
  auto* dialogBox = new QCheckBox("x", &dialog);
  // Shown with show and so not modal, the dialog leaves its parent window open to keys.
  dialog.show();
  ProcessEvents();
  dialogBox->setFocus();
  QTest::keyClick(dialogBox, Qt::Key_G);
  box->setFocus();
  QTest::keyClick(box, Qt::Key_G);
  ProcessEvents();
  EXPECT_EQ(ownPresses, 1);
  EXPECT_EQ(presses, 1);
}

}  // namespace
