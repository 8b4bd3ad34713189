#include <gtest/gtest.h>

#include <QApplication>
#include <QFileInfo>
#include <QLocalSocket>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QWidget>

#include "ProgramRun.h"
#include "TestSupport.h"
#include "shell/RunningCopy.h"

namespace {

class RunningCopyTest : public VarnholtTest {
 protected:
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    RunningCopy::StopListening();
    lock_.reset();
    VarnholtTest::TearDown();
  }
  // This process becomes the running copy: it holds the lock and shows its first window.
  QWidget* StartFirstCopy() {
    lock_ = basVarnholt::Main();
    EXPECT_NE(lock_, nullptr);
    QWidget* current = RunningCopy::CurrentWindow();
    EXPECT_NE(current, nullptr);
    return current;
  }
  // Sends the window to the task bar. (Qt's offscreen platform has no other programs to take
  // the keyboard; the package test does this against a real window manager.)
  static void PutAway(QWidget* w) {
    w->showMinimized();
    ProcessEvents();
    ASSERT_TRUE(w->isMinimized());
  }
  static bool BroughtBack(QWidget* w) {
    return QTest::qWaitFor([w] { return !w->isMinimized() && QApplication::activeWindow() == w; }, 20000);
  }

  std::unique_ptr<QLockFile> lock_;
};

TEST_F(RunningCopyTest, ASecondProgramBringsTheRunningCopysWindowToTheFront) {
  QWidget* first = StartFirstCopy();
  ASSERT_NE(first, nullptr);
  PutAway(first);

  // The second copy is the real program, started as a user would, sharing our runtime folder.
  QProcessEnvironment env = WithoutDisplay();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  QProcess second;
  second.setProcessEnvironment(env);
  second.start(QStringLiteral(VARNHOLT_PROGRAM), {});
  ASSERT_TRUE(second.waitForStarted());
  EXPECT_TRUE(BroughtBack(first)) << second.readAllStandardError().toStdString();
  // It then stays on its "Terminating..." message until someone closes it.
  EXPECT_EQ(second.state(), QProcess::Running);
  second.kill();
  second.waitForFinished();
  EXPECT_TRUE(lock_->isLocked()) << "the first copy keeps running";
}

TEST_F(RunningCopyTest, AnOpenModalWindowIsTheOneBroughtForward) {
  QWidget* first = StartFirstCopy();
  ASSERT_NE(first, nullptr);
  QWidget modal;
  modal.setWindowModality(Qt::ApplicationModal);
  modal.show();
  ProcessEvents();
  EXPECT_EQ(RunningCopy::CurrentWindow(), &modal);
  PutAway(first);
  PutAway(&modal);
  EXPECT_TRUE(RunningCopy::AskToRaise());
  EXPECT_TRUE(BroughtBack(&modal));
  EXPECT_FALSE(first->isMinimized()) << "the window under the modal one comes back with it";
}

TEST_F(RunningCopyTest, OnlyTheRaiseRequestIsObeyedAndASocketLeftByADeadCopyIsReplaced) {
  // A copy that died left its socket file behind.
  QFile stale(RunningCopy::SocketPath());
  ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
  stale.close();
  QWidget* first = StartFirstCopy();
  ASSERT_NE(first, nullptr);
  PutAway(first);

  QLocalSocket other;
  other.connectToServer(RunningCopy::SocketPath());
  ASSERT_TRUE(other.waitForConnected(2000)) << "listening in place of the stale socket";
  other.write("quit\n");
  other.waitForBytesWritten(2000);
  QTest::qWait(200);
  EXPECT_TRUE(first->isMinimized()) << "an unknown request does nothing";

  EXPECT_TRUE(RunningCopy::AskToRaise());
  EXPECT_TRUE(BroughtBack(first));
}

TEST_F(RunningCopyTest, WithNoCopyRunningNobodyAnswers) {
  RunningCopy::StopListening();
  EXPECT_FALSE(RunningCopy::AskToRaise());
}

}  // namespace
