/*
 * Reads the game window as a screen reader does, through the names, descriptions, roles and
 * actions its controls report, and presses a piece that way to fire a shot. It also checks by
 * comparing pictures that keyboard focus is visible around sliders and check boxes.
 */
#include <QAccessible>
#include <QFocusFrame>

#include "GameWindowFixture.h"
#include "game/PlayGameProbe.h"

namespace {

TEST_F(GameWindowTest, TheSlidersAreNamedAndTellWhosePieceTheyAim) {
  Open();
  const struct {
    QScrollBar* slider;
    const char* name;
    const char* description;
  } cases[] = {{Probe(game_).scrollSpeed[1], "Speed", "Annika"},
               {Probe(game_).scrollAngle[1], "Angle", "Annika"},
               {Probe(game_).scrollSpeed[2], "Speed", "Bertil"},
               {Probe(game_).scrollAngle[2], "Angle", "Bertil"},
               {Probe(game_).scrollGameSpeed, "Game Speed", ""}};
  // All four aiming sliders share two names, so the player's name in the description is what tells
  // them apart. The game speed belongs to no player and has an empty description.
  for (const auto& c : cases) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c.slider);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->text(QAccessible::Name), c.name);
    EXPECT_EQ(a->text(QAccessible::Description), c.description) << c.name;
  }
  QAccessibleInterface* shoot = QAccessible::queryAccessibleInterface(Probe(game_).cmdShoot);
  ASSERT_NE(shoot, nullptr);
  EXPECT_EQ(shoot->role(), QAccessible::PushButton);
  EXPECT_EQ(shoot->text(QAccessible::Name), "Shoot");
}

// How many pixels of the two-pixel band just outside `w` differ between two pictures of its parent.
int BandChanges(QWidget* w, const QImage& before, const QImage& after) {
  const QRect inner = w->geometry();
  // Clipped to the picture, so a control at the edge of its parent has a smaller band and no pixel
  // outside the image is read.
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
    // The old window has to be gone before the new size is set, so that Open builds each layout
    // afresh.
    WindowRegistry::CloseAll();
    ProcessEvents();
    basVarnholt::session().ScreenSize = size;
    Open();
    ASSERT_TRUE(WaitForHuman());
    game_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(game_));
    const auto t = static_cast<std::size_t>(game_->Turn());
    // The focus is parked on a control that is not under test, so the first picture shows no frame
    // around the others.
    Probe(game_).cmdQuit->setFocus();
    ProcessEvents();
    for (QWidget* w : std::initializer_list<QWidget*>{Probe(game_).scrollSpeed[t], Probe(game_).scrollAngle[t], Probe(game_).chkSound,
                                                      Probe(game_).chkWind}) {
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
      Probe(game_).cmdQuit->setFocus();
      ProcessEvents();
      // Once the focus has moved on, the band must match the first picture exactly, with nothing
      // of the frame left behind.
      EXPECT_EQ(BandChanges(w, before, w->parentWidget()->grab().toImage()), 0);
    }
  }
}

// The pieces were unnamed pictures to a screen reader, though a click on one shoots.
TEST_F(GameWindowTest, ThePiecesAreShootButtonsOfTheirPlayers) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  // Players count from 1, so the entry at 0 only fills the place.
  const char* names[] = {"", "Annika", "Bertil"};
  for (std::size_t i = 1; i <= 2; ++i) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(Probe(game_).FieldPiece_[i]);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), "Shoot");
    EXPECT_EQ(a->text(QAccessible::Description), names[i]);
    ASSERT_NE(a->actionInterface(), nullptr);
    EXPECT_EQ(a->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  }
  // The piece pressed is that of the player whose turn it is, and the shot is looked for in his
  // own count.
  const auto t = static_cast<std::size_t>(game_->Turn());
  const int before = basVarnholt::session().ShotsFired[t];
  QAccessible::queryAccessibleInterface(Probe(game_).FieldPiece_[t])
      ->actionInterface()
      ->doAction(QAccessibleActionInterface::pressAction());
  ProcessEvents();
  EXPECT_EQ(basVarnholt::session().ShotsFired[t], before + 1) << "pressing the piece shoots as a click does";
}

}  // namespace
