#pragma once
// Geometry a ZorButton derives from its size: focus rectangle, caption and picture
// placement, the cut corners of its shape, and the access key of its caption.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace zor {

// left, top, right, bottom; right and bottom exclusive.
struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

enum PicturePositionValue : std::int32_t {
  kPictureLeft = 0,
  kPictureRight = 1,
  kPictureTop = 2,
  kPictureBottom = 3,
  kPictureBehind = 4,
};

Rect FocusRectFor(std::int32_t buttonType, int w, int h);

// Measures the caption wrapped within a rectangle: the text's bounding box with the same left/top.
using CaptionMeasure = std::function<Rect(const Rect& within)>;

struct CaptionGeometry {
  Rect CaptionRect;
  Rect PressedCaptionRect;
};

CaptionGeometry LayoutCaptionRects(std::int32_t position, int w, int h, int pw, int ph,
                                   const Rect& previousPressed, const CaptionMeasure& measure);

struct PicturePlace {
  int x = 0, y = 0;
};

// `trimmedCaptionEmpty`: the caption without leading and trailing spaces is empty.
PicturePlace PlacePicture(std::int32_t position, int w, int h, int pw, int ph, const Rect& captionRect,
                          bool trimmedCaptionEmpty, PicturePlace current);

// Pixels (x, y) removed from the button's rectangle to give its window shape.
std::vector<std::pair<int, int>> CutPixels(std::int32_t buttonType, int w, int h);

// The letter a single "&" marks, in lower case; 0 for none. Only one escaped "&&" is skipped.
char32_t AccessKeyFor(const std::u32string& caption);

// A caption of nothing but spaces leaves the picture centred; tabs and other white space count
// as caption.
bool BlankForPicture(const std::u32string& caption);

// Row shift of the face gradient: span / h held in single precision, times the row, halves to even.
int GradientShift(int span, int h, int row);

}  // namespace zor
