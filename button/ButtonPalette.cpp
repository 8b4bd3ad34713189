/*
 * Works out the shades of a button from its colour scheme. SetColors first settles the face
 * colour, either resolving system references through the caller's table or taking fixed values,
 * and then shifts it to get the shades that the scheme does not name itself.
 */
#include "button/ButtonPalette.h"

#include <algorithm>

namespace zor {

Colour TranslateColor(Colour value, const SystemColourTable& system) {
  if (value & kSystemColourFlag) return system(static_cast<int>(value & 0xFF)) & 0xFFFFFF;
  return value & 0xFFFFFF;
}

Colour ShiftColor(Colour c, int amount, bool proportional, bool softBevel) {
  const int d = softBevel ? amount / 2 : amount;
  int r = RedOf(c) + d;
  int g = GreenOf(c) + d;
  int b = BlueOf(c);
  // Proportional blue moves by the full d at 192 and by less below it: with d = 48, 96 becomes
  // 120, and 0 stays 0.
  b = proportional ? b + (b * d) / 192 : b + d;
  // Rgb does not mask its arguments, so a channel outside 0 to 255 would spill into its
  // neighbours.
  auto limit = [d](int v) { return d > 0 ? std::min(v, 255) : d < 0 ? std::max(v, 0) : v; };
  return Rgb(limit(r), limit(g), limit(b));
}

Palette SetColors(const PaletteSource& s, const SystemColourTable& system) {
  Palette p;
  // Reads p.FaceColor, so a scheme must set that before calling this.
  auto derived = [&p, &s] {
    p.ShadowColor = ShiftColor(p.FaceColor, -64, false, s.SoftBevel);
    p.LightColor = ShiftColor(p.FaceColor, 31, false, s.SoftBevel);
    p.HighlightColor = ShiftColor(p.FaceColor, 47, false, s.SoftBevel);
  };
  switch (s.ColorScheme) {
    case kCustom:
      p.FaceColor = TranslateColor(s.BackColor, system);
      derived();
      p.TextColor = TranslateColor(s.ForeColor, system);
      p.TextOverColor = TranslateColor(s.ForeOver, system);
      break;
    case kClassicGrey:
      p.FaceColor = 0xC0C0C0;
      p.ShadowColor = 0x808080;
      p.LightColor = 0xDFDFDF;
      p.HighlightColor = 0xFFFFFF;
      p.TextColor = 0;
      p.TextOverColor = 0;
      break;
    case kParentColors:
      p.FaceColor = s.ParentBack & 0xFFFFFF;
      derived();
      p.TextColor = s.ParentText & 0xFFFFFF;
      p.TextOverColor = p.TextColor;
      break;
    default:
      p.FaceColor = system(kColourButtonFace) & 0xFFFFFF;
      p.ShadowColor = system(kColourButtonShadow) & 0xFFFFFF;
      p.LightColor = system(kColour3DLight) & 0xFFFFFF;
      p.HighlightColor = system(kColourButtonHighlight) & 0xFFFFFF;
      p.TextColor = system(kColourButtonText) & 0xFFFFFF;
      p.TextOverColor = p.TextColor;
      break;
  }
  p.MaskRgb = TranslateColor(s.MaskColor, system);
  p.TintColor = ShiftColor(p.FaceColor, 48, s.ButtonType == kRounded, s.SoftBevel);
  return p;
}

}  // namespace zor
