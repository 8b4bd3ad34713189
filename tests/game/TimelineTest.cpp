/*
 * Checks a queue of steps and waits that is filled with Then and Wait and set going by Start.
 * Waits are given in nanoseconds. Steps already due run inside Start, while later steps and the
 * final callback come from the event loop, so the tests must keep that loop running to see them.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QTest>

#include "game/Timeline.h"

namespace {

// 500 waits of 0.4 ns add up to 200 ns, far less than a frame, so no step may cost a timer tick of
// its own.
TEST(TimelineTest, StepsShorterThanAFrameAllRunInTheFirstFrame) {
  Timeline timeline;
  std::vector<int> ran;
  for (int i = 0; i < 500; ++i) {
    timeline.Then([&ran, i] { ran.push_back(i); });
    timeline.Wait(0.4);  // the pace of the fastest game speed
  }
  bool finished = false;
  timeline.Start([&] { finished = true; });
  EXPECT_EQ(ran.size(), 500u) << "every step was due at once";
  EXPECT_FALSE(finished) << "the end is reported from the event loop, not from inside Start";
  EXPECT_TRUE(QTest::qWaitFor([&] { return finished; }, 1000));
  for (int i = 0; i < 500; ++i) ASSERT_EQ(ran[static_cast<std::size_t>(i)], i);
}

TEST(TimelineTest, LaterStepsWaitForTheirTimeAndTheLastWaitCounts) {
  Timeline timeline;
  int ran = 0;
  timeline.Then([&] { ++ran; });
  timeline.Wait(60e6);  // 60 ms
  timeline.Then([&] { ++ran; });
  timeline.Wait(60e6);
  QElapsedTimer clock;
  clock.start();
  bool finished = false;
  timeline.Start([&] { finished = true; });
  EXPECT_EQ(ran, 1);
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 2000));
  EXPECT_EQ(ran, 2);
  // The second wait has no step after it but still delays the end: 60 + 60 = 120 ms.
  EXPECT_GE(clock.elapsed(), 120);
}

TEST(TimelineTest, NoStepRunsBeforeItsTimeBeyondTheTimersGrain) {
  Timeline timeline;
  QElapsedTimer clock;
  std::vector<double> ran;
  for (int i = 0; i < 6; ++i) {
    timeline.Then([&] { ran.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6); });
    timeline.Wait(19.6e6);  // one point at the slowest game speed
  }
  bool finished = false;
  clock.start();
  timeline.Start([&] { finished = true; });
  ASSERT_TRUE(QTest::qWaitFor([&] { return finished; }, 3000));
  ASSERT_EQ(ran.size(), 6u);
  // Step i is due at 19.6 * i ms, so the last one, step 5, at 98 ms; half a millisecond early is
  // allowed. Lateness is not checked, as a busy machine may cause it.
  for (std::size_t i = 0; i < ran.size(); ++i) EXPECT_GE(ran[i], 19.6 * static_cast<double>(i) - 0.5) << i;
}

TEST(TimelineTest, StopLeavesTheRestUndone) {
  Timeline timeline;
  int ran = 0;
  timeline.Then([&] { ++ran; });
  timeline.Wait(50e6);
  timeline.Then([&] { ++ran; });
  bool finished = false;
  timeline.Start([&] { finished = true; });
  timeline.Stop();
  // Longer than the 50 ms wait, so the second step would have run by now had Stop not held it
  // back.
  QTest::qWait(120);
  EXPECT_EQ(ran, 1);
  EXPECT_FALSE(finished);
  EXPECT_FALSE(timeline.Running());
}

}  // namespace
