#include "GameWindowFixture.h"

namespace {

// Right raises an aiming slider and Left lowers it, as its arrow buttons do; the page keys
// keep the scroll bar's way (PageDown raises).
TEST_F(GameWindowTest, SliderKeysMoveTheWayTheirArrowsPoint) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  const auto t = static_cast<std::size_t>(game_->Turn());
  const struct {
    Qt::Key key;
    int change;
  } keys[] = {{Qt::Key_Right, +1}, {Qt::Key_Left, -1}, {Qt::Key_PageDown, +10}, {Qt::Key_PageUp, -10}};
  for (QScrollBar* slider : {game_->scrollSpeed[t], game_->scrollAngle[t], game_->scrollGameSpeed}) {
    slider->setValue(slider->minimum() + 40);
    for (const auto& k : keys) {
      const int before = slider->value();
      QTest::keyClick(slider, k.key);
      const int step = k.change > 1 || k.change < -1 ? slider->pageStep() : slider->singleStep();
      EXPECT_EQ(slider->value() - before, k.change > 0 ? step : -step) << int(k.key);
    }
  }
  EXPECT_EQ(game_->labelSpeed[t]->text(), QStringLiteral("Speed: %1").arg(game_->scrollSpeed[t]->value()));
}

}  // namespace

namespace {

// With a slider, a check box or a button focused, S alone shoots as Alt+S does.
TEST_F(GameWindowTest, TheLetterSAloneShootsWhateverControlWithoutTextIsFocused) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  game_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game_));
  const auto t = static_cast<std::size_t>(game_->Turn());
  for (QWidget* focus : std::initializer_list<QWidget*>{game_->scrollAngle[t], game_->chkSound, game_->cmdQuit}) {
    ASSERT_TRUE(WaitForHuman());
    const auto player = static_cast<std::size_t>(game_->Turn());
    const int before = basVarnholt::session().ShotsFired[player];
    focus->setFocus();
    QTest::keyClick(focus, Qt::Key_S);
    ProcessEvents();
    EXPECT_EQ(basVarnholt::session().ShotsFired[player], before + 1) << focus->metaObject()->className();
  }
}

}  // namespace
