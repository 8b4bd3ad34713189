// The single-instance lock: only a live copy of the program keeps a new one out; whatever
// else lies at the lock's path is cleared or explained, never "already running".

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>

#include "TestSupport.h"
#include "roster/WithoutRootOverride.h"
#include "shell/InstanceLock.h"
#include "shell/basVarnholt.h"

namespace {

using InstanceLock::Outcome;

QString Program() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

class InstanceLockTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    QFileInfo lock(basVarnholt::InstanceLockPath());
    if (lock.isDir()) QDir(lock.filePath()).removeRecursively();
    QFile::remove(lock.filePath());
  }
  void TearDown() override {
    if (sleeper_.state() != QProcess::NotRunning) {
      sleeper_.kill();
      sleeper_.waitForFinished();
    }
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    VarnholtTest::TearDown();
  }

 public:
  // A live process that is not this program.
  qint64 UnrelatedPid() {
    sleeper_.start("sleep", {"60"});
    EXPECT_TRUE(sleeper_.waitForStarted());
    return sleeper_.processId();
  }
  static QByteArray LockText(qint64 pid, const QString& name) {
    return QByteArray::number(pid) + "\n" + name.toUtf8() + "\nhost\n";
  }

 protected:
  QProcess sleeper_;
};

TEST_F(InstanceLockTest, OnlyALiveCopyOfThisProgramKeepsTheLock) {
  const QString path = QDir::current().absoluteFilePath("test.lock");
  QByteArray random(300, '\0');
  for (int i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 73 + 11) & 0xFF);
  const struct {
    const char* left;
    std::function<QByteArray(InstanceLockTest&)> contents;
    Outcome outcome;
  } cases[] = {
      {"an empty file", [](InstanceLockTest&) { return QByteArray(); }, Outcome::Taken},
      {"random bytes", [&](InstanceLockTest&) { return random; }, Outcome::Taken},
      {"an old format without a process id", [](InstanceLockTest&) { return QByteArray("Varnholt lock v1\n"); },
       Outcome::Taken},
      {"a process that has ended", [](InstanceLockTest&) { return LockText(2147483000, Program()); },
       Outcome::Taken},
      {"a live process of another program",
       [](InstanceLockTest& t) { return LockText(t.UnrelatedPid(), Program()); }, Outcome::Taken},
      {"a live copy of this program, without its file lock",
       [](InstanceLockTest&) { return LockText(QCoreApplication::applicationPid(), Program()); },
       Outcome::AnotherCopyRuns},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.left);
    WriteFile(path, c.contents(*this));
    InstanceLock::Attempt attempt = InstanceLock::Take(path, Program());
    EXPECT_EQ(attempt.outcome, c.outcome);
    if (c.outcome == Outcome::Taken) {
      ASSERT_TRUE(attempt.lock && attempt.lock->isLocked());
      qint64 pid = 0;
      QString host, app;
      ASSERT_TRUE(attempt.lock->getLockInfo(&pid, &host, &app));
      EXPECT_EQ(pid, QCoreApplication::applicationPid());
      attempt.lock->unlock();
    } else {
      EXPECT_EQ(attempt.lock, nullptr);
    }
    QFile::remove(path);
  }
}

TEST_F(InstanceLockTest, AnUnreadableLockFileIsStale) {
  const QString path = QDir::current().absoluteFilePath("test.lock");
  WriteFile(path, LockText(QCoreApplication::applicationPid(), Program()));
  QFile::setPermissions(path, {});
  WithoutRootOverride lowered;
  ASSERT_TRUE(lowered.Active());
  InstanceLock::Attempt attempt = InstanceLock::Take(path, Program());
  EXPECT_EQ(attempt.outcome, Outcome::Taken);
}

TEST_F(InstanceLockTest, AFolderAtTheLockPathIsExplainedWithThePathAndTheGameStillStarts) {
  const QString lockPath = basVarnholt::InstanceLockPath();
  ASSERT_TRUE(QDir().mkpath(lockPath + "/inside"));
  auto lock = basVarnholt::Main();
  ASSERT_NE(lock, nullptr) << "the game must start";
  EXPECT_FALSE(lock->isLocked());
  EXPECT_TRUE(QFileInfo(lockPath + "/inside").isDir()) << "a folder is not ours to remove";
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& m = fakes.prompter.messages[0].request;
  EXPECT_EQ(m.title, "Varnholt");
  EXPECT_EQ(m.icon, PromptIcon::Exclamation);
  EXPECT_TRUE(m.text.contains(lockPath + " is a folder")) << m.text.toStdString();
  EXPECT_FALSE(m.text.contains("already loaded"));
  bool shown = false;
  for (QWidget* w : QApplication::topLevelWidgets()) shown |= w->isVisible();
  EXPECT_TRUE(shown);
}

TEST_F(InstanceLockTest, AFolderThatCannotBeWrittenIsExplainedWithThePath) {
  ASSERT_TRUE(QDir().mkdir("sealed"));
  const QString path = QDir::current().absoluteFilePath("sealed/test.lock");
  QFile::setPermissions("sealed", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  InstanceLock::Attempt attempt;
  {
    WithoutRootOverride lowered;
    ASSERT_TRUE(lowered.Active());
    attempt = InstanceLock::Take(path, Program());
  }
  QFile::setPermissions("sealed", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  QDir("sealed").removeRecursively();
  EXPECT_EQ(attempt.outcome, Outcome::Unusable);
  EXPECT_TRUE(attempt.problem.contains(path)) << attempt.problem.toStdString();
  EXPECT_TRUE(attempt.problem.contains("cannot be written")) << attempt.problem.toStdString();
}

TEST_F(InstanceLockTest, ARealRunningCopyKeepsASecondOneOut) {
  const QString program = QCoreApplication::applicationDirPath() + "/varnholt";
  if (!QFileInfo(program).isExecutable()) GTEST_SKIP() << "the program is not built beside the tests";
  QTemporaryDir work;
  QProcess copy;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("QT_QPA_PLATFORM", "offscreen");
  copy.setProcessEnvironment(env);
  copy.setWorkingDirectory(work.path());
  copy.start(program, {});
  ASSERT_TRUE(copy.waitForStarted());
  const QString lockPath = basVarnholt::InstanceLockPath();
  const bool locked = QTest::qWaitFor([&] { return InstanceLock::HeldByLiveCopy(lockPath, "varnholt"); }, 30000);

  std::unique_ptr<QLockFile> second;
  if (locked) second = basVarnholt::Main();
  copy.kill();
  copy.waitForFinished();
  ASSERT_TRUE(locked) << "the running copy never took its lock";
  EXPECT_EQ(second, nullptr);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.title, "Terminating...");

  // Once it has gone, its lock file is left behind but keeps nobody out.
  ASSERT_TRUE(QFileInfo::exists(lockPath));
  fakes.prompter.messages.clear();
  auto lock = basVarnholt::Main();
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(lock->isLocked());
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
}

}  // namespace
