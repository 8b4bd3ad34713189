#include <gtest/gtest.h>

#include <algorithm>
#include <clocale>
#include <string>
#include <vector>

#include "button/ButtonPalette.h"
#include "button/CaptionLayout.h"

using namespace zor;

namespace {

// A caption 30 pixels wide and 14 high, whatever room it gets.
Rect Measure30x14(const Rect& r) { return {r.left, r.top, r.left + 30, r.top + 14}; }

TEST(FocusRectTest, ShrinksByButtonType) {
  EXPECT_EQ(FocusRectFor(kRounded, 100, 40), (Rect{4, 4, 96, 36}));
  EXPECT_EQ(FocusRectFor(kTransparent, 100, 40), (Rect{3, 3, 97, 37}));
  EXPECT_EQ(FocusRectFor(kShaded, 100, 40), (Rect{6, 6, 96, 36}));
  EXPECT_EQ(FocusRectFor(2, 100, 40), (Rect{0, 0, 100, 40}));
}

TEST(LayoutCaptionTest, CentresByPositionWithTruncatingDivision) {
  // Left: start (20, 4); r = 50, b = 18; moved by ((101-50)\2, (41-18)\2) = (25, 11).
  auto g = LayoutCaptionRects(kPictureLeft, 101, 41, 16, 16, {}, Measure30x14);
  EXPECT_EQ(g.CaptionRect, (Rect{45, 15, 75, 29}));
  EXPECT_EQ(g.PressedCaptionRect, (Rect{46, 16, 76, 30}));
  // Right: start (4, 4), r = 34; dx = (101 - 16 - 34 - 4)\2 = 23.
  g = LayoutCaptionRects(kPictureRight, 101, 41, 16, 16, {}, Measure30x14);
  EXPECT_EQ(g.CaptionRect, (Rect{27, 15, 57, 29}));
  // Bottom: b = 18; dy = (41 - 16 - 18 - 4)\2 = 1.
  g = LayoutCaptionRects(kPictureBottom, 101, 41, 16, 16, {}, Measure30x14);
  EXPECT_EQ(g.CaptionRect, (Rect{37, 5, 67, 19}));
  // Behind: start (4, 1).
  g = LayoutCaptionRects(kPictureBehind, 101, 41, 16, 16, {}, Measure30x14);
  EXPECT_EQ(g.CaptionRect, (Rect{37, 14, 67, 28}));
  // Negative differences truncate toward zero: (10 - 34)\2 = -12, not -13.
  g = LayoutCaptionRects(kPictureTop, 10, 10, 0, 1, {}, Measure30x14);
  EXPECT_EQ(g.CaptionRect.left, 4 - 12);
  // Unknown positions start from the last pressed rectangle and stay put.
  g = LayoutCaptionRects(9, 100, 40, 16, 16, {7, 8, 9, 10}, Measure30x14);
  EXPECT_EQ(g.CaptionRect, (Rect{7, 8, 37, 22}));
}

TEST(PlacePictureTest, BesideTheCaptionOrCentred) {
  const Rect caption{45, 15, 75, 29};
  // Right edge 6 pixels left of the caption's left edge, centred vertically.
  auto p = PlacePicture(kPictureLeft, 101, 41, 16, 16, caption, false, {});
  EXPECT_EQ(p.x + 16, caption.left - 6);
  EXPECT_EQ(p.y, (41 - 16) / 2);
  p = PlacePicture(kPictureRight, 101, 41, 16, 16, caption, false, {});
  EXPECT_EQ(p.x, 81);
  p = PlacePicture(kPictureTop, 101, 41, 16, 16, caption, false, {});
  EXPECT_EQ(p.y, 15 - 16 - 2);
  p = PlacePicture(kPictureBottom, 101, 41, 16, 16, caption, false, {});
  EXPECT_EQ(p.y, 31);
  p = PlacePicture(7, 101, 41, 16, 16, caption, false, {3, 4});
  EXPECT_EQ(p.x, 3);
  // A caption of spaces only, or the picture behind the caption: centred.
  for (std::int32_t pos : {kPictureLeft, kPictureBehind}) {
    p = PlacePicture(pos, 101, 41, 16, 16, caption, pos == kPictureLeft, {});
    EXPECT_EQ(p.x, 42);
    EXPECT_EQ(p.y, 12);
  }
}

TEST(CutPixelsTest, RoundedLosesThreePerCornerShadedTwo) {
  // Three pixels of each corner of a 10 x 10 button, every one of them named.
  auto cuts = CutPixels(kRounded, 10, 10);
  std::sort(cuts.begin(), cuts.end());
  EXPECT_EQ(cuts, (std::vector<std::pair<int, int>>{{0, 0}, {0, 1}, {0, 8}, {0, 9}, {1, 0}, {1, 9},
                                                    {8, 0}, {8, 9}, {9, 0}, {9, 1}, {9, 8}, {9, 9}}));
  EXPECT_EQ(CutPixels(kShaded, 10, 10), (std::vector<std::pair<int, int>>{{0, 9}, {9, 0}}));
  EXPECT_TRUE(CutPixels(kTransparent, 10, 10).empty());
}

// The button's rules must not follow the process locale, which may well be "C".
class EveryLocale : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    previous_ = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, GetParam())) GTEST_SKIP() << "no locale " << GetParam();
  }
  void TearDown() override { std::setlocale(LC_ALL, previous_.c_str()); }
  std::string previous_;
};

TEST_P(EveryLocale, AccessKeyIsTheLetterAfterOneAmpersandInLowerCase) {
  struct Case {
    std::u32string caption;
    char32_t key;
  };
  const std::vector<Case> cases = {
      {U"O&kay", U'k'},         {U"&Shoot", U's'},      {U" &Poor", U'p'},
      {U"Fish && &Chips", U'c'}, {U"Fish && Chips", 0},  {U"&", 0},
      {U"A", 0},                {U"Ends&", 0},          {U"a && b && &c", 0},
      {U"&&&x", U'x'},          {U"No key", 0},         {U"&&", 0},
      {U"&\u00C9t\u00E9", U'\u00E9'}, {U"&\u00DCber", U'\u00FC'}, {U"&\u03A9mega", U'\u03C9'},
      {U"&\u00E9t\u00E9", U'\u00E9'}, {U"&7 rounds", U'7'},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AccessKeyFor(c.caption), c.key) << std::string(c.caption.begin(), c.caption.end());
}

TEST_P(EveryLocale, OnlySpacesLeaveThePictureWithoutACaption) {
  const std::pair<std::u32string, bool> cases[] = {
      {U"", true}, {U"   ", true}, {U"\t", false}, {U" \n ", false}, {U"\u00A0", false}, {U" Go ", false}};
  for (const auto& [caption, blank] : cases)
    EXPECT_EQ(BlankForPicture(caption), blank) << std::string(caption.begin(), caption.end());
}

INSTANTIATE_TEST_SUITE_P(Locales, EveryLocale, ::testing::Values("C", "C.UTF-8"));

TEST(GradientShiftTest, SingleSpanPerRowHalvesToEven) {
  EXPECT_EQ(GradientShift(25, 25, 7), -7);
  EXPECT_EQ(GradientShift(58, 58, 31), -31);
  EXPECT_EQ(GradientShift(25, 50, 1), 0);   // -0.5 rounds to 0
  EXPECT_EQ(GradientShift(25, 50, 3), -2);  // -1.5 rounds to -2
  EXPECT_EQ(GradientShift(58, 40, 40), -58);
}

}  // namespace
