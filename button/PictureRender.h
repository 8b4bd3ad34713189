#pragma once
// The pixel loop that composites a button picture onto the button's image: mask colour,
// one-colour silhouettes and greyscale, on 24-bit blue-green-red rows padded to 4 bytes.

#include <cstdint>
#include <optional>

#include "button/ButtonPalette.h"

namespace zor {

struct Bitmap24View {
  std::uint8_t* bits = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;  // bytes per row, a multiple of 4
  static constexpr int StrideFor(int width) { return (width * 3 + 3) & ~3; }
};

struct RenderOptions {
  std::optional<Colour> transparent;
  std::optional<Colour> solid;
  bool darkOnly = false;
  bool greyscale = false;
};

// Grey of a pixel: 0.3 R rounded, plus 0.59 G and 0.11 B, rounded again (halves to even).
int GreyOf(int r, int g, int b);

// Writes the composite of `source` over `destination` into `destination` (same size).
void CompositePicture(const Bitmap24View& source, const Bitmap24View& destination, const RenderOptions& options);

}  // namespace zor
