// The hazard timers tick at their interval once the players have been quiet long enough, and
// before that wake only when the quiet time can have run out, however long it is.

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTest>
#include <cmath>
#include <vector>

#include "game/HazardTimer.h"

namespace {

class HazardTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    clock.start();
    timer.SetQuietLeft([this] {
      ++looks;
      return static_cast<int>(std::max<qint64>(0, quietUntil - clock.elapsed()));
    });
    QObject::connect(&timer, &HazardTimer::timeout, [this] { ++ticks; });
  }
  void QuietFor(int ms) { quietUntil = clock.elapsed() + ms; }

  QElapsedTimer clock;
  qint64 quietUntil = 0;
  int looks = 0;
  int ticks = 0;
  HazardTimer timer{20};
};

TEST_F(HazardTimerTest, SleepsThroughTheQuietTimeThenTicksAtItsInterval) {
  QuietFor(1500);
  timer.start();
  EXPECT_TRUE(timer.isActive());
  EXPECT_EQ(timer.interval(), 20);
  QTest::qWait(500);
  EXPECT_EQ(ticks, 0);
  EXPECT_LE(looks, 2) << "a ticking timer would have looked about 25 times";
  EXPECT_TRUE(timer.isActive()) << "asleep, it still runs";
  ASSERT_TRUE(QTest::qWaitFor([this] { return ticks > 0; }, 4000));
  EXPECT_GE(clock.elapsed(), 1500) << "no tick before the quiet time is over";
  const int first = ticks;
  EXPECT_TRUE(QTest::qWaitFor([this, first] { return ticks - first >= 3; }, 2000)) << "past the quiet time it ticks on";
}

TEST_F(HazardTimerTest, AControlUsedWhileItTicksOrSleepsPutsItBackToSleep) {
  timer.start();
  ASSERT_TRUE(QTest::qWaitFor([this] { return ticks >= 2; }, 2000));
  QuietFor(1500);
  const int before = ticks;
  QTest::qWait(500);
  EXPECT_LE(ticks - before, 1) << "at most the tick that was already under way";
  // Used again before the sleep ends: it sleeps on instead of ticking.
  QuietFor(1500);
  const int looksBefore = looks, ticksBefore = ticks;
  QTest::qWait(500);
  EXPECT_EQ(ticks, ticksBefore);
  EXPECT_LE(looks - looksBefore, 2);
  EXPECT_TRUE(timer.isActive());
  ASSERT_TRUE(QTest::qWaitFor([this, ticksBefore] { return ticks > ticksBefore; }, 4000));
  EXPECT_GE(clock.elapsed(), quietUntil);
}

TEST_F(HazardTimerTest, StoppedAsleepOrTickingItNeverTicks) {
  for (const int quiet : {0, 200}) {
    SCOPED_TRACE(quiet);
    QuietFor(quiet);
    timer.start();
    QTest::qWait(60);
    timer.stop();
    EXPECT_FALSE(timer.isActive());
    const int stoppedAt = ticks;
    QTest::qWait(300);
    EXPECT_EQ(ticks, stoppedAt);
  }
}

// The two timers of a window: a tick due within a twentieth of its interval of the other's
// comes in the same wake, and counts its interval on from there.
TEST(HazardTimerWakes, ATickNearlyDueComesInTheOtherTimersWake) {
  HazardTimer meteors(100), lightning(200);
  HazardTimer::ShareWakes(meteors, lightning);
  QElapsedTimer clock;
  std::vector<qint64> m, l;
  QObject::connect(&meteors, &HazardTimer::timeout, [&] { m.push_back(clock.nsecsElapsed()); });
  QObject::connect(&lightning, &HazardTimer::timeout, [&] { l.push_back(clock.nsecsElapsed()); });
  clock.start();
  meteors.start();
  // Lightning's first tick due 5 ms after the meteors' second: within its leeway of 10 ms.
  const qint64 meteorsStarted = clock.nsecsElapsed();
  while (clock.nsecsElapsed() < meteorsStarted + 5'000'000) {
  }
  lightning.start();
  // A plain event loop: the test's own waits take events in batches 10 ms apart.
  QEventLoop loop;
  QObject::connect(&lightning, &HazardTimer::timeout, &loop, [&] {
    if (l.size() >= 2) loop.quit();
  });
  QTimer::singleShot(2000, &loop, &QEventLoop::quit);
  loop.exec();
  ASSERT_GE(l.size(), 2u);
  meteors.stop();
  lightning.stop();
  ASSERT_GE(m.size(), 2u);
  EXPECT_LT(std::abs(l[0] - m[1]) / 1e6, 2.0) << "lightning's first tick in the meteors' second wake";
  EXPECT_GT((l[1] - l[0]) / 1e6, 190) << "its interval counted on from the shared wake, not a second tick at its old time";
}

}  // namespace
