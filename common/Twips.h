#pragma once
// Window geometry is designed in twips: 1/1440 inch, 15 twips a pixel at 96 dpi, scaled by
// the screen's real logical dpi.

#include <QSize>
#include <cmath>

class QScreen;

double PixelsPerTwip(const QScreen* screen);  // the primary screen when null

inline int TwipsToPixels(double twips, double pixelsPerTwip) {
  return static_cast<int>(std::nearbyint(twips * pixelsPerTwip));
}

// What a window's frame and title bar take from its designed outer size, in twips.
inline constexpr int kFrameAllowanceWidthTwips = 120;
inline constexpr int kFrameAllowanceHeightTwips = 405;

// The inside, in pixels, of a window designed `widthTwips` x `heightTwips` outside.
inline QSize ClientSizeFor(int widthTwips, int heightTwips, double pixelsPerTwip) {
  return QSize(TwipsToPixels(widthTwips - kFrameAllowanceWidthTwips, pixelsPerTwip),
               TwipsToPixels(heightTwips - kFrameAllowanceHeightTwips, pixelsPerTwip));
}
