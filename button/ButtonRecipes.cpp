/*
 * Paints a button as a run of canvas calls chosen by button type, then by the enabled flag, then
 * by state. PaintFace fills the face colour, and the routine for the type lays background,
 * caption, frame and picture over it, so the order of calls decides what covers what. Shades are
 * shifts of the palette in the look. The look also carries the last caption mode from Caption to
 * Picture, which may have to repeat the caption; DrawCaption and DrawPicture run those two steps
 * alone and share that mode.
 */
#include "button/ButtonRecipes.h"

namespace zor {
namespace {

// Colours are 0x00BBGGRR, so this is a dark blue: red 0, green 60, blue 115.
constexpr Colour kRim = 0x733C00;
constexpr Colour kRimCorner = 0x7B4D10;

struct Painter {
  ButtonLook& look;
  ButtonCanvas& canvas;

  const Palette& pal() const { return look.palette; }
  Colour Shift(Colour c, int amount, bool proportional) const {
    return ShiftColor(c, amount, proportional, look.props.SoftBevel);
  }

  // Rows start at 1, so row 0 keeps the earlier face fill until the frame or rim covers it.
  void Gradient(Colour base, int span, bool proportional) {
    for (int i = 1; i <= look.H; ++i)
      canvas.DrawLine(0, i, look.W, i, Shift(base, GradientShift(span, look.H, i), proportional));
  }

  void Corners(Colour c) {
    const int W = look.W, H = look.H;
    canvas.PutPixel(1, 1, c);
    canvas.PutPixel(1, H - 2, c);
    canvas.PutPixel(W - 2, 1, c);
    canvas.PutPixel(W - 2, H - 2, c);
  }

  // Colour a goes on the top and left, b on the right and bottom. Light then dark looks raised,
  // and swapping the two looks sunken. The b lines come last and so take the corners they share
  // with a.
  void BevelRing(Colour a, Colour b) {
    const int W = look.W, H = look.H;
    canvas.DrawLine(0, 0, W - 1, 0, a);
    canvas.DrawLine(0, 0, 0, H - 1, a);
    canvas.DrawLine(W - 1, 0, W - 1, H, b);
    canvas.DrawLine(0, H - 1, W, H - 1, b);
  }

  void FocusFrame() {
    if (look.props.ShowFocusRect && look.HasFocus) canvas.InvertFocusRect(look.FocusRect);
  }

  // Effect 1 puts a dark copy down-right and a light one up-left, effect 2 swaps the two shades,
  // and 3 or more leaves just the dark copy as a drop shadow. The copies must be drawn before the
  // caption, which then covers their middle.
  void CaptionEffect(const Rect& r) {
    const int fx = look.props.SpecialEffect;
    if (fx <= 0) return;
    const Colour base = look.props.ButtonType == kShaded ? pal().TintColor : pal().FaceColor;
    canvas.DrawText(r.Moved(1, 1), Shift(base, fx == 2 ? 40 : -40, false));
    if (fx < 3) canvas.DrawText(r.Moved(-1, -1), Shift(base, fx == 2 ? -40 : 40, false));
  }

  void Caption(int mode) {
    // Stored for Picture, which may draw the caption again. An unknown mode is stored as well,
    // though it draws nothing.
    look.CaptionMode = mode;
    const Rect& c = look.CaptionRect;
    const Rect& p = look.PressedCaptionRect;
    switch (mode) {
      case 0: CaptionEffect(c); canvas.DrawText(c, pal().TextColor); break;
      case 1: CaptionEffect(c); canvas.DrawText(c, pal().TextOverColor); break;
      case 2: CaptionEffect(p); canvas.DrawText(p, pal().TextOverColor); break;
      // Etched text for disabled buttons: a light copy at the pressed position, then a dark one
      // over it at the normal position. Mode 5 reverses the shades for pressed buttons.
      case 3:
        canvas.DrawText(p, pal().HighlightColor);
        canvas.DrawText(c, pal().ShadowColor);
        break;
      case 4: canvas.DrawText(c, Shift(pal().TintColor, -104, true)); break;
      case 5:
        canvas.DrawText(p, Shift(pal().ShadowColor, -50, false));
        canvas.DrawText(c, pal().HighlightColor);
        break;
      default: break;
    }
  }

  RenderOptions Options(bool greyscale) const {
    RenderOptions o;
    if (look.props.UseMaskColor) o.transparent = pal().MaskRgb;
    o.greyscale = greyscale;
    return o;
  }

  void Render(int x, int y, PictureKind p, const RenderOptions& o) {
    canvas.RenderPicture(x, y, look.PictureWidth, look.PictureHeight, p, o);
  }

  // The offset follows the picture when it is pressed: with offset 1 the copies land at PictureX +
  // 2 and PictureX + 0, on both sides of a picture drawn at PictureX + 1.
  void PictureEffect(int offset, PictureKind p) {
    const int fx = look.props.SpecialEffect;
    if (fx <= 0) return;
    const Colour base = look.props.ButtonType == kRounded ? pal().TintColor : pal().FaceColor;
    RenderOptions o = Options(false);
    o.solid = Shift(base, fx == 2 ? 40 : -40, false);
    Render(look.PictureX + offset + 1, look.PictureY + offset + 1, p, o);
    if (fx < 3) {
      o.solid = Shift(base, fx == 2 ? -40 : 40, false);
      Render(look.PictureX + offset - 1, look.PictureY + offset - 1, p, o);
    }
  }

  void Picture(PictureMode mode) {
    // Leaving here also skips the repeated caption, which is not needed when no picture has
    // covered the first one.
    if (!look.HasPictureNormal) return;
    const int x = look.PictureX, y = look.PictureY;
    switch (mode) {
      case PictureMode::Up:
        if (!look.MouseIsOver) {
          PictureEffect(0, PictureKind::Normal);
          Render(x, y, PictureKind::Normal, Options(look.props.UseGreyscale));
        } else {
          // Without a separate hover picture the normal one is used, but in full colour even when
          // UseGreyscale is set.
          const PictureKind p = look.HasPictureOver ? PictureKind::Over : PictureKind::Normal;
          PictureEffect(0, p);
          Render(x, y, p, Options(false));
        }
        break;
      case PictureMode::Down:
        if (look.HasPictureOver) {
          Render(x + 1, y + 1, PictureKind::Over, Options(false));
        } else {
          PictureEffect(1, PictureKind::Normal);
          Render(x + 1, y + 1, PictureKind::Normal, Options(false));
        }
        break;
      case PictureMode::Disabled:
        if (look.props.ButtonType == kRounded) {
          Render(x + 1, y + 1, PictureKind::Normal, Options(true));
        } else {
          // Engraved look: the light copy one pixel down-right goes first, so that the dark copy
          // partly covers it and leaves a light edge.
          RenderOptions o = Options(false);
          o.darkOnly = true;
          o.solid = pal().HighlightColor;
          Render(x + 1, y + 1, PictureKind::Normal, o);
          o.solid = pal().ShadowColor;
          Render(x, y, PictureKind::Normal, o);
        }
        break;
    }
    // The picture has just been painted over the caption, so the caption is drawn again on top, in
    // the mode that Caption stored last.
    if (look.props.PicturePosition == kPictureBehind) Caption(look.CaptionMode);
  }

  // Runs after the caption in Shaded, so text reaching into the border is covered. For H = 30 the
  // left strip fills rows 4 to 27, starting below the top strip and stopping just inside the inner
  // outline on row 28.
  void ShadedFrame() {
    const int W = look.W, H = look.H;
    canvas.DrawBox(0, 0, W, H, Shift(pal().ShadowColor, -50, false), true);
    canvas.DrawBox(1, 1, W - 2, H - 2, Shift(pal().FaceColor, -9, false), true);
    canvas.DrawBox(2, 2, W - 4, 2, pal().HighlightColor, false);
    canvas.DrawBox(2, 4, 2, H - 6, pal().HighlightColor, false);
  }

  void Shaded(int state) {
    const int W = look.W, H = look.H;
    // Disabled wins over state. An enabled button in a state other than up or down keeps the plain
    // face fill.
    if (!look.props.Enabled) {
      Gradient(pal().HighlightColor, 58, false);
      ShadedFrame();
      Caption(3);
      Picture(PictureMode::Disabled);
    } else if (state == kStateUp) {
      if (look.MouseIsOver) {
        canvas.DrawBox(0, 0, W, H, pal().LightColor, false);
      } else {
        Gradient(pal().HighlightColor, 58, false);
      }
      if (look.IsDefault) {
        canvas.SetCaptionBold(true, look);
        Caption(look.MouseIsOver ? 1 : 0);
        canvas.SetCaptionBold(false, look);
      } else {
        Caption(look.MouseIsOver ? 1 : 0);
      }
      ShadedFrame();
      FocusFrame();
      Picture(PictureMode::Up);
    } else if (state == kStateDown) {
      canvas.DrawBox(1, 1, W, H, Shift(pal().FaceColor, -9, false), false);
      canvas.DrawBox(0, 0, W, H, Shift(pal().ShadowColor, -48, false), true);
      canvas.DrawLine(2, H - 2, W - 2, H - 2, pal().HighlightColor);
      canvas.DrawLine(W - 2, 2, W - 2, H - 1, pal().HighlightColor);
      Caption(5);
      FocusFrame();
      Picture(PictureMode::Down);
    }
  }

  void Transparent(int state) {
    if (!look.props.Enabled) {
      // The snapshot goes down first in all three branches, over the face fill from PaintFace, so
      // that caption, ring and picture lie on top of it.
      canvas.CopySnapshot();
      Caption(3);
      Picture(PictureMode::Disabled);
    } else if (state == kStateUp) {
      canvas.CopySnapshot();
      Caption(look.MouseIsOver ? 1 : 0);
      // At rest there is no ring; it appears under the mouse, and the pressed branch draws it with
      // the shades swapped.
      if (look.MouseIsOver) BevelRing(pal().HighlightColor, pal().ShadowColor);
      FocusFrame();
      Picture(PictureMode::Up);
    } else if (state == kStateDown) {
      canvas.CopySnapshot();
      BevelRing(pal().ShadowColor, pal().HighlightColor);
      Caption(5);
      FocusFrame();
      Picture(PictureMode::Down);
    }
  }

  void Rim() {
    canvas.DrawBox(0, 0, look.W, look.H, kRim, true);
    Corners(kRimCorner);
  }

  void InnerRim(const Colour (&c)[6]) {
    const int W = look.W, H = look.H;
    // The box must come first, because the c[3] line on row 2 replaces its top edge. For H = 30
    // the box covers rows 2 to 27, with c[2] above it on row 1 and c[1] below it on row 28.
    canvas.DrawBox(1, 2, W - 2, H - 4, c[0], true);
    canvas.DrawLine(2, H - 2, W - 2, H - 2, c[1]);
    canvas.DrawLine(2, 1, W - 2, 1, c[2]);
    canvas.DrawLine(1, 2, W - 1, 2, c[3]);
    canvas.DrawLine(2, 3, 2, H - 3, c[4]);
    canvas.DrawLine(W - 3, 3, W - 3, H - 3, c[5]);
  }

  void Rounded(int state) {
    const int W = look.W, H = look.H;
    const Colour tint = pal().TintColor;
    if (!look.props.Enabled) {
      canvas.DrawBox(0, 0, W, H, Shift(tint, -24, true), false);
      Caption(4);
      canvas.DrawBox(0, 0, W, H, Shift(tint, -84, true), true);
      Corners(Shift(tint, -72, true));
      Picture(PictureMode::Disabled);
    } else if (state == kStateUp) {
      Gradient(tint, 25, true);
      Caption(look.MouseIsOver ? 1 : 0);
      Rim();
      if (look.MouseIsOver) {
        // Hover takes precedence over focus. This set is orange (0x31B2FF is red 255, green 178,
        // blue 49), and the focus set below is light blue. That blue rim marks focus here, as this
        // type does not call FocusFrame.
        InnerRim({0x31B2FF, 0x0096E7, 0xCEF3FF, 0x8CDBFF, 0x6BCBFF, 0x6BCBFF});
      } else if ((look.HasFocus || look.IsDefault) && look.props.ShowFocusRect) {
        InnerRim({0xE7AE8C, 0xEF826B, 0xFFE7CE, 0xF7D7BD, 0xF0D1B5, 0xF0D1B5});
      } else {
        // Shifts are proportional, as for the tint itself. Without SoftBevel, a tint of 240 in
        // each channel at -48 gives red and green 192 but blue 180.
        auto t = [&](int s) { return Shift(tint, s, true); };
        canvas.DrawLine(2, H - 2, W - 2, H - 2, t(-48));
        canvas.DrawLine(1, H - 3, W - 2, H - 3, t(-32));
        canvas.DrawLine(W - 2, 2, W - 2, H - 2, t(-36));
        canvas.DrawLine(W - 3, 3, W - 3, H - 3, t(-24));
        canvas.DrawLine(2, 1, W - 2, 1, t(16));
        canvas.DrawLine(1, 2, W - 2, 2, t(10));
        canvas.DrawLine(1, 2, 1, H - 2, t(-5));
        canvas.DrawLine(2, 3, 2, H - 3, t(-10));
      }
      Picture(PictureMode::Up);
    } else if (state == kStateDown) {
      const Colour c0 = Shift(tint, -32, true);
      // Runs from the bottom row up, so the shading is upside down compared with Gradient, on a
      // darker base. Here i = H reaches row 0.
      for (int i = 1; i <= H; ++i) canvas.DrawLine(0, H - i, W, H - i, Shift(c0, GradientShift(25, H, i), true));
      Caption(2);
      Rim();
      auto c = [&](int s) { return Shift(c0, s, true); };
      canvas.DrawLine(2, H - 2, W - 2, H - 2, c(16));
      canvas.DrawLine(1, H - 3, W - 2, H - 3, c(10));
      canvas.DrawLine(W - 2, 2, W - 2, H - 2, c(5));
      canvas.DrawLine(W - 3, 3, W - 3, H - 3, tint);
      canvas.DrawLine(2, 1, W - 2, 1, c(-32));
      canvas.DrawLine(1, 2, W - 2, 2, c(-24));
      canvas.DrawLine(1, 2, 1, H - 2, c(-32));
      canvas.DrawLine(2, 2, 2, H - 2, c(-22));
      Picture(PictureMode::Down);
    }
  }

  // Other button types get the face fill and a picture, with no frame or focus mark. A caption
  // appears only if Picture repeats it.
  void Plain(int state) {
    if (!look.props.Enabled) Picture(PictureMode::Disabled);
    else if (state == kStateUp) Picture(PictureMode::Up);
    else if (state == kStateDown) Picture(PictureMode::Down);
  }
};

}  // namespace

void PaintFace(int state, ButtonLook& look, ButtonCanvas& canvas) {
  Painter p{look, canvas};
  canvas.DrawBox(0, 0, look.W, look.H, look.palette.FaceColor, false);
  switch (look.props.ButtonType) {
    case kShaded: p.Shaded(state); break;
    case kTransparent: p.Transparent(state); break;
    case kRounded: p.Rounded(state); break;
    default: p.Plain(state); break;
  }
}

// Also changes look.CaptionMode, so a later DrawPicture that repeats the caption uses this mode.
void DrawCaption(int mode, ButtonLook& look, ButtonCanvas& canvas) { Painter{look, canvas}.Caption(mode); }

void DrawPicture(PictureMode mode, ButtonLook& look, ButtonCanvas& canvas) {
  Painter{look, canvas}.Picture(mode);
}

}  // namespace zor
