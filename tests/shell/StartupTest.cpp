/*
 * Runs the program's start-up inside the test process and checks what it does with the player
 * file, the lock that keeps a second copy out, and the libraries it loads. basVarnholt::Main
 * returns the lock when this copy may run and null when another holds it, so a test keeps the
 * result for as long as it looks at the running program. The last two tests search
 * /proc/self/maps, the list of what is mapped into the process. A library loaded by an earlier
 * test would spoil that, so they skip themselves when they come too late.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSysInfo>
#include <QLockFile>
#include <QTest>
#include <algorithm>

#include "TestSupport.h"
#include "common/QtSoundPlayer.h"
#include "shell/basVarnholt.h"

namespace {

// Main leaves its windows open, so each test's end closes them before the base class clears up.
class StartupTest : public VarnholtTest {
 protected:
  // A failed ASSERT leaves only this helper, not the test that called it. The bytes are on disk
  // when it returns, because the QFile closes as it goes out of scope.
  static void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  // The marker lets a table tell a missing file from an empty one.
  static QByteArray ReadFile(const QString& name) {
    QFile f(name);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  void TearDown() override {
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    VarnholtTest::TearDown();
  }
};

// Covers all four combinations of old and new file. The old one is renamed only in the first;
// where both exist, each keeps its own content, so a player's newer data is not overwritten.
TEST_F(StartupTest, OldPlayerFileIsAdoptedOnlyWhenTheNewNameIsFree) {
  const struct { bool oldExists, newExists; QByteArray oldAfter, newAfter; } cases[] = {
      {true, false, "<missing>", "old"},
      {true, true, "old", "new"},
      {false, false, "<missing>", "<missing>"},
      {false, true, "<missing>", "new"},
  };
  for (const auto& c : cases) {
    // The rows share one folder, so both files go before each; removing one that isn't there does
    // no harm.
    QFile::remove("Varnholt.Dat");
    QFile::remove("Varnholt.Data");
    if (c.oldExists) WriteFile("Varnholt.Dat", "old");
    if (c.newExists) WriteFile("Varnholt.Data", "new");
    basVarnholt::AdoptOldDataFile("Varnholt.Dat", "Varnholt.Data");
    EXPECT_EQ(ReadFile("Varnholt.Dat"), c.oldAfter) << c.oldExists << c.newExists;
    EXPECT_EQ(ReadFile("Varnholt.Data"), c.newAfter) << c.oldExists << c.newExists;
  }
}

// The test itself holds the lock, so Main meets a living owner and must give up before it touches
// files or windows.
TEST_F(StartupTest, SecondCopyIsRefusedAndChangesNothing) {
  QLockFile first(basVarnholt::InstanceLockPath());
  ASSERT_TRUE(first.tryLock(0));
  WriteFile("Varnholt.Dat", "old");
  const int windowsBefore = QApplication::topLevelWidgets().size();

  EXPECT_EQ(basVarnholt::Main(), nullptr);

  // Stops the test if there is no message, since the next line reads the first one.
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& m = fakes.prompter.messages[0].request;
  EXPECT_EQ(m.title, "Terminating...");
  EXPECT_EQ(m.text, "Varnholt is already loaded\nand running on your computer!");
  EXPECT_EQ(m.icon, PromptIcon::Critical);
  EXPECT_EQ(m.buttons, PromptButtons::Ok);
  // The old file would have been renamed by now if Main adopted it before asking for the lock.
  EXPECT_EQ(ReadFile("Varnholt.Dat"), "old");
  EXPECT_FALSE(QFile::exists("Varnholt.Data"));
  EXPECT_EQ(QApplication::topLevelWidgets().size(), windowsBefore);
  // The refused copy must not take the first copy's lock away on its way out.
  EXPECT_TRUE(first.isLocked());
  EXPECT_TRUE(QFile::exists(basVarnholt::InstanceLockPath()));
}

// QLockFile stores the process number, program name and host name, one to a line. It judges a
// process dead only if the host is its own, hence the real host name, and the number is far above
// what Linux hands out.
TEST_F(StartupTest, LockLeftByACrashedCopyDoesNotLockTheUserOut) {
  // The lock of a process that no longer exists.
  WriteFile(basVarnholt::InstanceLockPath(),
            "2147483000\n" + QCoreApplication::applicationName().toUtf8() + "\n" + QSysInfo::machineHostName().toUtf8() + "\n");
  WriteFile("Varnholt.Dat", "old");
  // Kept to the end of the test, since destroying a QLockFile releases it.
  auto lock = basVarnholt::Main();
  ASSERT_NE(lock, nullptr);
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
  EXPECT_EQ(basVarnholt::session().DataFile, QDir::currentPath() + "/Varnholt.Data");
  EXPECT_EQ(basVarnholt::session().OldDataFile, QDir::currentPath() + "/Varnholt.Dat");
  EXPECT_EQ(ReadFile("Varnholt.Data"), "old");
  // Getting the lock is not enough: at least one window must really be on screen.
  bool shown = false;
  for (QWidget* w : QApplication::topLevelWidgets()) shown |= w->isVisible();
  EXPECT_TRUE(shown);
}

// Start-up must return with neither library group loaded; the sound group may follow once events
// run, the print group not even then.
TEST_F(StartupTest, PrintAndSoundSystemsStayOutOfStartUpAndSoundComesAfterTheFirstFrame) {
  auto loaded = [](std::initializer_list<const char*> names) {
    QFile maps("/proc/self/maps");
    const QByteArray all = maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
    // One match is enough. An unreadable list counts as nothing loaded, which the later check for
    // a loaded sound system would reveal.
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return all.contains(n); });
  };
  const auto print = {"printsupport/", "libcups", "libQt6PrintSupport", "libvarnholt_print"};
  const auto sound = {"libQt6Multimedia", "libvarnholt_sound", "libpulse"};
  if (loaded(print) || loaded(sound)) GTEST_SKIP() << "an earlier test of this process printed or played";
  QtSoundPlayer player;
  // Called before Main, this only asks for the loading; the check right after Main shows that it
  // has not happened yet.
  player.PrepareAfterFirstFrame();
  services().sound = &player;
  auto lock = basVarnholt::Main();
  ASSERT_NE(lock, nullptr);
  EXPECT_FALSE(loaded(print));
  EXPECT_FALSE(loaded(sound)) << "the sound system came before the first frame";
  // Runs the event loop for up to three seconds, which lets the first frame and then the sound
  // system come.
  ASSERT_TRUE(QTest::qWaitFor([&] { return player.Prepared(); }, 3000));
  EXPECT_TRUE(loaded(sound)) << "the sound module beside the program was not loaded";
  EXPECT_FALSE(loaded(print));
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  ProcessEvents();
  services().sound = nullptr;
}

TEST_F(StartupTest, TitlePageReadsItsPicturesWithoutTheImagePluginsItDoesNotUse) {
  // Only a process's first test sees a start-up untouched by other tests' pictures (the
  // running test counts as successful so far).
  const ::testing::UnitTest& run = *::testing::UnitTest::GetInstance();
  if (run.successful_test_count() + run.failed_test_count() + run.skipped_test_count() > 1)
    GTEST_SKIP() << "not the first test of this process";
  auto lock = basVarnholt::Main();
  ASSERT_NE(lock, nullptr);
  // Gives the title page a chance to paint before the list is read.
  ProcessEvents();
  QFile maps("/proc/self/maps");
  ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
  const QByteArray all = maps.readAll();
  // This also shows that the list was really read; with an empty one the checks below would pass
  // for nothing.
  EXPECT_TRUE(all.contains("imageformats/libqgif")) << "the title page's animations need it";
  for (const char* unused : {"imageformats/libqjpeg", "imageformats/libqico", "imageformats/libqsvg", "imageformats/libqwebp"})
    EXPECT_FALSE(all.contains(unused)) << unused;
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  ProcessEvents();
}

}  // namespace
