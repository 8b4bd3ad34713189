#include <QAccessible>
#include <QFocusFrame>

#include "GameWindowFixture.h"

namespace {

TEST_F(GameWindowTest, TheSlidersAreNamedAndTellWhosePieceTheyAim) {
  Open();
  const struct {
    QScrollBar* slider;
    const char* name;
    const char* description;
  } cases[] = {{game_->scrollSpeed[1], "Speed", "Annika"},
               {game_->scrollAngle[1], "Angle", "Annika"},
               {game_->scrollSpeed[2], "Speed", "Bertil"},
               {game_->scrollAngle[2], "Angle", "Bertil"},
               {game_->scrollGameSpeed, "Game Speed", ""}};
  for (const auto& c : cases) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.slider);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), c.name);
    EXPECT_EQ(a->text(QAccessible::Description), c.description) << c.name;
  }
  QAccessibleInterface* shoot = QAccessible::queryAccessibleInterface(game_->cmdShoot);
  ASSERT_NE(shoot, nullptr);
  EXPECT_EQ(shoot->role(), QAccessible::PushButton);
  EXPECT_EQ(shoot->text(QAccessible::Name), "Shoot");
}

// How many pixels of the two-pixel band just outside `w` differ between two pictures of its parent.
int BandChanges(QWidget* w, const QImage& before, const QImage& after) {
  const QRect inner = w->geometry();
  const QRect outer = inner.adjusted(-2, -2, 2, 2).intersected(before.rect());
  int changed = 0;
  for (int y = outer.top(); y <= outer.bottom(); ++y)
    for (int x = outer.left(); x <= outer.right(); ++x)
      if (!inner.contains(x, y) && before.pixel(x, y) != after.pixel(x, y)) ++changed;
  return changed;
}

TEST_F(GameWindowTest, AFocusedSliderOrCheckBoxIsFramedInEveryLayout) {
  for (std::int16_t size : {1, 2, 3}) {
    SCOPED_TRACE(size);
    WindowRegistry::CloseAll();
    ProcessEvents();
    basVarnholt::session().ScreenSize = size;
    Open();
    ASSERT_TRUE(WaitForHuman());
    game_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game_));
    const auto t = static_cast<std::size_t>(game_->Turn());
    game_->cmdQuit->setFocus();
    ProcessEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{game_->scrollSpeed[t], game_->scrollAngle[t], game_->chkSound,
                                                      game_->chkWind}) {
      SCOPED_TRACE(w->metaObject()->className());
      const QImage before = w->parentWidget()->grab().toImage();
      w->setFocus();
      ProcessEvents();
      auto* frame = w->parentWidget()->findChild<QFocusFrame*>();
      ASSERT_NE(frame, nullptr);
      EXPECT_TRUE(frame->isVisible());
      const QImage after = w->parentWidget()->grab().toImage();
      // Most of the band around the control shows the frame.
      const int band = 2 * (w->width() + w->height()) * 2;
      EXPECT_GT(BandChanges(w, before, after), band / 2);
      game_->cmdQuit->setFocus();
      ProcessEvents();
      EXPECT_EQ(BandChanges(w, before, w->parentWidget()->grab().toImage()), 0);
    }
  }
}

}  // namespace
