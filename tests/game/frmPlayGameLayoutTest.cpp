#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

#include "game/PlayGameProbe.h"
#include "GameWindowFixture.h"
#include "game/FieldPiece.h"

namespace {

// Every control a layout shows must be wholly on screen: inside the window, inside its
// frame, and wide enough for its longest text.
TEST_F(GameWindowTest, EveryShownControlIsInsideItsWindowAndFrameAndFitsItsText) {
  const auto windAt = [](int v) { return (v + 39 + 0.5) / 79.0; };
  for (int size : {1, 2, 3}) {
    SCOPED_TRACE(size);
    basVarnholt::session().ScreenSize = static_cast<std::int16_t>(size);
    Settings::Write("WindSetting", "1");
    // The widest wind reading, drawn on loading and again at the round's start; player 1 first.
    fakes.random.values = {windAt(-39), windAt(-39), 0.2};
    Open();
    ASSERT_TRUE(WaitForHuman());
    ASSERT_EQ(ui.chkWind->text(), "Wind  <--39");
    ui.labelRoundNumber->setText("Round 20 of 20");
    ui.labelMenLeft[1]->setText("Men Left: 100");

    QList<QWidget*> shown;
    const QRect window = game_->rect();
    for (QWidget* w : QList<QWidget*>{ui.picGameField, ui.labelGameSpeed, ui.scrollGameSpeed,
                                      ui.cmdShoot, ui.labelRoundNumber, ui.cmdQuit, ui.chkSound,
                                      ui.chkTrajectory, ui.chkMeteors, ui.chkLightning, ui.chkWind,
                                      ui.frame[1], ui.frame[2]})
      if (w->isVisibleTo(game_)) {
        EXPECT_TRUE(window.contains(w->geometry())) << w->metaObject()->className() << " " << w->objectName().toStdString()
                                                    << " at " << w->x() << "," << w->y();
        shown << w;
      }
    ASSERT_TRUE(ui.frame[1]->isVisibleTo(game_));
    const QRect inFrame = ui.frame[1]->rect();
    for (QWidget* w : QList<QWidget*>{ui.labelSpeed[1], ui.scrollSpeed[1], ui.labelAngle[1],
                                      ui.scrollAngle[1], ui.labelMenLeft[1]}) {
      EXPECT_TRUE(w->isVisibleTo(game_));
      EXPECT_TRUE(inFrame.contains(w->geometry())) << "frame child at " << w->x() << "," << w->y();
      shown << w;
    }
    // The round, the men left and the wind are what a player looks for in every layout.
    for (QWidget* w : QList<QWidget*>{ui.labelRoundNumber, ui.labelMenLeft[1], ui.chkWind})
      EXPECT_TRUE(shown.contains(w));
    for (QWidget* w : shown) {
      if (auto* label = qobject_cast<QLabel*>(w)) {
        EXPECT_LE(label->sizeHint().width(), label->width()) << "text cut short: " << label->text().toStdString();
      } else if (auto* box = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(box);
        option.text = box->text();
        const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        EXPECT_LE(contents.left() + box->fontMetrics().horizontalAdvance(box->text()), box->width())
            << "text cut short: " << box->text().toStdString();
      }
    }
    for (int i = 1; i <= 2; ++i)
      EXPECT_TRUE(ui.picGameField->rect().contains(ui.FieldPiece_[static_cast<std::size_t>(i)]->geometry()));
    game_->close();
    ProcessEvents();
  }
}

// In the miniature window the men left share the frame's caption row with the player's name.
TEST_F(GameWindowTest, SmallFrameCaptionLeavesRoomForTheMenLeft) {
  auto& s = basVarnholt::session();
  s.ScreenSize = 1;
  s.PlayerNames[2] = "Computer";
  s.SkillLevel = 6;
  Open();
  QGroupBox* frame = ui.frame[2];
  ASSERT_EQ(frame->title(), "Computer (Skill level: Poor)");
  QLabel* men = ui.labelMenLeft[2];
  men->setText("Men Left: 100");
  const int titleRight = QFontMetrics(frame->font()).horizontalAdvance(frame->title());
  const int textLeft = men->geometry().right() - men->contentsMargins().right() -
                       QFontMetrics(men->font()).horizontalAdvance(men->text());
  EXPECT_GE(textLeft - titleRight, 4);
  EXPECT_EQ(ui.cmdQuit->ButtonType(), 14);
}

TEST(FieldSurfaceTest, DrawsAtTheScreensDevicePixels) {
  FieldSurface surface;
  surface.resize(610, 302);
  surface.SetPixelRatio(2);
  surface.Clear();
  ASSERT_EQ(surface.Image().size(), QSize(1220, 604));
  // A star is one pixel of the window: a solid 2 x 2 block, unblended, with black around it.
  surface.SetPoint(500, 500, QColor(0, 255, 0), FieldSurface::Layer::Image);
  const QPoint p(static_cast<int>(std::floor(499 * 1.220)), static_cast<int>(std::floor(500 * 0.604)));
  for (int dy = -1; dy <= 2; ++dy)
    for (int dx = -1; dx <= 2; ++dx) {
      const bool inside = dx >= 0 && dx <= 1 && dy >= 0 && dy <= 1;
      EXPECT_EQ(surface.Image().pixel(p.x() + dx, p.y() + dy), inside ? qRgb(0, 255, 0) : qRgb(0, 0, 0))
          << dx << "," << dy;
    }
  EXPECT_EQ(surface.Point(500, 500), QColor(0, 255, 0));
  // A disc's edge is smoothed at the device's resolution: a 40-unit moon is 49 device pixels
  // across, not a doubled 24.
  surface.Disc(200, 500, 40, QColor(0, 255, 255));
  int across = 0;
  const int row = static_cast<int>(std::floor(500 * 0.604)) + 1;
  for (int x = 0; x < surface.Image().width(); ++x) across += surface.Image().pixel(x, row) == qRgb(0, 255, 255);
  EXPECT_NEAR(across, 2 * 40 * 1.22, 3);
}

TEST(FieldSurfaceTest, GroundClosesUpOnAFieldWiderThanTwoPixelsAColumn) {
  for (int width : {610, 2400}) {
    FieldSurface surface;
    surface.resize(width, 100);
    surface.SetPixelRatio(1);
    surface.Clear();
    for (int k = 1; k <= 999; k += 2) {
      surface.VerticalLine(k, 1, 500, Qt::green, 2);
      surface.VerticalLine(1001 - k, 1, 500, Qt::green, 2);
    }
    const QImage& image = surface.Image();
    int gaps = 0;
    for (int x = 0; x < image.width(); ++x) gaps += image.pixel(x, image.height() - 1) != qRgb(0, 255, 0);
    EXPECT_EQ(gaps, 0) << width;
  }
}

// A picture far larger than its few pixels on the field must be averaged down; sampling it
// leaves a faint speck or nothing.
TEST(FieldPieceTest, ShrunkPictureKeepsItsInk) {
  const QImage source = QImage(":/pictures/piece_left.png").convertToFormat(QImage::Format_ARGB32);
  ASSERT_FALSE(source.isNull());
  double sourceInk = 0;
  for (int y = 0; y < source.height(); ++y)
    for (int x = 0; x < source.width(); ++x) sourceInk += qAlpha(source.pixel(x, y)) / 255.0;
  sourceInk /= source.width() * source.height();
  for (const QSize size : {QSize(5, 6), QSize(15, 14), QSize(27, 30)}) {
    for (qreal ratio : {1.0, 2.0}) {
      FieldPiece piece(":/pictures/piece_left.png", nullptr);
      piece.resize(size);
      piece.SetPixelRatio(ratio);
      const QImage shown = piece.Shown().convertToFormat(QImage::Format_ARGB32);
      ASSERT_EQ(shown.size(), size * ratio);
      double ink = 0;
      for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) ink += qAlpha(shown.pixel(x, y)) / 255.0;
      ink /= shown.width() * shown.height();
      EXPECT_NEAR(ink, sourceInk, sourceInk * 0.2) << size.width() << "x" << size.height() << " @" << ratio;
    }
  }
}

// Each piece faces the enemy: the barrel (the ink high up in the picture) lies on the side
// of the other piece.
TEST(FieldPieceTest, EachPieceFacesTheOther) {
  for (int i = 1; i <= 2; ++i) {
    const QImage p = QImage(i == 1 ? ":/pictures/piece_left.png" : ":/pictures/piece_right.png")
                         .convertToFormat(QImage::Format_ARGB32);
    double sum = 0, weight = 0;
    for (int y = 0; y < p.height() / 4; ++y)
      for (int x = 0; x < p.width(); ++x) {
        const double a = qAlpha(p.pixel(x, y));
        sum += a * x;
        weight += a;
      }
    ASSERT_GT(weight, 0);
    const double centre = sum / weight;
    if (i == 1) {
      EXPECT_GT(centre, p.width() * 0.6);
    } else {
      EXPECT_LT(centre, p.width() * 0.4);
    }
  }
}

}  // namespace
