// Where the round summary opens, measured on the frames a window manager draws: the offscreen
// platform has none, so a mix-up of frame and inside shows only here.

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "TestSupport.h"
#include "common/Twips.h"
#include "game/frmPlayGame.h"
#include "results/frmSummary.h"
#include "shell/Settings.h"

namespace {

class SummaryFrameTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    fakes.clock.secondMs = 5;
    auto& s = basVarnholt::session();
    s.PlayerNames[1] = "Ace";
    s.PlayerNames[2] = "Bert";
    s.NumRounds = 5;
    s.ScreenSize = 2;
  }

  // True once the window manager has framed `w` and Qt knows the frame.
  static bool Framed(const QWidget* w) { return w && w->isVisible() && w->frameGeometry().top() < w->geometry().top(); }
};

TEST_F(SummaryFrameTest, OpensItsFrameBelowTheGameWindowsTopEdgeAndCentredAcrossIt) {
  for (const QPoint gameAt : {QPoint(40, 30), QPoint(230, 110)}) {
    SCOPED_TRACE(gameAt.y());
    QPointer<QWidget> game = WindowRegistry::Show("frmPlayGame");
    ASSERT_TRUE(game);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Framed(game); }, 10000)) << "the window manager frames the game";
    game->move(gameAt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return game->frameGeometry().topLeft() == gameAt; }, 10000));
    QTest::qWait(100);
    const QRect gameFrame = game->frameGeometry();

    // As at the end of a round the game has decided.
    basVarnholt::session().RoundWinner = 1;
    basVarnholt::session().ShotsFired[1] = 2;
    QPointer<QWidget> summary = WindowRegistry::Show("frmSummary");
    ASSERT_TRUE(summary);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Framed(summary); }, 10000));
    QTest::qWait(100);  // a window manager may still move it once after framing it
    const QRect summaryFrame = summary->frameGeometry();
    const int below = TwipsToPixels(3000, PixelsPerTwip(summary->screen()));
    EXPECT_EQ(summaryFrame.top(), gameFrame.top() + below);
    EXPECT_NEAR(summaryFrame.center().x(), gameFrame.center().x(), 1);
    WindowRegistry::CloseAll();
    ProcessEvents();
  }
}

}  // namespace
