/*
 * Pins down the button's colour arithmetic and its picture compositing against literal expected
 * values. Colours are 0x00BBGGRR integers, so the high byte is blue and 0x0000FF is red. The
 * palette tests pass System as the lookup for system colours, which keeps their results
 * independent of the desktop. The compositing tests build one-row bitmaps with Pixels, run
 * CompositePicture from source to dest and read dest back as red, green, blue.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "button/ButtonPalette.h"
#include "button/PictureRender.h"

using namespace zor;

namespace {

// Gives each index its own grey, 15 becoming 0x0F0F0F, so reading the wrong index shows up as a
// wrong colour.
Colour System(int index) { return static_cast<Colour>(0x010101 * index); }

TEST(ShiftColorTest, ExamplesAndLimits) {
  struct Case {
    Colour c;
    int amount;
    // proportional scales the change of blue by blue/192; soft halves the amount and drops the
    // fraction.
    bool proportional, soft;
    Colour expected;
  };
  // Each channel is held within 0 to 255, so 0x102030 by -64 ends black. At blue 192 both modes
  // agree, because 192 * 48 / 192 is 48.
  const std::vector<Case> cases = {
      {0xC0C0C0, 48, false, false, 0xF0F0F0}, {0xC0C0C0, 48, true, false, 0xF0F0F0},
      {0xC0C0C0, -64, false, false, 0x808080}, {0x102030, -64, false, false, 0x000000},
      {0xF0F0F0, 48, false, false, 0xFFFFFF},  // held at 255
      {0x646464, -9, false, true, 0x606060},   // SoftBevel: -9 becomes -4
      {0x646464, 9, false, true, 0x686868},    // and +9 becomes +4
      {0x600000, -10, true, false, 0x5B0000},  // blue 96 - 960/192 = 91
      {0x610000, -7, true, false, 0x5E0000},   // 97 - 679/192 = 97 - 3 (truncated toward zero)
  };
  for (const Case& c : cases)
    EXPECT_EQ(ShiftColor(c.c, c.amount, c.proportional, c.soft), c.expected)
        << std::hex << c.c << " by " << std::dec << c.amount;
}

TEST(SetColorsTest, EachSchemeFillsItsPalette) {
  PaletteSource s;
  s.BackColor = 0x808080;
  s.ForeColor = 0x112233;
  s.ForeOver = 0x445566;
  s.MaskColor = 0xC0C0C0;
  s.ButtonType = kShaded;

  s.ColorScheme = kCustom;
  Palette p = SetColors(s, System);
  // Shadow, light, highlight and tint are the face shifted by -64, +31, +47 and +48: 0x80 becomes
  // 0x40, 0x9F, 0xAF and 0xB0.
  EXPECT_EQ(p.FaceColor, 0x808080u);
  EXPECT_EQ(p.ShadowColor, 0x404040u);
  EXPECT_EQ(p.LightColor, 0x9F9F9Fu);
  EXPECT_EQ(p.HighlightColor, 0xAFAFAFu);
  EXPECT_EQ(p.TextColor, 0x112233u);
  EXPECT_EQ(p.TextOverColor, 0x445566u);
  EXPECT_EQ(p.TintColor, 0xB0B0B0u);
  EXPECT_EQ(p.MaskRgb, 0xC0C0C0u);

  s.ButtonType = kRounded;  // the tint moves blue in proportion
  // Blue gains 128 * 48 / 192 = 32 and reaches 0xA0, while green and red gain the full 48 and
  // reach 0xB0.
  EXPECT_EQ(SetColors(s, System).TintColor, 0xA0B0B0u);
  s.ButtonType = kShaded;

  s.SoftBevel = true;
  p = SetColors(s, System);
  // The shifts are halved toward zero to -32, +15, +23 and +24, so the highlight is 0x80 + 23 =
  // 0x97.
  EXPECT_EQ(p.ShadowColor, 0x606060u);
  EXPECT_EQ(p.LightColor, 0x8F8F8Fu);
  EXPECT_EQ(p.HighlightColor, 0x979797u);
  EXPECT_EQ(p.TintColor, 0x989898u);
  s.SoftBevel = false;

  s.ColorScheme = kClassicGrey;
  p = SetColors(s, System);
  EXPECT_EQ(p.FaceColor, 0xC0C0C0u);
  EXPECT_EQ(p.ShadowColor, 0x808080u);
  EXPECT_EQ(p.LightColor, 0xDFDFDFu);
  // Not the usual shift, which would give 0xC0 + 47 = 0xEF.
  EXPECT_EQ(p.HighlightColor, 0xFFFFFFu);
  EXPECT_EQ(p.TextColor, 0u);
  EXPECT_EQ(p.TextOverColor, 0u);

  s.ColorScheme = kParentColors;
  s.ParentBack = 0x202020;
  s.ParentText = 0x00FF00;
  p = SetColors(s, System);
  EXPECT_EQ(p.FaceColor, 0x202020u);
  // 0x20 is 32, and 32 - 64 is held at 0.
  EXPECT_EQ(p.ShadowColor, 0x000000u);
  EXPECT_EQ(p.HighlightColor, 0x4F4F4Fu);
  EXPECT_EQ(p.TextColor, 0x00FF00u);
  EXPECT_EQ(p.TextOverColor, 0x00FF00u);

  // These schemes read the whole palette from the lookup. The custom and parent colours still set
  // in s from the steps above must not show through.
  for (std::int32_t scheme : {0, 1, 7}) {
    s.ColorScheme = scheme;
    p = SetColors(s, System);
    EXPECT_EQ(p.FaceColor, System(15));
    EXPECT_EQ(p.ShadowColor, System(16));
    EXPECT_EQ(p.LightColor, System(22));
    EXPECT_EQ(p.HighlightColor, System(20));
    EXPECT_EQ(p.TextColor, System(18));
    EXPECT_EQ(p.TextOverColor, System(18));
  }
}

TEST(SetColorsTest, SystemReferencesAreTranslated) {
  EXPECT_EQ(TranslateColor(SystemColourRef(15), System), System(15));
  EXPECT_EQ(TranslateColor(0x123456, System), 0x123456u);
  PaletteSource s;
  s.ColorScheme = kCustom;
  s.BackColor = SystemColourRef(15);
  s.MaskColor = SystemColourRef(8);
  const Palette p = SetColors(s, System);
  EXPECT_EQ(p.FaceColor, System(15));
  EXPECT_EQ(p.MaskRgb, System(8));
}

// A bitmap one row high, built from red, green, blue triples but stored as blue, green, red bytes.
struct Pixels {
  explicit Pixels(std::vector<std::array<int, 3>> rgb) : width(static_cast<int>(rgb.size())) {
    bytes.assign(Bitmap24View::StrideFor(width), 0);
    for (int i = 0; i < width; ++i) {
      bytes[3 * i] = static_cast<std::uint8_t>(rgb[i][2]);
      bytes[3 * i + 1] = static_cast<std::uint8_t>(rgb[i][1]);
      bytes[3 * i + 2] = static_cast<std::uint8_t>(rgb[i][0]);
    }
  }
  // The view points into bytes, so it is valid only while this object lives and bytes is not
  // resized.
  Bitmap24View View() { return {bytes.data(), width, 1, Bitmap24View::StrideFor(width)}; }
  std::array<int, 3> At(int i) const { return {bytes[3 * i + 2], bytes[3 * i + 1], bytes[3 * i]}; }
  int width;
  std::vector<std::uint8_t> bytes;
};

TEST(CompositePictureTest, GreyscaleRoundsTwiceHalvesToEven) {
  Pixels source({{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {1, 1, 1}});
  Pixels dest({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  RenderOptions o;
  o.greyscale = true;
  CompositePicture(source.View(), dest.View(), o);
  // 255 * 0.3 is 76.5, and the half goes to the even 76.
  EXPECT_EQ(dest.At(0), (std::array<int, 3>{76, 76, 76}));
  EXPECT_EQ(dest.At(1), (std::array<int, 3>{150, 150, 150}));
  EXPECT_EQ(dest.At(2), (std::array<int, 3>{28, 28, 28}));
  EXPECT_EQ(GreyOf(5, 0, 0), 2);  // 1.5 rounds to 2, then 2
  EXPECT_EQ(GreyOf(15, 0, 0), 4);  // 4.5 rounds to 4
}

TEST(CompositePictureTest, DarkOnlySilhouetteLeavesOutLightPixels) {
  Pixels source({{255, 255, 255}, {128, 128, 128}, {129, 128, 128}, {0, 0, 0}});
  Pixels dest({{9, 9, 9}, {9, 9, 9}, {9, 9, 9}, {9, 9, 9}});
  RenderOptions o;
  o.solid = 0x0000FF;
  o.darkOnly = true;
  CompositePicture(source.View(), dest.View(), o);
  EXPECT_EQ(dest.At(0), (std::array<int, 3>{9, 9, 9}));
  // Grey 128 still counts as dark, but one channel at 129 makes the next pixel light, so dest
  // keeps its 9s there.
  EXPECT_EQ(dest.At(1), (std::array<int, 3>{255, 0, 0}));
  EXPECT_EQ(dest.At(2), (std::array<int, 3>{9, 9, 9}));
  EXPECT_EQ(dest.At(3), (std::array<int, 3>{255, 0, 0}));
}

TEST(CompositePictureTest, MaskColourIsLeftOutOnlyWhenGiven) {
  Pixels source({{0xC0, 0xC0, 0xC0}, {10, 20, 30}});
  Pixels dest({{1, 2, 3}, {1, 2, 3}});
  RenderOptions o;
  o.transparent = 0xC0C0C0;
  CompositePicture(source.View(), dest.View(), o);
  EXPECT_EQ(dest.At(0), (std::array<int, 3>{1, 2, 3}));
  EXPECT_EQ(dest.At(1), (std::array<int, 3>{10, 20, 30}));
  o.transparent.reset();
  CompositePicture(source.View(), dest.View(), o);
  // The first pass left this pixel at {1, 2, 3}, so the mask colour here proves that the second
  // pass wrote it.
  EXPECT_EQ(dest.At(0), (std::array<int, 3>{0xC0, 0xC0, 0xC0}));
}

}  // namespace
