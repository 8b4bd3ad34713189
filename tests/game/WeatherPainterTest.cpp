/*
 * Checks how weather is drawn on the playing field, which has a lasting picture and a screen layer
 * shown over it. Meteors and bolts are planned from scripted draws, painted, and compared with the
 * colours expected at single points; afterwards the field must look as it did before. The last
 * tests compare whole images, to show that points drawn in a batch, or wide points near an edge,
 * come out exactly like single dots. Field coordinates run from 1 to 1000 with y pointing up,
 * whatever the size in pixels.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "Fakes.h"
#include "game/FieldSurface.h"
#include "game/WeatherPainter.h"

namespace {

using game::Meteor;
using game::MeteorPlayback;

const QColor kYellow(255, 255, 0);
const QColor kGround(0, 128, 0);

class WeatherPainterTest : public ::testing::Test {
 protected:
  // Builds a flat field: every column is ground up to height 100, both in the terrain and in the
  // picture, with black sky above. The two must agree, since planning uses the terrain as well as
  // the colours read from the surface.
  void SetUp() override {
    surface.resize(400, 300);
    surface.SetPixelRatio(1);
    surface.Clear();
    for (int x = 1; x <= 1000; ++x) {
      terrain(x) = 100;
      surface.VerticalLine(x, 1, 100, kGround, 1);
    }
  }
  // True when the screen layer hides nothing of the picture. The picture is converted first
  // because images in different formats do not compare as equal.
  bool ShownEqualsPicture() const { return surface.Shown() == surface.Image().convertToFormat(QImage::Format_ARGB32); }

  FieldSurface surface;
  game::Terrain terrain;
};

TEST_F(WeatherPainterTest, ColoursAreReadFromTheScreenOverThePicture) {
  surface.SetPoint(300, 700, QColor(255, 0, 0), FieldSurface::Layer::Image);
  const game::FieldColourReader read = game::ColoursOf(surface);
  EXPECT_EQ(read(300, 700), (game::Rgb{255, 0, 0}));
  EXPECT_EQ(read(300, 50), (game::Rgb{0, 128, 0}));
  // A point on the screen layer wins over the red one in the picture beneath it.
  surface.SetPoint(300, 700, QColor(0, 0, 255), FieldSurface::Layer::Screen);
  EXPECT_EQ(read(300, 700), (game::Rgb{0, 0, 255}));
}

TEST_F(WeatherPainterTest, AMeteorShowsTheDuePointInYellowAndLeavesTheFieldAsItWas) {
  ScriptedRandom random(3);
  // Each call fixes the result of a draw by its range, here 300 for the draw from -500 to 1500, so
  // the meteor takes the same path on every run.
  random.Int(-500, 1500, 300).Int(900, 999, 950).Int(-1, 0, -1).Int(-1, 0, 0);
  const Meteor m = game::PlanMeteor(random, terrain, game::ColoursOf(surface));
  // The path must be long enough for the loop to get past point 100, where the check for restored
  // points begins.
  ASSERT_GT(m.points.size(), 300u);

  MeteorPlayback playback(m.points.size(), 50);
  // One sixtieth of a second in nanoseconds. At 0.3 ms a point that is about 55 points a frame.
  const std::int64_t frame = 16'666'667;
  std::int64_t t = 0;
  bool checkedMidway = false;
  for (;; t += frame) {
    const game::MeteorFrame f = playback.Advance(t);
    // The finishing frame has to be painted too, before the loop is left: it puts back what is
    // still yellow.
    game::PaintMeteorFrame(surface, m, f);
    if (f.finished) break;
    ASSERT_TRUE(f.yellow.has_value()) << "at 0.3 ms a point every frame moves on";
    const game::MeteorPoint& due = m.points[*f.yellow];
    EXPECT_EQ(surface.Point(due.x, due.y), kYellow);
    // The look back is 90 points, more than the 55 or so of one frame, so that point belongs to an
    // earlier frame. Starting at 100 also keeps the unsigned index from wrapping below zero.
    if (*f.yellow >= 100) {
      const game::MeteorPoint& old = m.points[*f.yellow - 90];
      EXPECT_EQ(surface.Point(old.x, old.y), Qt::black) << "an earlier point is restored";
      checkedMidway = true;
    }
  }
  EXPECT_TRUE(checkedMidway);
  EXPECT_TRUE(ShownEqualsPicture()) << "every point drawn back in the colour under it";
}

TEST_F(WeatherPainterTest, BoltsShowOnTheScreenOnlyUntilTheRefresh) {
  ScriptedRandom random(5);
  random.Int(1, 4, 2);
  const game::Lightning s = game::PlanLightning(random, terrain, false);
  const QImage picture = surface.Image();
  for (const game::Bolt& bolt : s.bolts) game::PaintBolt(surface, bolt, 1);
  for (const game::Bolt& bolt : s.bolts)
    for (const game::FieldPoint& p : bolt.points) {
      // A bolt may leave the field sideways, and such points have no pixel to check.
      if (p.x >= 1 && p.x <= 1000) {
        ASSERT_EQ(surface.Point(p.x, p.y), kYellow) << p.x << "," << p.y;
      }
    }
  // Bolts go to the screen layer alone, so the picture is untouched and Refresh can wipe them away
  // without knowing where they were.
  EXPECT_EQ(surface.Image(), picture);
  surface.Refresh();
  EXPECT_TRUE(ShownEqualsPicture());
}

}  // namespace

namespace {

// A meteor's frame and a bolt draw through one painter; what shows must be what one point at a
// time shows, whatever the widths, colours, overlaps and screen density.
TEST(FieldPointsTest, PointsDrawnTogetherLookAsDrawnOneByOne) {
  // The order matters, as later points cover earlier ones: the dot of width 9 hides the single
  // point at 700,300, and green goes over part of the first yellow dot. The points at 1,1 and
  // 1000,1000 reach over the edges.
  const struct {
    int x, y, width;
    QColor colour;
  } points[] = {
      {500, 500, 3, QColor(255, 255, 0)}, {501, 500, 1, QColor(255, 0, 0)},  {502, 501, 2, QColor(0, 0, 255)},
      {503, 502, 3, QColor(10, 20, 30)},  {500, 500, 2, QColor(0, 255, 0)},  {1, 1, 5, QColor(200, 100, 0)},
      {1000, 1000, 3, QColor(90, 90, 90)}, {700, 300, 1, QColor(1, 2, 3)},   {700, 300, 9, QColor(255, 255, 255)},
  };
  for (const qreal ratio : {1.0, 2.0}) {
    SCOPED_TRACE(ratio);
    FieldSurface together, oneByOne;
    for (FieldSurface* s : {&together, &oneByOne}) {
      s->resize(300, 200);
      s->SetPixelRatio(ratio);
      s->Clear();
    }
    {
      // The batch lives only in this block, so it is over before the surfaces are compared.
      FieldSurface::Points batch(together, FieldSurface::Layer::Screen);
      for (const auto& p : points) batch.Set(p.x, p.y, p.colour, p.width);
    }
    for (const auto& p : points) oneByOne.SetPoint(p.x, p.y, p.colour, FieldSurface::Layer::Screen, p.width);
    EXPECT_EQ(together.Shown(), oneByOne.Shown());
    // Two blank surfaces would be equal as well, so this makes sure that something was drawn.
    EXPECT_NE(together.Shown(), together.Image().convertToFormat(QImage::Format_ARGB32)) << "nothing was drawn";
  }
}


// A wide point is one round dot of the pen's width wherever it lands, in either layer and at
// any density, cut off at the surface's edges.
TEST(FieldPointsTest, AWidePointIsTheSameRoundDotWhereverItLands) {
  const int places[][2] = {{1, 1}, {1000, 1000}, {1, 1000}, {1000, 1}, {2, 999}, {333, 667}, {998, 3}, {700, 20}};
  const QColor ink(250, 200, 10);
  for (const qreal ratio : {1.0, 2.0, 3.0}) {
    const int step = static_cast<int>(ratio);
    for (int width = 2; width <= 9; ++width) {
      SCOPED_TRACE(testing::Message() << "ratio " << ratio << " width " << width);
      // The dot alone, in the middle: what each pixel around its device block is.
      const auto dotAt = [&](int x, int y, FieldSurface::Layer layer) {
        FieldSurface surface;
        // Odd sizes that do not divide 1000 evenly, so that rounding differs from place to place.
        surface.resize(301, 199);
        surface.SetPixelRatio(ratio);
        surface.Clear();
        surface.SetPoint(x, y, ink, layer, width);
        return layer == FieldSurface::Layer::Image ? surface.Image() : surface.Shown();
      };
      const QImage middle = dotAt(500, 500, FieldSurface::Layer::Image);
      // Field x counts from 1 and y from the bottom, hence 500 - 1 = 499 across and 1000 - 500 =
      // 500 down. On an image of 301 by 199 pixels that is 150.2 and 99.5, rounded down to 150 and
      // 99.
      const QPoint centre(static_cast<int>(std::floor(499 * middle.width() / 1000.0)),
                          static_cast<int>(std::floor(500 * middle.height() / 1000.0)));
      std::vector<QPoint> shape;
      QRect box;
      for (int y = 0; y < middle.height(); ++y)
        for (int x = 0; x < middle.width(); ++x)
          if (QColor(middle.pixel(x, y)) == ink) {
            // Kept as offsets from the centre, so that the same shape can be laid down anywhere.
            shape.push_back(QPoint(x, y) - centre);
            box |= QRect(QPoint(x, y), QSize(1, 1));
          }
      const double r = width * step / 2.0;
      EXPECT_NEAR(box.width(), width * step, 1);
      EXPECT_NEAR(box.height(), width * step, 1);
      // The number of pixels must be close to the area of a circle. Width 4 at ratio 2 is 8 pixels
      // across: r = 4, area about 50, with 16 allowed either way. A square of 64 pixels is near
      // that limit, and wider ones fall outside it.
      EXPECT_NEAR(static_cast<double>(shape.size()), std::numbers::pi * r * r, 2.0 * width * step);
      for (const auto& [x, y] : places) {
        // The layer changes with the width, so each place is tried in both layers: 1,1 uses the
        // screen at width 2 and the picture at width 3.
        const auto layer = (x + y + width) % 2 ? FieldSurface::Layer::Image : FieldSurface::Layer::Screen;
        SCOPED_TRACE(testing::Message() << "at " << x << "," << y);
        const QImage shown = dotAt(x, y, layer);
        const QPoint at(static_cast<int>(std::floor((x - 1) * shown.width() / 1000.0)),
                        static_cast<int>(std::floor((1000 - y) * shown.height() / 1000.0)));
        QImage expected(shown.size(), shown.format());
        expected.fill(Qt::black);
        // Pixels of the shape that would fall outside the image are dropped, which is the expected
        // cut at the edges.
        for (const QPoint& offset : shape)
          if (expected.rect().contains(at + offset)) expected.setPixelColor(at + offset, ink);
        ASSERT_EQ(shown, expected);
      }
    }
  }
}

}  // namespace
