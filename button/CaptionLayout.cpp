/*
 * Works out where things go on a button from plain numbers, without drawing. The caption is
 * measured and centred first, because the picture is then placed against the finished caption
 * rectangle. Text measuring comes in as a callback, which keeps fonts out of the arithmetic. The
 * remaining functions are independent helpers for the focus rectangle, the shape, the access key
 * and the gradient.
 */
#include "button/CaptionLayout.h"

#include <QChar>
#include <cmath>

#include "button/ButtonPalette.h"

namespace zor {

// A shaded button of 100 by 30 gives {5, 5, 95, 25}, then {6, 6, 96, 26} after the move. A very
// small button can yield a negative width or height, which ImageCanvas::InvertFocusRect ignores.
Rect FocusRectFor(std::int32_t buttonType, int w, int h) {
  Rect r{0, 0, w, h};
  auto shrink = [&r](int by) { r = {r.left + by, r.top + by, r.right - by, r.bottom - by}; };
  switch (buttonType) {
    case kRounded: shrink(4); break;
    case kTransparent: shrink(3); break;
    case kShaded:
      shrink(5);
      r = r.Moved(1, 1);
      break;
    default: break;
  }
  return r;
}

// For a left picture with w=100, h=30 and pw=16, measuring starts at {20, 4, 92, 22}. Text of 40
// by 13 ends at (60, 17), so it moves by (20, 6) to {40, 10, 80, 23}. The pressed rectangle lies
// one pixel further right and down.
CaptionGeometry LayoutCaptionRects(std::int32_t position, int w, int h, int pw, int ph,
                                   const Rect& previousPressed, const CaptionMeasure& measure) {
  Rect start;
  switch (position) {
    case kPictureLeft: start = {pw + 4, 4, w - 8, h - 8}; break;
    case kPictureRight: start = {4, 4, w - pw - 8, h - 8}; break;
    case kPictureTop: start = {4, ph + 4, w - 8, h - 8}; break;
    case kPictureBottom: start = {4, 4, w - 8, h - ph - 8}; break;
    case kPictureBehind: start = {4, 1, w - 8, h - 4}; break;
    // An unknown position starts from the earlier pressed rectangle and is not centred below.
    default: start = previousPressed; break;
  }
  const Rect measured = measure(start);
  Rect caption{start.left, start.top, measured.right, measured.bottom};
  const int r = caption.right, b = caption.bottom;
  int dx = 0, dy = 0;
  switch (position) {
    case kPictureLeft:
    case kPictureTop:
    case kPictureBehind:
      dx = (w - r) / 2;
      dy = (h - b) / 2;
      break;
    case kPictureRight:
      dx = (w - pw - r - 4) / 2;
      dy = (h - b) / 2;
      break;
    case kPictureBottom:
      dx = (w - r) / 2;
      dy = (h - ph - b - 4) / 2;
      break;
    default: break;
  }
  caption = caption.Moved(dx, dy);
  return {caption, caption.Moved(1, 1)};
}

// Continuing that example with a 16 by 16 picture, x is 40 - 16 - 6 = 18 and y is 7. A blank
// caption, or a picture behind the text, centres the picture; an unknown position beside a real
// caption leaves it where it was.
PicturePlace PlacePicture(std::int32_t position, int w, int h, int pw, int ph, const Rect& c,
                          bool trimmedCaptionEmpty, PicturePlace current) {
  if (!trimmedCaptionEmpty && position != kPictureBehind) {
    switch (position) {
      case kPictureLeft: return {c.left - pw - 6, (h - ph) / 2};
      case kPictureRight: return {c.right + 6, (h - ph) / 2};
      case kPictureTop: return {(w - pw) / 2, c.top - ph - 2};
      case kPictureBottom: return {(w - pw) / 2, c.bottom + 2};
      default: return current;
    }
  }
  return {(w - pw) / 2, (h - ph) / 2};
}

// Rounded buttons lose three pixels at each corner, shaded ones a single pixel at bottom left and
// top right; other types stay rectangular.
std::vector<std::pair<int, int>> CutPixels(std::int32_t buttonType, int w, int h) {
  if (buttonType == kRounded) {
    return {{0, 0},     {1, 0},     {0, 1},     {w - 2, 0},     {w - 1, 0},     {w - 1, 1},
            {0, h - 1}, {1, h - 1}, {0, h - 2}, {w - 2, h - 1}, {w - 1, h - 1}, {w - 1, h - 2}};
  }
  if (buttonType == kShaded) return {{0, h - 1}, {w - 1, 0}};
  return {};
}

// In "Save && E&xit" the first pair is skipped and the result is 'x'. A trailing "&" marks
// nothing.
char32_t AccessKeyFor(const std::u32string& caption) {
  // Unicode's own lower case: the C library's follows the process locale, which may be "C".
  auto lower = [](char32_t c) { return QChar::toLower(c); };
  if (caption.size() < 2) return 0;
  const auto p = caption.find(U'&');
  if (p == std::u32string::npos || p + 1 >= caption.size()) return 0;
  if (caption[p + 1] != U'&') return lower(caption[p + 1]);
  const auto q = caption.find(U'&', p + 2);
  if (q == std::u32string::npos || q + 1 >= caption.size()) return 0;
  if (caption[q + 1] != U'&') return lower(caption[q + 1]);
  return 0;
}

bool BlankForPicture(const std::u32string& caption) {
  return caption.find_first_not_of(U' ') == std::u32string::npos;
}

// For span 25 and h 10, row 1 gives -2.5, rounded to -2, and row 3 gives -7.5, rounded to -8. h
// must not be zero.
int GradientShift(int span, int h, int row) {
  const float k = static_cast<float>(span) / static_cast<float>(h);
  const float v = -k * static_cast<float>(row);
  return static_cast<int>(std::nearbyint(v));
}

}  // namespace zor
