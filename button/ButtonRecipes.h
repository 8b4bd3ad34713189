#pragma once
// What a ZorButton paints for each look (up, down, disabled) of each ButtonType, written
// against an abstract canvas so that the recipes are plain rules.

#include <cstdint>

#include "button/ButtonPalette.h"
#include "button/ButtonSettings.h"
#include "button/CaptionLayout.h"
#include "button/PictureRender.h"

namespace zor {

enum ButtonState : int { kStateUp = 0, kStateDown = 2 };
enum class PictureKind { Normal, Over };

// Everything a paint reads. CaptionMode is written back by every caption drawing.
struct ButtonLook {
  int W = 0, H = 0;
  // The button's stored values (type, enabled, focus rectangle, bevel, mask, greyscale, effect,
  // picture position, ...), as the button holds them.
  ButtonProperties props;
  bool MouseIsOver = false;
  bool HasFocus = false;
  bool IsDefault = false;
  bool HasPictureNormal = false;
  bool HasPictureOver = false;
  int PictureX = 0, PictureY = 0, PictureWidth = 0, PictureHeight = 0;
  Rect CaptionRect, PressedCaptionRect, FocusRect;
  Palette palette;
  int CaptionMode = 0;
};

class ButtonCanvas {
 public:
  virtual ~ButtonCanvas() = default;
  // Right and bottom exclusive; frameOnly draws the one-pixel outline.
  virtual void DrawBox(int x, int y, int w, int h, Colour c, bool frameOnly) = 0;
  // The end point itself is not drawn.
  virtual void DrawLine(int x1, int y1, int x2, int y2, Colour c) = 0;
  virtual void PutPixel(int x, int y, Colour c) = 0;
  // The caption, wrapped in the rectangle, lines centred, access key underlined.
  virtual void DrawText(const Rect& r, Colour c) = 0;
  virtual void CopySnapshot() = 0;
  virtual void InvertFocusRect(const Rect& r) = 0;
  virtual void RenderPicture(int x, int y, int w, int h, PictureKind p, const RenderOptions& o) = 0;
  // Lays the caption out again in bold or in the normal font, updating the look's rectangles.
  virtual void SetCaptionBold(bool bold, ButtonLook& look) = 0;
};

// The face fill and the recipe of the state (DrawButton once it has decided to paint).
void PaintFace(int state, ButtonLook& look, ButtonCanvas& canvas);

// Public for the picture-only paths and the tests.
void DrawCaption(int mode, ButtonLook& look, ButtonCanvas& canvas);
enum class PictureMode { Up, Down, Disabled };
void DrawPicture(PictureMode mode, ButtonLook& look, ButtonCanvas& canvas);

}  // namespace zor
