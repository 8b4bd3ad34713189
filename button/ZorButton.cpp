/*
 * Holds the button's properties and turns pointer events into its signals and looks. Setters store
 * a value, update what depends on it (palette, caption layout, cursor) and ask DrawButton for a
 * redraw. Mouse events are converted to the event numbers and passed to PressHandling,
 * PointerMoved and ClickHandling. Between events, mouseIsOver_ and overTimerOn_ track hovering,
 * pressedHere_ and doubleClickPress_ the current press, and lastButton_ whether a release may
 * count as a click.
 */
#include "button/ZorButton.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <cmath>

#include "button/KeyCodes.h"
#include "common/Pictures.h"

namespace {

// Numbers without a case get the arrow. ApplyPointer handles 0 and 99 itself, so they do not reach
// this switch.
Qt::CursorShape ShapeFor(std::int16_t pointer) {
  switch (pointer) {
    case 2: return Qt::CrossCursor;
    case 3: return Qt::IBeamCursor;
    case 5: case 15: return Qt::SizeAllCursor;
    case 6: return Qt::SizeBDiagCursor;
    case 7: return Qt::SizeVerCursor;
    case 8: return Qt::SizeFDiagCursor;
    case 9: return Qt::SizeHorCursor;
    case 10: return Qt::UpArrowCursor;
    case 11: return Qt::WaitCursor;
    case 12: return Qt::ForbiddenCursor;
    case 13: return Qt::BusyCursor;
    case 14: return Qt::WhatsThisCursor;
    default: return Qt::ArrowCursor;
  }
}

}  // namespace

ZorButton::ZorButton(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt reports moves only while a button is held, and MouseMove would stay
  // silent while the pointer wanders over the button.
  setMouseTracking(true);
  // Promises Qt that painting covers the whole widget, so Qt does not clear the background first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  InitNew();
}

ZorButton::~ZorButton() { canDraw_ = false; }

void ZorButton::InitNew() {
  props_ = zor::ButtonProperties{};
  props_.Caption = objectName();
  props_.Font = font();
  // Must run before the next two lines, which take their default colours from the palette.
  SetColors();
  props_.BackColor = props_.BackOver = look_.palette.FaceColor;
  props_.ForeColor = props_.ForeOver = look_.palette.TextColor;
  LayoutCaption();
}

// ---- properties ------------------------------------------------------------------------

void ZorButton::SetBackColor(Colour c) { SetPaletteInput(props_.BackColor, c); }

void ZorButton::SetBackOver(Colour c) { SetPaletteInput(props_.BackOver, c); }

void ZorButton::SetForeColor(Colour c) { SetPaletteInput(props_.ForeColor, c); }

void ZorButton::SetForeOver(Colour c) { SetPaletteInput(props_.ForeOver, c); }

void ZorButton::SetMaskColor(Colour c) { SetPaletteInput(props_.MaskColor, c); }

void ZorButton::SetSoftBevel(bool v) { SetPaletteInput(props_.SoftBevel, v); }

void ZorButton::SetColorScheme(std::int32_t scheme) {
  props_.ColorScheme = scheme;
  SetColors();
  DrawButton(zor::kStateUp, true);
}

void ZorButton::SetButtonType(std::int32_t type) {
  props_.ButtonType = type;
  if (type == zor::kTransparent && canDraw_) CaptureBackground();
  ResizeHandling();
}

void ZorButton::SetCaption(const QString& caption) {
  props_.Caption = caption;
  // Reads props_.Caption, so the new text has to be stored before this call.
  SetAccessKey();
  LayoutCaption();
  DrawButton(zor::kStateUp, true);
}

void ZorButton::SetEnabled(bool enabled) {
  props_.Enabled = enabled;
  DrawButton(zor::kStateUp, true);
  setEnabled(enabled);
}

void ZorButton::SetFont(const QFont& f) {
  setFont(f);
  LayoutCaption();
  DrawButton(zor::kStateUp, true);
}

// Like the other setters for a single font attribute, this copies the current font, changes one
// thing and goes through SetFont, so the caption is laid out and drawn again in one place.
void ZorButton::SetFontBold(bool v) {
  QFont f = font();
  f.setBold(v);
  SetFont(f);
}

void ZorButton::SetFontItalic(bool v) {
  QFont f = font();
  f.setItalic(v);
  SetFont(f);
}

void ZorButton::SetFontUnderline(bool v) {
  QFont f = font();
  f.setUnderline(v);
  SetFont(f);
}

// Halves round to even, so 8.5 points reads as 8 and 9.5 as 10. A font sized in pixels has no
// point size and gives -1.
std::int16_t ZorButton::FontSize() const { return static_cast<std::int16_t>(std::nearbyint(font().pointSizeF())); }

void ZorButton::SetFontSize(std::int16_t size) {
  QFont f = font();
  // Zero or a negative size keeps the current size; the caption is still laid out and drawn again.
  if (size > 0) f.setPointSize(size);
  SetFont(f);
}

void ZorButton::SetFontName(const QString& name) {
  QFont f = font();
  f.setFamily(name);
  SetFont(f);
}

void ZorButton::SetShowFocusRect(bool v) {
  props_.ShowFocusRect = v;
  DrawButton(lastState_, true);
}

void ZorButton::SetSpecialEffect(std::int32_t effect) {
  props_.SpecialEffect = effect;
  DrawButton(lastState_, true);
}

void ZorButton::SetCheckBoxBehaviour(bool v) {
  props_.CheckBoxBehaviour = v;
  DrawButton(lastState_, true);
}

void ZorButton::SetValue(bool v) {
  props_.Value = v;
  // The value is stored in either case but redrawn only for a toggling button. Setting it from
  // code emits no Click.
  if (props_.CheckBoxBehaviour) DrawButton(zor::kStateUp, true);
}

void ZorButton::SetMousePointer(std::int16_t pointer) {
  props_.MousePointer = pointer;
  ApplyPointer();
}

void ZorButton::SetMouseIcon(const ButtonPicture& icon) {
  const ButtonPicture previous = mouseIcon_;
  mouseIcon_ = icon;
  // An icon that holds an image but cannot become a pixmap is refused and the previous one put
  // back. A null icon is accepted and clears the current one. The source stored below belongs to
  // whichever icon was kept.
  if (!icon.IsNull() && QPixmap::fromImage(icon.Image()).isNull()) mouseIcon_ = previous;
  props_.MouseIcon = mouseIcon_.Source();
  ApplyPointer();
}

void ZorButton::ApplyPointer() {
  if (props_.MousePointer == 99) {
    if (mouseIcon_.IsNull()) {
      unsetCursor();
      return;
    }
    const bool dense = UsesDoubled(Scale());
    QPixmap pixmap = QPixmap::fromImage(mouseIcon_.ImageFor(dense ? 2.0 : 1.0));
    if (pixmap.isNull()) return;
    // Keeps the cursor the same size on screen whichever image was picked: a 64 pixel wide image
    // for a 32 wide icon gives a ratio of 2, so it shows 32 wide. The cast avoids an integer
    // division.
    pixmap.setDevicePixelRatio(static_cast<qreal>(pixmap.width()) / mouseIcon_.Image().width());
    // The hot spot is the icon's top left corner.
    setCursor(QCursor(pixmap, 0, 0));
  } else if (props_.MousePointer == 0) {
    unsetCursor();
  } else {
    setCursor(ShapeFor(props_.MousePointer));
  }
}

void ZorButton::SetPictureNormal(const ButtonPicture& p) {
  pictureNormal_ = p;
  props_.PictureNormal = p.Source();
  MeasurePicture();
  LayoutCaption();
  DrawButton(lastState_, true);
}

void ZorButton::SetPictureOver(const ButtonPicture& p) {
  pictureOver_ = p;
  props_.PictureOver = p.Source();
  if (mouseIsOver_) DrawButton(lastState_, true);
}

void ZorButton::SetPicturePosition(std::int32_t position) {
  props_.PicturePosition = position;
  LayoutCaption();
  DrawButton(lastState_, true);
}

void ZorButton::SetUseMaskColor(bool v) {
  props_.UseMaskColor = v;
  if (!pictureNormal_.IsNull()) DrawButton(lastState_, true);
}

void ZorButton::SetUseGreyscale(bool v) {
  props_.UseGreyscale = v;
  if (!pictureNormal_.IsNull()) DrawButton(lastState_, true);
}

void ZorButton::Refresh() {
  if (props_.ButtonType == zor::kTransparent) CaptureBackground();
  SetColors();
  LayoutCaption();
  // Refresh also turns drawing back on, and does so before the forced redraw that needs it.
  canDraw_ = true;
  DrawButton(lastState_, true);
}

void ZorButton::SetPixelRatio(qreal ratio) {
  pixelRatio_ = ratio;
  if (props_.ButtonType == zor::kTransparent) CaptureBackground();
  DrawButton(lastState_, true);
  // The cursor image is chosen by Scale(), so a new ratio means choosing it again.
  ApplyPointer();
}

qreal ZorButton::Scale() const { return pixelRatio_ > 0 ? pixelRatio_ : devicePixelRatioF(); }

// ---- interaction -----------------------------------------------------------------------

void ZorButton::ClickHandling() {
  if (lastButton_ != 1 || !props_.Enabled) return;
  // The value flips before the redraw and before Click, so the new value is already in place when
  // a slot asks for it.
  if (props_.CheckBoxBehaviour) props_.Value = !props_.Value;
  DrawButton(zor::kStateUp, true);
  // Paints at once instead of waiting for the event loop, so the released look is on screen even
  // if a slot of Click runs for a long time.
  repaint();
  emit Click();
}

// MouseDown goes out before the look changes. The button number is remembered for ClickHandling,
// which accepts only 1. The right button (2) leaves the look alone, here and on release.
void ZorButton::PressHandling(qint16 button, qint16 shift, float x, float y) {
  emit MouseDown(button, shift, x, y);
  lastButton_ = static_cast<std::uint8_t>(button & 0xFF);
  if (button != 2) DrawButton(zor::kStateDown, false);
}

void ZorButton::mousePressEvent(QMouseEvent* e) {
  doubleClickPress_ = false;
  pressedHere_ = true;
  const QPointF p = e->position();
  PressHandling(zor::MouseButtonsFor(e->button()), zor::ShiftStateFor(e->modifiers()), static_cast<float>(p.x()),
                static_cast<float>(p.y()));
}

void ZorButton::mouseDoubleClickEvent(QMouseEvent*) {
  // Qt sends this event in place of the second press, and lastButton_ still holds the first. After
  // a right press it is 2, so no second MouseDown follows.
  if (lastButton_ != 1) return;
  // The second press of a double click shows the down look but makes no second click.
  doubleClickPress_ = true;
  pressedHere_ = true;
  // The event's own details are not used: MouseDown reports button 1, no shift and position 0, 0.
  PressHandling(1, 0, 0.0F, 0.0F);
}

void ZorButton::mouseReleaseEvent(QMouseEvent* e) {
  const qint16 button = zor::MouseButtonsFor(e->button());
  const QPointF p = e->position();
  emit MouseUp(button, zor::ShiftStateFor(e->modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y()));
  if (button != 2) DrawButton(zor::kStateUp, false);
  const bool wasDoubleClick = doubleClickPress_;
  doubleClickPress_ = false;
  if (e->buttons() == Qt::NoButton) pressedHere_ = false;
  // In a release event, buttons() no longer includes the button just let go. A click therefore
  // needs every button up, the pointer still on the button, and a press that was not the second of
  // a double click.
  if (!wasDoubleClick && e->buttons() == Qt::NoButton && IsMouseOver(p, e->globalPosition())) ClickHandling();
}

void ZorButton::mouseMoveEvent(QMouseEvent* e) {
  if (e->position() == lastMovePos_) return;
  lastMovePos_ = e->position();
  PointerMoved(zor::MouseButtonsFor(e->buttons()), zor::ShiftStateFor(e->modifiers()), e->position(),
               e->globalPosition());
}

void ZorButton::enterEvent(QEnterEvent* e) {
  // Entering is the first pointer move over the button; the move Qt sends next at the same
  // place is the same move.
  lastMovePos_ = e->position();
  // A button held from a press elsewhere (in a window that closed at that press, say) is no
  // drag of this one: the pointer has simply come over it.
  PointerMoved(pressedHere_ ? zor::MouseButtonsFor(QGuiApplication::mouseButtons()) : qint16{0},
               zor::ShiftStateFor(QGuiApplication::keyboardModifiers()), e->position(), e->globalPosition());
}

void ZorButton::leaveEvent(QEvent*) {
  // A position no real move has, so the first move after leaving is not dropped as a repeat.
  lastMovePos_ = QPointF(-1e9, -1e9);
  if (overTimerOn_) LeaveCheck(false);
}

void ZorButton::PointerMoved(qint16 button, qint16 shift, QPointF local, QPointF global) {
  emit MouseMove(button, shift, static_cast<float>(local.x()), static_cast<float>(local.y()));
  // The number is a sum of held buttons, so 2 (right) or 3 (left and right) ends here, with
  // MouseMove as the only effect.
  if (button != 0 && button != 1) return;
  if (!IsMouseOver(local, global)) {
    DrawButton(zor::kStateUp, false);
    // A drag off the button: the pointer has left, as the next leave check would find.
    if (overTimerOn_) LeaveCheck(false);
    return;
  }
  if (!overTimerOn_) emit MouseIn();
  // First move over the button with nothing held: MouseIn, then the hover look, then MouseOver.
  // Later moves find mouseIsOver_ set and only emit MouseMove.
  if (button == 0 && !mouseIsOver_) {
    overTimerOn_ = true;
    mouseIsOver_ = true;
    DrawButton(zor::kStateUp, true);
    emit MouseOver();
    return;
  }
  if (button == 1) {
    mouseIsOver_ = true;
    DrawButton(zor::kStateDown, false);
    // Over is set just for the drawing of a left drag. Clearing it makes the first move after the
    // release take the hover branch again, which restores the hover look and emits MouseOver once
    // more.
    mouseIsOver_ = false;
  }
}

void ZorButton::LeaveCheck(bool pointerOver) {
  if (pointerOver) return;
  // Both flags are cleared before the redraw and MouseOut, so a slot asking MouseIsOver() gets
  // false.
  overTimerOn_ = false;
  mouseIsOver_ = false;
  DrawButton(zor::kStateUp, true);
  emit MouseOut();
}

bool ZorButton::IsMouseOver(QPointF local, QPointF global) const {
  if (!rect().contains(local.toPoint())) return false;
  // An empty mask means the widget has no mask, so the rectangle alone decides.
  if (!mask().isEmpty() && !mask().contains(local.toPoint())) return false;
  const QWidget* under = QApplication::widgetAt(global.toPoint());
  // Another widget lying on top means the pointer is not over this button. A null result, where Qt
  // finds none of the application's widgets at that point, counts as over.
  return under == nullptr || under == this;
}
