/*
 * Lays one picture over another, deciding for each pixel whether to leave the destination, paint
 * one colour, write grey or copy. The mask test comes first, then the solid colour, then
 * greyscale, so a solid colour wins when both are set.
 */
#include "button/PictureRender.h"

#include <algorithm>
#include <cmath>

namespace zor {

int GreyOf(int r, int g, int b) {
  // Red is rounded on its own first, which can shift the result: for 8, 7, 0 it gives 2, then 2 +
  // 4.13 rounds to 6, where a single rounding of 6.53 would give 7.
  const double red = std::nearbyint(0.3 * r);
  return static_cast<int>(std::nearbyint(red + 0.59 * g + 0.11 * b));
}

void CompositePicture(const Bitmap24View& s, const Bitmap24View& d, const RenderOptions& o) {
  const int w = std::min(s.width, d.width);
  const int h = std::min(s.height, d.height);
  for (int y = 0; y < h; ++y) {
    const std::uint8_t* in = s.bits + static_cast<std::ptrdiff_t>(y) * s.stride;
    std::uint8_t* out = d.bits + static_cast<std::ptrdiff_t>(y) * d.stride;
    for (int x = 0; x < w; ++x, in += 3, out += 3) {
      const int b = in[0], g = in[1], r = in[2];
      // Every surface here holds 24 bits or more, so the nearest displayable colour is the colour.
      const Colour q = Rgb(r, g, b);
      if (o.transparent && q == (*o.transparent & 0xFFFFFF)) continue;
      if (o.solid) {
        // The limit itself still counts as dark: 128, 128, 128 adds up to 384 and is painted.
        if (o.darkOnly && r + g + b > 384) continue;
        out[0] = static_cast<std::uint8_t>(BlueOf(*o.solid));
        out[1] = static_cast<std::uint8_t>(GreenOf(*o.solid));
        out[2] = static_cast<std::uint8_t>(RedOf(*o.solid));
      } else if (o.greyscale) {
        const auto grey = static_cast<std::uint8_t>(std::clamp(GreyOf(r, g, b), 0, 255));
        out[0] = out[1] = out[2] = grey;
      } else {
        out[0] = in[0];
        out[1] = in[1];
        out[2] = in[2];
      }
    }
  }
}

}  // namespace zor
