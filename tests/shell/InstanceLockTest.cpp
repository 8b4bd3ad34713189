// The single-instance lock: only a live copy of the program keeps a new one out; whatever
// else lies at the lock's path is cleared or explained, never "already running".

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <optional>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TestSupport.h"
#include "roster/WithoutRootOverride.h"
#include "shell/InstanceLock.h"
#include "shell/RunningCopy.h"
#include "shell/basVarnholt.h"

namespace {

using InstanceLock::Outcome;

// The file name of the test executable itself. Tests that call Take directly pass it as the
// program name, so this very process can play the live copy.
QString Program() { return QFileInfo(QCoreApplication::applicationFilePath()).fileName(); }

void WriteFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Gives each test a free lock path and supplies processes in the states a leftover lock can point
// to: ended but not reaped, or alive but running something else. Whatever a test starts through
// sleeper_ or zombie_ is cleared up in TearDown.
class InstanceLockTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    QFileInfo lock(basVarnholt::InstanceLockPath());
    // A folder may lie at the lock path, as one of the tests below puts one there, and
    // QFile::remove does not delete folders.
    if (lock.isDir()) QDir(lock.filePath()).removeRecursively();
    QFile::remove(lock.filePath());
  }
  void TearDown() override {
    if (sleeper_.state() != QProcess::NotRunning) {
      sleeper_.kill();
      sleeper_.waitForFinished();
    }
    // Reaps the child left by ZombiePid, which would otherwise stay in the process table until the
    // test program ends.
    if (zombie_ > 0) ::waitpid(zombie_, nullptr, 0);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    VarnholtTest::TearDown();
  }

 public:
  // A copy of this program that has ended and that nobody has reaped yet.
  qint64 ZombiePid() {
    zombie_ = ::fork();
    // _exit skips the exit handlers and buffered output inherited from the parent, which a forked
    // child must not run a second time.
    if (zombie_ == 0) ::_exit(0);
    EXPECT_GT(zombie_, 0);
    // Waits for the kernel to report the child as a zombie. Calling waitpid here would reap it and
    // destroy the very state the test needs.
    EXPECT_TRUE(QTest::qWaitFor([this] { return ProcessState(zombie_) == 'Z'; }, 10000));
    return zombie_;
  }
  static QString RealProgram() { return QCoreApplication::applicationDirPath() + "/varnholt"; }
  // The real program in its own working folder, sharing this test's runtime folder.
  static bool StartRealCopy(QProcess& copy, const QString& folder) {
    // The environment is read at the time of the call, so variables changed by the test reach the
    // copy too.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    copy.setProcessEnvironment(env);
    copy.setWorkingDirectory(folder);
    copy.start(RealProgram(), {});
    // True means that the process exists, not that it holds its lock; callers poll HeldByLiveCopy
    // for that.
    return copy.waitForStarted();
  }
  static char ProcessState(qint64 pid) {
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!stat.open(QIODevice::ReadOnly)) return '?';
    const QByteArray line = stat.readAll();
    // The line looks like "123 (name) S 1 ...". The name may itself contain spaces and brackets,
    // so the last closing bracket is searched for, and the state letter stands two characters
    // after it.
    const qsizetype close = line.lastIndexOf(')');
    return close >= 0 && close + 2 < line.size() ? line[close + 2] : '?';
  }
  // A live process that is not this program.
  qint64 UnrelatedPid() {
    sleeper_.start("sleep", {"60"});
    EXPECT_TRUE(sleeper_.waitForStarted());
    return sleeper_.processId();
  }
  // Builds the text of a lock file: process id, program name and host, one to a line, so a test
  // can pretend that any process left it.
  static QByteArray LockText(qint64 pid, const QString& name) {
    return QByteArray::number(pid) + "\n" + name.toUtf8() + "\nhost\n";
  }

 protected:
  QProcess sleeper_;
  // 0 means no child was forked, and TearDown then has nothing to reap.
  pid_t zombie_ = 0;
};

TEST_F(InstanceLockTest, OnlyALiveCopyOfThisProgramKeepsTheLock) {
  const QString path = QDir::current().absoluteFilePath("test.lock");
  QByteArray random(300, '\0');
  // A fixed pattern keeps the test repeatable. It starts 11, 84, 157, 230, 47, and because 73 is
  // odd the first 256 entries cover every byte value, including zero and newline.
  for (int i = 0; i < random.size(); ++i) random[i] = static_cast<char>((i * 73 + 11) & 0xFF);
  const struct {
    const char* left;
    // A function and not ready bytes, because some cases need a process id that exists only once
    // the fixture has started the process, and that should not happen before the case's turn.
    std::function<QByteArray(InstanceLockTest&)> contents;
    Outcome outcome;
  } cases[] = {
      {"an empty file", [](InstanceLockTest&) { return QByteArray(); }, Outcome::Taken},
      {"random bytes", [&](InstanceLockTest&) { return random; }, Outcome::Taken},
      {"an old format without a process id", [](InstanceLockTest&) { return QByteArray("Varnholt lock v1\n"); },
       Outcome::Taken},
      {"a process that has ended", [](InstanceLockTest&) { return LockText(2147483000, Program()); },
       Outcome::Taken},
      {"a copy that ended and was never reaped",
       [](InstanceLockTest& t) { return LockText(t.ZombiePid(), Program()); }, Outcome::Taken},
      {"a live process of another program",
       [](InstanceLockTest& t) { return LockText(t.UnrelatedPid(), Program()); }, Outcome::Taken},
      {"a live copy of this program, without its file lock",
       [](InstanceLockTest&) { return LockText(QCoreApplication::applicationPid(), Program()); },
       Outcome::AnotherCopyRuns},
  };
  // The case with the unrelated process writes this program's name beside the id of a running
  // "sleep", as when an id has been used again: the name in the file is not enough, the live
  // process must match it.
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
      // The stale contents must have been replaced by this process's own id, so that the next copy
      // to start sees the true owner.
      EXPECT_EQ(pid, QCoreApplication::applicationPid());
      attempt.lock->unlock();
    } else {
      EXPECT_EQ(attempt.lock, nullptr);
    }
    // Also removes the file that the refused case leaves untouched, so each case begins with just
    // its own contents.
    QFile::remove(path);
  }
}

TEST_F(InstanceLockTest, AnUnreadableLockFileIsStale) {
  const QString path = QDir::current().absoluteFilePath("test.lock");
  // The contents name this live process, which would count as a running copy if they could be
  // read; the result Taken therefore comes from the missing permissions alone.
  WriteFile(path, LockText(QCoreApplication::applicationPid(), Program()));
  QFile::setPermissions(path, {});
  WithoutRootOverride lowered;
  ASSERT_TRUE(lowered.Active());
  InstanceLock::Attempt attempt = InstanceLock::Take(path, Program());
  EXPECT_EQ(attempt.outcome, Outcome::Taken);
}

TEST_F(InstanceLockTest, AFolderAtTheLockPathIsExplainedWithThePathAndTheGameStillStarts) {
  const QString lockPath = basVarnholt::InstanceLockPath();
  // The inner folder makes the one at the lock path non-empty and later shows that nothing in it
  // was removed.
  ASSERT_TRUE(QDir().mkpath(lockPath + "/inside"));
  auto lock = basVarnholt::Main();
  ASSERT_NE(lock, nullptr) << "the game must start";
  // Main has three results: null means do not start, a locked object is the normal case, and an
  // unlocked object means the game runs without the protection.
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
  // Declared outside the block so that the result outlives the lowered privileges and can be
  // checked after the folder has been opened up and removed.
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
  if (!QFileInfo(RealProgram()).isExecutable()) GTEST_SKIP() << "the program is not built beside the tests";
  QTemporaryDir work;
  QProcess copy;
  ASSERT_TRUE(StartRealCopy(copy, work.path()));
  const QString lockPath = basVarnholt::InstanceLockPath();
  // The copy takes its lock some time after it has started, so the test polls for up to 30
  // seconds. The result is kept and asserted further down, after the copy has been killed.
  const bool locked = QTest::qWaitFor([&] { return InstanceLock::HeldByLiveCopy(lockPath, "varnholt"); }, 30000);

  std::unique_ptr<QLockFile> second;
  // Skipped when the copy holds no lock, since Main would then start the game here as well.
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

TEST_F(InstanceLockTest, WithoutARuntimeFolderTheLockGoesToAFolderOfTheUsersOwnNotTheSharedTemp) {
  if (::geteuid() != 0) GTEST_SKIP() << "another user's runtime folder needs chown, so root";
  // `shared` stands for /tmp, where Qt looks for runtime-<user> when XDG_RUNTIME_DIR is unset.
  QTemporaryDir shared, home;
  // Mode 01777 is that of /tmp: anyone may create entries, but the sticky bit lets only their
  // owners, the folder's owner or root remove them.
  ASSERT_EQ(::chmod(QFile::encodeName(shared.path()).constData(), 01777), 0);
  const QString theirs = shared.path() + "/runtime-" + QString::fromLocal8Bit(::getpwuid(::getuid())->pw_name);
  ASSERT_EQ(::mkdir(QFile::encodeName(theirs).constData(), 0700), 0);
  // The folder now belongs to a user other than the one running the test, as if someone else had
  // created that name first.
  ASSERT_EQ(::chown(QFile::encodeName(theirs).constData(), 65534, 65534), 0);
  const ScopedEnv noRuntime("XDG_RUNTIME_DIR", QString());
  const ScopedEnv temp("TMPDIR", shared.path());
  const ScopedEnv cache("XDG_CACHE_HOME", home.path() + "/cache");
  // Qt rejects a runtime folder owned by another user and returns an empty path; the rest of the
  // test depends on that.
  ASSERT_TRUE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty())
      << "Qt took another user's runtime folder";

  const QString own = home.path() + "/cache/Varnholt/runtime";
  EXPECT_EQ(basVarnholt::InstanceLockPath(), own + "/Varnholt.lock");
  EXPECT_EQ(RunningCopy::SocketPath(), own + "/Varnholt.socket");
  struct stat st {};
  // Asking for the paths above must already have created the folder. lstat does not follow links,
  // so a symbolic link in its place would fail the next check.
  ASSERT_EQ(::lstat(QFile::encodeName(own).constData(), &st), 0);
  EXPECT_TRUE(S_ISDIR(st.st_mode));
  // The mask keeps the permission bits together with the setuid, setgid and sticky bits, so
  // exactly 0700 is required.
  EXPECT_EQ(st.st_mode & 07777, 0700u);
  EXPECT_EQ(st.st_uid, ::getuid());

  // Someone else's copy holds the lock where it used to go; the real program still starts.
  QLockFile sharedLock(shared.path() + "/Varnholt.lock");
  // Held by this process for the rest of the test, so a program still looking in the shared folder
  // would find the lock taken.
  ASSERT_TRUE(sharedLock.tryLock(0));
  if (QFileInfo(RealProgram()).isExecutable()) {
    QProcess copy;
    ASSERT_TRUE(StartRealCopy(copy, home.path()));
    const bool locked =
        QTest::qWaitFor([&] { return InstanceLock::HeldByLiveCopy(own + "/Varnholt.lock", "varnholt"); }, 30000);
    // Noted before the kill below, after which the copy would no longer count as running.
    const bool running = copy.state() == QProcess::Running;
    copy.kill();
    copy.waitForFinished();
    EXPECT_TRUE(locked) << "the program took no lock of its own";
    EXPECT_TRUE(running) << qPrintable(QString::fromLocal8Bit(copy.readAllStandardError()));
  }

  // A folder of another user there as well: the game starts without the protection, and says so.
  ASSERT_EQ(::chown(QFile::encodeName(own).constData(), 65534, 65534), 0);
  EXPECT_TRUE(basVarnholt::InstanceLockPath().isEmpty());
  EXPECT_TRUE(RunningCopy::SocketPath().isEmpty());
  auto lock = basVarnholt::Main();
  ASSERT_NE(lock, nullptr);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_TRUE(fakes.prompter.messages[0].request.text.contains("cannot make sure that only one copy of it runs"));
  EXPECT_TRUE(fakes.prompter.messages[0].request.text.contains(home.path() + "/cache"))
      << fakes.prompter.messages[0].request.text.toStdString();
}

// Ended by SIGTERM (the session closing), the game left its lock and its socket behind.
TEST_F(InstanceLockTest, ACopyEndedByTerminateLeavesNeitherLockNorSocket) {
  if (!QFileInfo(RealProgram()).isExecutable()) GTEST_SKIP() << "the program is not built beside the tests";
  QTemporaryDir work;
  QProcess copy;
  ASSERT_TRUE(StartRealCopy(copy, work.path()));
  const QString lockPath = basVarnholt::InstanceLockPath();
  const QString socketPath = RunningCopy::SocketPath();
  // Waits for the lock and the socket together. Ending the copy before both exist would make the
  // checks for their absence pass without proving anything.
  const bool running = QTest::qWaitFor(
      [&] { return InstanceLock::HeldByLiveCopy(lockPath, "varnholt") && QFileInfo::exists(socketPath); }, 30000);
  // Sends SIGTERM, which a program can catch, unlike the kill used for the other copies.
  copy.terminate();
  const bool ended = copy.waitForFinished(30000);
  if (!ended) copy.kill();
  // Asserted only now, when the copy has ended or been killed, so a failure leaves no process
  // running.
  ASSERT_TRUE(running) << "the copy never took its lock";
  ASSERT_TRUE(ended);
  // A process that SIGTERM ends by default is reported as crashed, so a normal exit with code 0
  // shows that the game handled the signal and left in its usual way.
  EXPECT_EQ(copy.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(copy.exitCode(), 0) << copy.readAllStandardError().toStdString();
  EXPECT_FALSE(QFileInfo::exists(lockPath));
  EXPECT_FALSE(QFileInfo::exists(socketPath));
}

}  // namespace
