// The real message box and input dialog: a window that asked gets the keyboard back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "common/QtServices.h"

namespace {

// Answers the box or dialog that comes up next, as the user would.
void AnswerNextDialog(std::function<void(QDialog*)> answer) {
  auto* poll = new QTimer;
  QObject::connect(poll, &QTimer::timeout, [poll, answer] {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    poll->stop();
    poll->deleteLater();
    answer(dialog);
  });
  poll->start(10);
}

// Where no window manager passes the keyboard back, Enter and Esc of the asking window would
// be dead after the question until the user clicks it.
TEST(QtPrompter, TheAskingWindowHasTheKeyboardAgainAfterAnAnswer) {
  QWidget window;
  window.resize(300, 200);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QtPrompter prompter;

  AnswerNextDialog([](QDialog* d) {
    if (auto* box = qobject_cast<QMessageBox*>(d)) box->button(QMessageBox::No)->click();
  });
  EXPECT_EQ(prompter.Message(&window, {"Confirm", "Sure?", PromptIcon::Question, PromptButtons::YesNo, std::nullopt}),
            PromptAnswer::No);
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000)) << "after a box";

  AnswerNextDialog([](QDialog* d) {
    if (auto* input = qobject_cast<QInputDialog*>(d)) {
      input->setTextValue("Gunner");
      input->accept();
    }
  });
  EXPECT_EQ(prompter.Input(&window, {"", "Name", ""}), std::optional<QString>("Gunner"));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000)) << "after a dialog";
}

}  // namespace
