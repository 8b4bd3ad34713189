#include <QPainter>
#include <QTest>

#include "ButtonTestSupport.h"
#include "button/ButtonPalette.h"
#include "button/ButtonPicture.h"
#include "button/SystemColours.h"

using namespace zor;

namespace {

class ButtonPaintTest : public ButtonFixture {};

TEST_F(ButtonPaintTest, RoundedUpGradientLowersRowsByTheirNumber) {
  MakeButton(60, 25, kRounded);
  // Tint of 0x808080 with proportional blue: (176, 176, 160).
  ASSERT_EQ(button->ButtonColours().TintColor, 0xA0B0B0u);
  for (int i = 3; i <= 21; ++i) {
    const int blue = 160 + (160 * -i) / 192;
    EXPECT_EQ(Pixel(30, i), Rgb(176 - i, 176 - i, blue)) << "row " << i;
  }
}

TEST_F(ButtonPaintTest, ShadedUpGradientLowersAllChannelsByTheRowNumber) {
  MakeButton(80, 58, kShaded);
  const Colour highlight = button->ButtonColours().HighlightColor;
  ASSERT_EQ(highlight, 0xAFAFAFu);
  for (int i = 4; i <= 55; ++i) EXPECT_EQ(Pixel(40, i), Rgb(0xAF - i, 0xAF - i, 0xAF - i)) << "row " << i;
  // The frame: outer ring in shadow -50, the light inner edge at top and left.
  EXPECT_EQ(Pixel(40, 0), ShiftColor(button->ButtonColours().ShadowColor, -50, false, false));
  EXPECT_EQ(Pixel(40, 2), highlight);
  EXPECT_EQ(Pixel(3, 30), highlight);
}

TEST_F(ButtonPaintTest, ShapesCutTheirCornerPixels) {
  for (auto [type, cut] : std::vector<std::pair<std::int32_t, int>>{{kRounded, 12}, {kShaded, 2}, {kTransparent, 0}, {2, 0}}) {
    MakeButton(10, 10, type);
    const QRegion shape = button->mask().isEmpty() ? QRegion(button->rect()) : button->mask();
    int missing = 0;
    for (int y = 0; y < 10; ++y)
      for (int x = 0; x < 10; ++x) missing += shape.contains(QPoint(x, y)) ? 0 : 1;
    EXPECT_EQ(missing, cut) << "type " << type;
  }
  MakeButton(10, 10, kShaded);
  EXPECT_FALSE(button->mask().contains(QPoint(0, 9)));
  EXPECT_FALSE(button->mask().contains(QPoint(9, 0)));
}

TEST_F(ButtonPaintTest, ZeroHeightPaintsNothingAndKeepsTheLastState) {
  MakeButton(60, 25, kShaded);
  button->SetCaption("Before");
  button->resize(60, 0);
  button->SetCaption("After");
  EXPECT_EQ(button->LastCaption(), "Before");
  EXPECT_EQ(button->LastState(), kStateUp);
}

TEST_F(ButtonPaintTest, CheckedToggleIsPaintedDownWhenAskedForUp) {
  MakeButton(60, 30, kShaded);
  button->SetValue(true);
  EXPECT_EQ(button->LastState(), kStateUp);  // no redraw while it is no toggle
  button->SetCheckBoxBehaviour(true);
  EXPECT_EQ(button->LastState(), kStateDown);
  // The down recipe: face -9 inside a frame of shadow -48.
  EXPECT_EQ(Pixel(30, 0), ShiftColor(button->ButtonColours().ShadowColor, -48, false, false));
  EXPECT_EQ(Pixel(30, 10), ShiftColor(0x808080, -9, false, false));
}

TEST_F(ButtonPaintTest, HoverPaintsFromBackOverAndLeavesBackColor) {
  MakeButton(60, 30, kShaded);
  button->SetBackOver(0x0000FF);
  QTest::mouseMove(host->windowHandle(), QPoint(5, 5));
  QTest::mouseMove(host->windowHandle(), QPoint(50, 35));
  ASSERT_TRUE(button->MouseIsOver());
  // A hovered Shaded face is the flat light colour of BackOver.
  EXPECT_EQ(Pixel(30, 15), ShiftColor(0x0000FF, 31, false, false));
  EXPECT_EQ(button->BackColor(), 0x808080u);
  EXPECT_EQ(button->ButtonColours().FaceColor, 0x808080u);
}

TEST_F(ButtonPaintTest, PictureStandsSixPixelsLeftOfTheCaption) {
  MakeButton(120, 40, kShaded);
  button->SetCaption("Okay");
  button->SetPictureNormal(ButtonPicture(SolidPicture(16, Qt::red)));
  EXPECT_EQ(button->PictureWidth(), 16);
  EXPECT_EQ(button->PictureX() + 16, button->CaptionRect().left - 6);
  EXPECT_EQ(button->PictureY(), (40 - 16) / 2);
  EXPECT_EQ(Pixel(button->PictureX(), button->PictureY()), 0x0000FFu);
  button->SetCaption("   ");
  EXPECT_EQ(button->PictureX(), (120 - 16) / 2);
  // Only spaces make a caption blank: a tab is a caption, and the picture stands beside it.
  button->SetCaption("\t");
  EXPECT_EQ(button->PictureX() + 16, button->CaptionRect().left - 6);
  EXPECT_NE(button->PictureX(), (120 - 16) / 2);
}

TEST_F(ButtonPaintTest, DisabledPicturesGreyForRoundedSilhouettesOtherwise) {
  MakeButton(80, 40, kRounded);
  button->SetPictureNormal(ButtonPicture(SolidPicture(16, Qt::red)));
  button->SetEnabled(false);
  const int x = button->PictureX(), y = button->PictureY();
  EXPECT_EQ(Pixel(x + 1, y + 1), Rgb(76, 76, 76));
  EXPECT_EQ(Pixel(x + 16, y + 16), Rgb(76, 76, 76));
  EXPECT_NE(Pixel(x, y), Rgb(76, 76, 76));

  MakeButton(80, 40, kShaded);
  button->SetPictureNormal(ButtonPicture(SolidPicture(16, Qt::red)));
  button->SetEnabled(false);
  const Palette& p = button->ButtonColours();
  const int sx = button->PictureX(), sy = button->PictureY();
  EXPECT_EQ(Pixel(sx, sy), p.ShadowColor);
  EXPECT_EQ(Pixel(sx + 15, sy + 15), p.ShadowColor);
  EXPECT_EQ(Pixel(sx + 16, sy + 16), p.HighlightColor);
}

// A window disabled around its buttons (a lightning strike) must show them disabled, and
// give them back their own state, enabled or not, when it is enabled again.
TEST_F(ButtonPaintTest, DisabledHostPaintsTheDisabledLookAndRestoresTheOwnState) {
  for (std::int32_t type : std::vector<std::int32_t>{kRounded, kShaded, kTransparent}) {
    MakeButton(80, 30, type);
    button->SetCaption("Shoot");
    const QImage normal = button->Face();
    button->SetEnabled(false);
    const QImage disabled = button->Face();
    button->SetEnabled(true);
    ASSERT_NE(normal, disabled) << "type " << type;

    host->setEnabled(false);
    EXPECT_EQ(button->Face(), disabled) << "type " << type;
    EXPECT_TRUE(button->Enabled());
    host->setEnabled(true);
    EXPECT_EQ(button->Face(), normal) << "type " << type;

    // A button switched off by its own window stays off through the host's round trip,
    // and one switched on while the host is off waits for the host.
    button->SetEnabled(false);
    host->setEnabled(false);
    host->setEnabled(true);
    EXPECT_FALSE(button->Enabled());
    EXPECT_EQ(button->Face(), disabled) << "type " << type;
    host->setEnabled(false);
    button->SetEnabled(true);
    EXPECT_EQ(button->Face(), disabled) << "type " << type;
    host->setEnabled(true);
    EXPECT_EQ(button->Face(), normal) << "type " << type;
  }
}

TEST_F(ButtonPaintTest, MaskColourOfAPictureShowsTheFaceUnlessSwitchedOff) {
  MakeButton(80, 40, 2);
  QImage picture = SolidPicture(16, QColor(0xC0, 0xC0, 0xC0));
  picture.setPixelColor(0, 0, Qt::blue);
  button->SetPictureNormal(ButtonPicture(picture));
  const int x = button->PictureX(), y = button->PictureY();
  EXPECT_EQ(Pixel(x, y), 0xFF0000u);
  EXPECT_EQ(Pixel(x + 5, y + 5), 0x808080u);
  button->SetUseMaskColor(false);
  EXPECT_EQ(Pixel(x + 5, y + 5), 0xC0C0C0u);
}

// A parent that paints itself in one colour or another.
class PaintedParent : public QWidget {
 public:
  QColor colour = Qt::darkGreen;
 protected:
  void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), colour); }
};

TEST_F(ButtonPaintTest, TransparentShowsTheParentAsAtTheLastCapture) {
  auto* parent = new PaintedParent;
  host.reset(parent);
  host->resize(200, 100);
  button = new ZorButton(host.get());
  button->SetPixelRatio(1);
  button->SetCaption(QString());
  button->setGeometry(10, 10, 60, 30);
  button->SetButtonType(kTransparent);
  host->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
  EXPECT_EQ(Pixel(30, 15), FromQColor(QColor(Qt::darkGreen)));
  parent->colour = Qt::darkBlue;
  parent->update();
  button->SetCaption(" ");
  EXPECT_EQ(Pixel(30, 15), FromQColor(QColor(Qt::darkGreen)));
  button->Refresh();
  EXPECT_EQ(Pixel(30, 15), FromQColor(QColor(Qt::darkBlue)));
  // Moved, it shows what lies under its new place.
  parent->colour = Qt::darkRed;
  parent->update();
  button->move(100, 50);
  EXPECT_EQ(Pixel(30, 15), FromQColor(QColor(Qt::darkRed)));
}

TEST_F(ButtonPaintTest, PaintsCrispAtTwiceThePixelDensity) {
  MakeButton(60, 25, kRounded);
  button->SetPixelRatio(2);
  ASSERT_EQ(button->Face().size(), QSize(120, 50));
  // Each button pixel becomes a 2 x 2 block of the same colour.
  const QImage& f = button->Face();
  for (int y = 0; y < 25; ++y) {
    const QRgb c = f.pixel(60, 2 * y);
    EXPECT_EQ(f.pixel(61, 2 * y + 1), c) << y;
  }
  EXPECT_EQ(FromQColor(f.pixelColor(60, 20)), Rgb(176 - 10, 176 - 10, 160 + (160 * -10) / 192));
}

// The "@2x" copy takes over from a density of 1.5 on, as it does for every other picture.
TEST(ButtonPictureTest, TheDoubledCopyIsUsedFromADensityOfOneAndAHalf) {
  const ButtonPicture p = ButtonPicture::Load(":/pictures/button_add.png");
  ASSERT_FALSE(p.IsNull());
  const QSize plain = p.Image().size();
  for (auto [scale, factor] : std::vector<std::pair<double, int>>{{1.0, 1}, {1.49, 1}, {1.5, 2}, {2.0, 2}})
    EXPECT_EQ(p.ImageFor(scale).size(), plain * factor) << scale;
}

}  // namespace
