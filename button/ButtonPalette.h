#pragma once
// Colour arithmetic and the small palette every shade of a ZorButton comes from.

#include <cstdint>
#include <functional>

namespace zor {

// 0x00BBGGRR; with the top bit set, a reference to a system colour by its classic index.
using Colour = std::uint32_t;

constexpr Colour kSystemColourFlag = 0x80000000u;
constexpr Colour SystemColourRef(int index) { return kSystemColourFlag | static_cast<Colour>(index); }

enum SystemColourIndex : int {
  kColourWindow = 5,
  kColourWindowText = 8,
  kColourButtonFace = 15,
  kColourButtonShadow = 16,
  kColourButtonText = 18,
  kColourButtonHighlight = 20,
  kColour3DLight = 22,
};

enum ButtonTypeValue : std::int32_t { kRounded = 3, kTransparent = 11, kShaded = 14 };
enum ColorSchemeValue : std::int32_t { kSystemColors = 1, kCustom = 2, kClassicGrey = 3, kParentColors = 4 };

constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }
constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>(b) << 16 | static_cast<Colour>(g) << 8 | static_cast<Colour>(r);
}

// Looks up a system colour by its classic index.
using SystemColourTable = std::function<Colour(int index)>;

// An RGB value unchanged; a system-colour reference becomes that colour.
Colour TranslateColor(Colour value, const SystemColourTable& system);

// Lightens (amount > 0) or darkens every channel; `proportional` moves blue in proportion to
// its own value. SoftBevel halves the amount, truncating toward zero.
Colour ShiftColor(Colour c, int amount, bool proportional, bool softBevel);

struct Palette {
  Colour FaceColor = 0;
  Colour LightColor = 0;
  Colour HighlightColor = 0;
  Colour ShadowColor = 0;
  Colour TextColor = 0;
  Colour TextOverColor = 0;
  Colour TintColor = 0;
  Colour MaskRgb = 0;
};

struct PaletteSource {
  std::int32_t ColorScheme = kCustom;
  std::int32_t ButtonType = kShaded;
  bool SoftBevel = false;
  Colour BackColor = 0;
  Colour ForeColor = 0;
  Colour ForeOver = 0;
  Colour MaskColor = 0;
  // The parent's background and text colour, for ParentColors.
  Colour ParentBack = 0;
  Colour ParentText = 0;
};

Palette SetColors(const PaletteSource& source, const SystemColourTable& system);

}  // namespace zor
