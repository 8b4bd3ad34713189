#pragma once
// Window geometry is designed in twips: 1/1440 inch, 15 twips a pixel at 96 dpi, scaled by
// the screen's real logical dpi.

#include <cmath>

class QScreen;

double PixelsPerTwip(const QScreen* screen);  // the primary screen when null

inline int TwipsToPixels(double twips, double pixelsPerTwip) {
  return static_cast<int>(std::nearbyint(twips * pixelsPerTwip));
}
