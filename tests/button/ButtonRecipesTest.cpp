/*
 * Checks what the painting recipes draw without rendering a pixel. Look builds a fixed button
 * description, a test changes the few fields it is about, and PaintFace draws that look for one
 * state onto a RecordingCanvas. The canvas turns each drawing call into a Call record, and the
 * expectations then look at the kind, position, colour, options and order of those records.
 * Records pile up over several PaintFace calls until a test clears them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "button/ButtonRecipes.h"

using namespace zor;

namespace {

// Writes down what a recipe draws.
class RecordingCanvas : public ButtonCanvas {
 public:
  // Only what the tests compare is kept: widths, heights and line ends are dropped. options is
  // filled for pictures alone, and colour stays 0 where the call has none.
  struct Call {
    std::string what;
    int x = 0, y = 0;
    Colour colour = 0;
    RenderOptions options;
  };
  void DrawBox(int x, int y, int, int, Colour c, bool frame) override { calls.push_back({frame ? "frame" : "box", x, y, c, {}}); }
  void DrawLine(int x, int y, int, int, Colour c) override { calls.push_back({"line", x, y, c, {}}); }
  void PutPixel(int x, int y, Colour c) override { calls.push_back({"pixel", x, y, c, {}}); }
  void DrawText(const Rect& r, Colour c) override { calls.push_back({"text", r.left, r.top, c, {}}); }
  void CopySnapshot() override { calls.push_back({"snapshot", 0, 0, 0, {}}); }
  void InvertFocusRect(const Rect& r) override { calls.push_back({"focus", r.left, r.top, 0, {}}); }
  void RenderPicture(int x, int y, int, int, PictureKind p, const RenderOptions& o) override {
    calls.push_back({p == PictureKind::Over ? "over" : "picture", x, y, 0, o});
  }
  void SetCaptionBold(bool bold, ButtonLook&) override { calls.push_back({bold ? "bold" : "unbold", 0, 0, 0, {}}); }

  // Returns copies in drawing order, so an index into the result counts only calls of that kind.
  std::vector<Call> Of(const std::string& what) const {
    std::vector<Call> out;
    for (const Call& c : calls)
      if (c.what == what) out.push_back(c);
    return out;
  }
  std::vector<Call> calls;
};

// A 100 x 30 button with a 16 x 16 picture centred vertically, (30 - 16) / 2 = 7. The palette is
// set directly rather than through SetColors, and its values are those the custom scheme gives for
// a face of 0x808080.
ButtonLook Look(std::int32_t type) {
  ButtonLook look;
  look.W = 100;
  look.H = 30;
  look.props.ButtonType = type;
  look.CaptionRect = {40, 8, 70, 22};
  look.PressedCaptionRect = look.CaptionRect.Moved(1, 1);
  look.HasPictureNormal = true;
  look.PictureX = 10;
  look.PictureY = 7;
  look.PictureWidth = look.PictureHeight = 16;
  look.palette.FaceColor = 0x808080;
  look.palette.TintColor = 0xB0B0B0;
  look.palette.TextColor = 0x111111;
  look.palette.HighlightColor = 0xAFAFAF;
  look.palette.ShadowColor = 0x404040;
  look.palette.MaskRgb = 0xC0C0C0;
  return look;
}

TEST(RecipesTest, SpecialEffectsCopyPictureAndCaptionAsSilhouettes) {
  struct Case {
    std::int32_t effect;
    std::vector<std::pair<int, Colour>> pictureCopies;  // offset from the picture, colour
  };
  // Effect colours come from the face for Shaded pictures, shifted by 40.
  const std::vector<Case> cases = {
      {0, {}}, {-2, {}}, {1, {{1, 0x585858}, {-1, 0xA8A8A8}}}, {2, {{1, 0xA8A8A8}, {-1, 0x585858}}}, {3, {{1, 0x585858}}},
      {7, {{1, 0x585858}}},
  };
  for (const Case& c : cases) {
    ButtonLook look = Look(kShaded);
    look.props.SpecialEffect = c.effect;
    RecordingCanvas canvas;
    PaintFace(kStateUp, look, canvas);
    const auto pictures = canvas.Of("picture");
    // The copies come first and the real picture last, on top of them. The assertion also keeps
    // the indexing below within bounds.
    ASSERT_EQ(pictures.size(), c.pictureCopies.size() + 1) << c.effect;
    for (size_t i = 0; i < c.pictureCopies.size(); ++i) {
      EXPECT_EQ(pictures[i].x, 10 + c.pictureCopies[i].first);
      EXPECT_EQ(*pictures[i].options.solid, c.pictureCopies[i].second) << c.effect;
      // Without darkOnly the light pixels of the picture belong to the silhouette too.
      EXPECT_FALSE(pictures[i].options.darkOnly);
    }
    EXPECT_FALSE(pictures.back().options.solid.has_value());
    // The caption's effect on Shaded is made from the tint.
    const auto texts = canvas.Of("text");
    ASSERT_EQ(texts.size(), c.pictureCopies.size() + 1);
    if (!c.pictureCopies.empty()) {
      // The tint 0xB0 gives 0xB0 - 40 = 0x88 and 0xB0 + 40 = 0xD8; effect 2 starts with the light
      // copy.
      EXPECT_EQ(texts[0].colour, c.effect == 2 ? 0xD8D8D8u : 0x888888u);
    }
    EXPECT_EQ(texts.back().colour, 0x111111u);
  }
}

TEST(RecipesTest, PlainShowsItsCaptionOnlyOverAPictureBehindIt) {
  ButtonLook look = Look(2);
  RecordingCanvas canvas;
  PaintFace(kStateUp, look, canvas);
  EXPECT_TRUE(canvas.Of("text").empty());
  look.props.PicturePosition = kPictureBehind;
  // No clearing is needed before this paint, since the first one recorded no text. The third paint
  // needs it, or the caption recorded here would be counted again.
  PaintFace(kStateUp, look, canvas);
  EXPECT_EQ(canvas.Of("text").size(), 1u);
  look.HasPictureNormal = false;
  canvas.calls.clear();
  PaintFace(kStateUp, look, canvas);
  EXPECT_TRUE(canvas.Of("text").empty());
}

TEST(RecipesTest, DownPictureUsesPictureOverWithoutEffectOneDownRight) {
  ButtonLook look = Look(kShaded);
  look.HasPictureOver = true;
  look.props.SpecialEffect = 1;
  RecordingCanvas canvas;
  PaintFace(kStateDown, look, canvas);
  // A single record shows that SpecialEffect 1 added no copies. Its place is (10 + 1, 7 + 1), the
  // same one-pixel move the pressed caption makes.
  ASSERT_EQ(canvas.Of("over").size(), 1u);
  EXPECT_EQ(canvas.Of("over")[0].x, 11);
  EXPECT_EQ(canvas.Of("over")[0].y, 8);
  EXPECT_TRUE(canvas.Of("picture").empty());
  // Without UseMaskColor no colour is transparent.
  look.props.UseMaskColor = false;
  // Without this, index 0 would still be the picture from the first paint.
  canvas.calls.clear();
  PaintFace(kStateDown, look, canvas);
  EXPECT_FALSE(canvas.Of("over")[0].options.transparent.has_value());
}

TEST(RecipesTest, ShadedDefaultDrawsItsCaptionBoldForThatStepOnly) {
  ButtonLook look = Look(kShaded);
  look.IsDefault = true;
  RecordingCanvas canvas;
  PaintFace(kStateUp, look, canvas);
  std::vector<std::string> order;
  for (const auto& c : canvas.calls)
    if (c.what == "bold" || c.what == "unbold" || c.what == "text") order.push_back(c.what);
  // Comparing the whole list also proves that the caption is drawn once, and that bold is taken
  // back after it.
  EXPECT_EQ(order, (std::vector<std::string>{"bold", "text", "unbold"}));
}

TEST(RecipesTest, RoundedRimCornersAreTheFourPixelsInsideTheCorners) {
  // Each state of the rounded recipe, enabled and not: exactly these four pixels, in order.
  const std::vector<std::pair<int, int>> corners = {{1, 1}, {1, 28}, {98, 1}, {98, 28}};
  for (bool enabled : {true, false}) {
    for (int state : {kStateUp, kStateDown}) {
      ButtonLook look = Look(kRounded);
      look.props.Enabled = enabled;
      RecordingCanvas canvas;
      PaintFace(state, look, canvas);
      std::vector<std::pair<int, int>> pixels;
      for (const auto& call : canvas.Of("pixel")) pixels.emplace_back(call.x, call.y);
      // For 100 x 30 the far corners are at 100 - 2 = 98 and 30 - 2 = 28. Comparing the lists
      // rejects extra pixels as well as a changed order.
      EXPECT_EQ(pixels, corners) << "state " << state << (enabled ? "" : ", disabled");
    }
  }
}

TEST(RecipesTest, RoundedInnerRimWarmWhenHoveredCoolWhenFocusedOrDefault) {
  // Takes the colour of the second frame drawn, skipping the outermost one, and gives 0 when there
  // is no second. The look is passed by value, so painting cannot change the caller's copy.
  auto firstRim = [](ButtonLook look) {
    RecordingCanvas canvas;
    PaintFace(kStateUp, look, canvas);
    return canvas.Of("frame").size() > 1 ? canvas.Of("frame")[1].colour : 0;
  };
  ButtonLook look = Look(kRounded);
  look.MouseIsOver = true;
  // In 0x00BBGGRR this is red 255, green 178, blue 49, an orange. The cool rim below is red 140,
  // green 174, blue 231.
  EXPECT_EQ(firstRim(look), 0x31B2FFu);
  look.MouseIsOver = false;
  look.IsDefault = true;
  EXPECT_EQ(firstRim(look), 0xE7AE8Cu);
  look.props.ShowFocusRect = false;
  EXPECT_EQ(firstRim(look), 0u);  // the bevel of the tint has no inner frame
}

}  // namespace
