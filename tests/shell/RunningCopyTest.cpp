#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTest>
#include <QWidget>
#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include "ProgramRun.h"
#include "TestSupport.h"
#include "shell/RunningCopy.h"
#include "shell/basVarnholt.h"

namespace {

// A socket of the test's own: a peer that says what no copy of the program says, or a socket
// file as another copy leaves it.
class RawSocket {
 public:
  RawSocket() : fd_(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {}
  ~RawSocket() {
    if (fd_ >= 0) ::close(fd_);
  }
  RawSocket(const RawSocket&) = delete;
  RawSocket& operator=(const RawSocket&) = delete;

  bool Connect(const QString& path) { return ::connect(fd_, Address(path), sizeof addr_) == 0; }
  bool Bind(const QString& path) { return ::bind(fd_, Address(path), sizeof addr_) == 0; }
  bool Send(const QByteArray& bytes) {
    return ::send(fd_, bytes.constData(), bytes.size(), MSG_NOSIGNAL) == bytes.size();
  }
  // What the listener said before it hung up, running this thread's events (the listener's)
  // meanwhile; nullopt while it keeps the connection open.
  std::optional<QByteArray> UntilHungUp() {
    QByteArray said;
    bool ended = false;
    const bool done = QTest::qWaitFor([&] {
      char buffer[256];
      for (;;) {
        const ssize_t n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
        if (n > 0) said.append(buffer, n);
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) return ended = true;
        if (n < 0) return false;
      }
    }, 20000);
    if (!done || !ended) return std::nullopt;
    return said;
  }

 private:
  const sockaddr* Address(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    std::memset(&addr_, 0, sizeof addr_);
    addr_.sun_family = AF_UNIX;
    std::memcpy(addr_.sun_path, name.constData(), std::min<std::size_t>(name.size(), sizeof addr_.sun_path - 1));
    return reinterpret_cast<const sockaddr*>(&addr_);
  }
  int fd_;
  sockaddr_un addr_{};
};

ino_t InodeOf(const QString& path) {
  struct stat st;
  return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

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

  RawSocket other;
  ASSERT_TRUE(other.Connect(RunningCopy::SocketPath())) << "listening in place of the stale socket";
  ASSERT_TRUE(other.Send("quit\n"));
  EXPECT_EQ(other.UntilHungUp(), QByteArray()) << "hung up without an answer";
  EXPECT_TRUE(first->isMinimized()) << "an unknown request does nothing";

  EXPECT_TRUE(RunningCopy::AskToRaise());
  EXPECT_TRUE(BroughtBack(first));
}

TEST_F(RunningCopyTest, WithNoCopyRunningNobodyAnswers) {
  RunningCopy::StopListening();
  EXPECT_FALSE(RunningCopy::AskToRaise());
}

TEST_F(RunningCopyTest, WhatADeadCopyLeftAnswersNothingAndIsReplaced) {
  const QString path = RunningCopy::SocketPath();
  struct Case {
    const char* left;
    std::function<bool()> leave;
  };
  const Case cases[] = {
      {"its socket file, with nobody listening", [&] { return RawSocket().Bind(path); }},
      {"a plain file", [&] { return QFile(path).open(QIODevice::WriteOnly); }},
  };
  for (const Case& c : cases) {
    RunningCopy::StopListening();
    QFile::remove(path);
    ASSERT_TRUE(c.leave()) << c.left;
    ASSERT_NE(InodeOf(path), 0u) << c.left;
    EXPECT_FALSE(RunningCopy::AskToRaise()) << c.left;
    ASSERT_TRUE(RunningCopy::Listen()) << c.left;
    RawSocket asker;
    ASSERT_TRUE(asker.Connect(path)) << c.left;
    ASSERT_TRUE(asker.Send("raise\n"));
    EXPECT_EQ(asker.UntilHungUp(), QByteArray("ok\n")) << c.left;
  }
}

TEST_F(RunningCopyTest, PeersThatSayNothingOrJunkAreHungUpOnWithoutStoppingTheListener) {
  QWidget* first = StartFirstCopy();
  ASSERT_NE(first, nullptr);
  PutAway(first);
  const QString path = RunningCopy::SocketPath();

  // More silent peers than the listener serves at once.
  std::vector<std::unique_ptr<RawSocket>> silent;
  for (int i = 0; i < 20; ++i) {
    silent.push_back(std::make_unique<RawSocket>());
    ASSERT_TRUE(silent.back()->Connect(path)) << i;
    ProcessEvents();
  }
  struct Junk {
    const char* name;
    QByteArray bytes;
  };
  const Junk junk[] = {
      {"a long line", QByteArray(200, 'x') + '\n'},
      {"a long run without a line end", QByteArray(4096, 'r')},
      {"an empty line", "\n"},
      {"the request in capitals", "RAISE\n"},
      {"the request without its line end, then more", "raisex\n"},
      {"binary", QByteArray("\0\xff\r\n", 4)},
  };
  for (const Junk& j : junk) {
    RawSocket peer;
    ASSERT_TRUE(peer.Connect(path)) << j.name;
    ASSERT_TRUE(peer.Send(j.bytes)) << j.name;
    EXPECT_EQ(peer.UntilHungUp(), QByteArray()) << j.name;
  }
  { RawSocket gone; ASSERT_TRUE(gone.Connect(path)); }  // hangs up before saying anything
  RawSocket half;
  ASSERT_TRUE(half.Connect(path));
  ASSERT_TRUE(half.Send("rai"));
  ProcessEvents();
  EXPECT_TRUE(first->isMinimized()) << "nobody has asked yet";

  RawSocket asker;
  ASSERT_TRUE(asker.Connect(path));
  ASSERT_TRUE(asker.Send("raise\n"));
  EXPECT_EQ(asker.UntilHungUp(), QByteArray("ok\n"));
  EXPECT_TRUE(BroughtBack(first));
  for (std::size_t i = 0; i < silent.size(); ++i)
    EXPECT_EQ(silent[i]->UntilHungUp(), QByteArray()) << "silent peer " << i << " is not kept forever";
  EXPECT_EQ(half.UntilHungUp(), QByteArray()) << "nor is half a request";
}

TEST_F(RunningCopyTest, ARuntimeFolderTooDeepForASocketAddressFailsCleanlyAndTheGameStillStarts) {
  const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
  struct Restore {
    QByteArray value;
    ~Restore() { qputenv("XDG_RUNTIME_DIR", value); }
  } restore{runtime};
  const QString name(static_cast<int>(sizeof(sockaddr_un{}.sun_path)), QChar('d'));
  const QString deep = QString::fromLocal8Bit(runtime) + '/' + name;
  ASSERT_TRUE(QDir().mkpath(deep));
  ASSERT_TRUE(QFile::setPermissions(deep, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(deep));
  ASSERT_TRUE(RunningCopy::SocketPath().startsWith(deep));

  EXPECT_FALSE(RunningCopy::Listen());
  EXPECT_FALSE(RunningCopy::AskToRaise());
  EXPECT_NE(StartFirstCopy(), nullptr);
  // A cut address would have made its socket file beside the deep folder.
  EXPECT_EQ(QDir(QString::fromLocal8Bit(runtime)).entryList({"d*"}, QDir::AllEntries | QDir::System | QDir::Hidden),
            QStringList{name});
  EXPECT_EQ(InodeOf(RunningCopy::SocketPath()), 0u);
}

TEST_F(RunningCopyTest, OnlyTheUserCanConnectAndOnlyOurOwnSocketIsRemoved) {
  const QString path = RunningCopy::SocketPath();
  const mode_t mask = ::umask(0);  // even for a user who lets everyone at new files
  const bool listening = RunningCopy::Listen();
  ::umask(mask);
  ASSERT_TRUE(listening);
  struct stat st;
  ASSERT_EQ(::lstat(QFile::encodeName(path).constData(), &st), 0);
  EXPECT_TRUE(S_ISSOCK(st.st_mode));
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  RunningCopy::StopListening();
  EXPECT_EQ(InodeOf(path), 0u) << "our socket goes when we stop";

  // A newer copy has put its own socket in place of ours: stopping leaves it there.
  ASSERT_TRUE(RunningCopy::Listen());
  ASSERT_EQ(::unlink(QFile::encodeName(path).constData()), 0);
  RawSocket newer;
  ASSERT_TRUE(newer.Bind(path));
  const ino_t theirs = InodeOf(path);
  RunningCopy::StopListening();
  EXPECT_EQ(InodeOf(path), theirs);
  QFile::remove(path);
}

}  // namespace
