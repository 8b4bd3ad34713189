// The real message box and input dialog: a window that asked gets the keyboard back.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QDir>
#include <QScreen>
#include <functional>

#include "button/ZorButton.h"
#include "shell/QtServices.h"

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

// The Add and Change dialogs ask with an empty title; the title bar must not fill in the
// program's name. Letters typed there go into the entry, not to the asking window's buttons.
TEST(QtPrompter, AnEmptyTitleShowsEmptyAndTheEntryTakesEveryLetter) {
  QWidget window;
  auto* go = new ZorButton(&window);
  go->SetCaption("&Go");
  int presses = 0;
  QObject::connect(go, &ZorButton::Click, [&] { ++presses; });
  window.show();
  QtPrompter prompter;
  QString shownTitle, windowSystemTitle;
  AnswerNextDialog([&](QDialog* d) {
    shownTitle = d->windowTitle();
    if (d->windowHandle()) windowSystemTitle = d->windowHandle()->title();
    auto* entry = d->findChild<QLineEdit*>();
    if (!entry) return d->reject();
    QTest::keyClicks(entry, "Gog g");
    d->accept();
  });
  EXPECT_EQ(prompter.Input(&window, {"", "Name", ""}), std::optional<QString>("Gog g"));
  EXPECT_EQ(presses, 0);
  EXPECT_FALSE(shownTitle.isEmpty());
  EXPECT_TRUE(shownTitle.trimmed().isEmpty()) << qPrintable(shownTitle);
  EXPECT_EQ(windowSystemTitle, shownTitle);
}

// Under a window manager and on Wayland a box without a parent opened wherever the window
// system chose, far from the window that asked. Each kind of question, asked by a control
// of the window or by nobody in particular, stands over the window, transient for it and
// centred on it.
TEST(QtPrompter, EveryQuestionIsTransientForItsWindowAndCentredOnIt) {
  QWidget window;
  // Off the screen's centre, yet with room for the file dialog, which is the larger.
  window.setGeometry(QGuiApplication::primaryScreen()->availableGeometry().center().x() - 240,
                     QGuiApplication::primaryScreen()->availableGeometry().center().y() - 190, 460, 360);
  auto* control = new QWidget(&window);
  control->setGeometry(10, 10, 40, 20);
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QtPrompter prompter;
  const std::pair<const char*, std::function<void(QWidget*)>> questions[] = {
      {"message", [&](QWidget* p) { prompter.Message(p, {"T", "Text", PromptIcon::Information, PromptButtons::Ok, std::nullopt}); }},
      {"input", [&](QWidget* p) { prompter.Input(p, {"", "Name", ""}); }},
      {"save file", [&](QWidget* p) { prompter.SaveFile(p, {"Save", QDir::tempPath() + "/x.pdf", "PDF (*.pdf)"}); }},
  };
  for (const auto& [kind, ask] : questions) {
    for (QWidget* asking : {control, static_cast<QWidget*>(nullptr)}) {
      SCOPED_TRACE(std::string(kind) + (asking ? " asked by a control" : " asked by nobody"));
      QWidget* parent = nullptr;
      QWindow* transient = nullptr;
      QPoint centre;
      AnswerNextDialog([&](QDialog* d) {
        QTest::qWait(50);  // a dialog may settle its size once shown
        parent = d->parentWidget();
        transient = d->windowHandle() ? d->windowHandle()->transientParent() : nullptr;
        centre = d->frameGeometry().center();
        d->reject();
      });
      ask(asking);
      EXPECT_EQ(parent, &window);
      EXPECT_EQ(transient, window.windowHandle());
      EXPECT_LE((centre - window.frameGeometry().center()).manhattanLength(), 4)
          << centre.x() << "," << centre.y();
      ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &window; }, 5000));
    }
  }
}

}  // namespace
