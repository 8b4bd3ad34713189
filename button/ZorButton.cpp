#include "button/ZorButton.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <cmath>

#include "button/AccessLetters.h"
#include "button/ImageCanvas.h"
#include "button/IniSettingsBag.h"
#include "button/KeyCodes.h"
#include "button/SystemColours.h"
#include "common/Pictures.h"

namespace {

const QPaintDevice* MetricsDevice() {
  // Captions are measured on the same kind of device they are drawn on.
  static const QImage device(1, 1, QImage::Format_RGB32);
  return &device;
}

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
  setMouseTracking(true);
  setAttribute(Qt::WA_OpaquePaintEvent);
  InitNew();
}

ZorButton::~ZorButton() { canDraw_ = false; }

void ZorButton::InitNew() {
  props_ = zor::ButtonProperties{};
  props_.Caption = objectName();
  props_.Font = font();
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

std::int16_t ZorButton::FontSize() const { return static_cast<std::int16_t>(std::nearbyint(font().pointSizeF())); }

void ZorButton::SetFontSize(std::int16_t size) {
  QFont f = font();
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
  if (props_.CheckBoxBehaviour) DrawButton(zor::kStateUp, true);
}

void ZorButton::SetMousePointer(std::int16_t pointer) {
  props_.MousePointer = pointer;
  ApplyPointer();
}

void ZorButton::SetMouseIcon(const ButtonPicture& icon) {
  const ButtonPicture previous = mouseIcon_;
  mouseIcon_ = icon;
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
    pixmap.setDevicePixelRatio(static_cast<qreal>(pixmap.width()) / mouseIcon_.Image().width());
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
  canDraw_ = true;
  DrawButton(lastState_, true);
}

void ZorButton::SetPixelRatio(qreal ratio) {
  pixelRatio_ = ratio;
  if (props_.ButtonType == zor::kTransparent) CaptureBackground();
  DrawButton(lastState_, true);
  ApplyPointer();
}

qreal ZorButton::Scale() const { return pixelRatio_ > 0 ? pixelRatio_ : devicePixelRatioF(); }

// ---- persistence -----------------------------------------------------------------------

zor::ButtonProperties ZorButton::Properties() const { return props_; }

void ZorButton::WriteProperties(zor::SettingsBag& bag) const { zor::WriteButtonProperties(Properties(), bag); }

void ZorButton::ReadProperties(const zor::SettingsBag& bag) {
  const zor::ButtonProperties p = zor::ReadButtonProperties(bag, font());
  const bool couldDraw = canDraw_;
  canDraw_ = false;  // the values are stored without the setters' repaints
  props_ = p;
  setFont(p.Font);
  mouseIcon_ = ButtonPicture::Load(p.MouseIcon);
  pictureNormal_ = ButtonPicture::Load(p.PictureNormal);
  pictureOver_ = ButtonPicture::Load(p.PictureOver);
  setEnabled(props_.Enabled);
  MeasurePicture();
  LayoutCaption();
  SetAccessKey();
  ApplyPointer();
  canDraw_ = couldDraw;
  // Loading may happen after the button is on screen; show the loaded look then.
  SetColors();
  if (props_.ButtonType == zor::kTransparent && isVisible()) CaptureBackground();
  ResizeHandling();
}

bool ZorButton::LoadLayout(const QString& window, const QString& button) {
  QSettings layout(QStringLiteral(":/layouts/") + window + QStringLiteral(".ini"), QSettings::IniFormat);
  if (!layout.childGroups().contains(button)) return false;
  layout.beginGroup(button);
  zor::IniSettingsBag bag(layout);
  ReadProperties(bag);
  if (layout.contains("DEFAULT")) SetDefault(layout.value("DEFAULT").toBool());
  if (layout.contains("CANCEL")) SetCancel(layout.value("CANCEL").toBool());
  return true;
}

// ---- default and cancel ----------------------------------------------------------------

namespace {

// A key of the button's window that presses the button.
QShortcut* WindowKey(ZorButton* owner, const QKeySequence& key) {
  auto* shortcut = new QShortcut(key, owner, nullptr, nullptr, Qt::WindowShortcut);
  QObject::connect(shortcut, &QShortcut::activated, owner, &ZorButton::PressFromKeyboard);
  return shortcut;
}

}  // namespace

void ZorButton::SetDefault(bool isDefault) {
  for (QShortcut* key : defaultKeys_) delete key;
  defaultKeys_.clear();
  if (isDefault) {
    for (ZorButton* other : window()->findChildren<ZorButton*>())
      if (other != this && other->IsDefault()) other->SetDefault(false);
    defaultKeys_ = {WindowKey(this, QKeyCombination(Qt::Key_Return)),
                    WindowKey(this, QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter)),
                    WindowKey(this, QKeyCombination(Qt::Key_Enter))};
  }
  DrawButton(lastState_, true);
}

void ZorButton::SetCancel(bool isCancel) {
  delete cancel_;
  cancel_ = nullptr;
  if (!isCancel) return;
  for (ZorButton* other : window()->findChildren<ZorButton*>())
    if (other != this && other->IsCancel()) other->SetCancel(false);
  cancel_ = WindowKey(this, QKeyCombination(Qt::Key_Escape));
}

void ZorButton::PressFromKeyboard() {
  if (!isEnabled() || !isVisible()) return;
  lastButton_ = 1;
  ClickHandling();
}

void ZorButton::SetAccessKey() {
  delete access_;
  access_ = nullptr;
  accessKey_ = zor::AccessKeyFor(props_.Caption.toStdU32String());
  if (accessKey_ == 0) return;
  const QString letter = QString::fromUcs4(&accessKey_, 1).toUpper();
  access_ = WindowKey(this, QKeySequence(QStringLiteral("Alt+") + letter));
  AccessLetters::Watch(window());
}

// ---- geometry and painting -------------------------------------------------------------

zor::Palette ZorButton::PaletteFor(Colour back) const {
  zor::PaletteSource s;
  s.ColorScheme = props_.ColorScheme;
  s.ButtonType = props_.ButtonType;
  s.SoftBevel = props_.SoftBevel;
  s.BackColor = back;
  s.ForeColor = props_.ForeColor;
  s.ForeOver = props_.ForeOver;
  s.MaskColor = props_.MaskColor;
  if (props_.ColorScheme == zor::kParentColors) {
    const QWidget* host = parentWidget() ? parentWidget() : this;
    s.ParentBack = zor::FromQColor(host->palette().color(host->backgroundRole()));
    s.ParentText = zor::FromQColor(host->palette().color(host->foregroundRole()));
  }
  return zor::SetColors(s, zor::SystemColour);
}

void ZorButton::SetColors() { look_.palette = PaletteFor(props_.BackColor); }

void ZorButton::MeasurePicture() {
  if (pictureNormal_.IsNull()) {
    look_.PictureWidth = look_.PictureHeight = 0;
    return;
  }
  // The natural size is kept in hundredths of a millimetre, at 96 pixels per inch.
  auto pixels = [](int devicePixels) {
    const double himetric = std::nearbyint(devicePixels * 2540.0 / 96.0);
    return static_cast<int>(std::nearbyint(himetric * 96.0 / 2540.0));
  };
  look_.PictureWidth = pixels(pictureNormal_.Image().width());
  look_.PictureHeight = pixels(pictureNormal_.Image().height());
}

zor::Rect ZorButton::Measure(const zor::Rect& within) const {
  QFont f = font();
  if (boldCaption_) f.setBold(true);
  const QFontMetrics metrics(f, MetricsDevice());
  const QRect box(within.left, within.top, std::max(0, within.Width()), std::max(0, within.Height()));
  const QRect r = metrics.boundingRect(box, zor::ImageCanvas::TextFlags(false), props_.Caption);
  return {within.left, within.top, within.left + r.width(), within.top + r.height()};
}

void ZorButton::LayoutCaption() {
  if (!settled_) {
    layoutPending_ = true;
    return;
  }
  LayoutCaptionNow();
}

void ZorButton::LayoutCaptionNow() {
  layoutPending_ = false;
  const int W = look_.W, H = look_.H, pw = look_.PictureWidth, ph = look_.PictureHeight;
  const auto g = zor::LayoutCaptionRects(props_.PicturePosition, W, H, pw, ph, look_.PressedCaptionRect,
                                         [this](const zor::Rect& r) { return Measure(r); });
  look_.CaptionRect = g.CaptionRect;
  look_.PressedCaptionRect = g.PressedCaptionRect;
  if (pictureNormal_.IsNull() && pictureOver_.IsNull()) return;
  const auto place = zor::PlacePicture(props_.PicturePosition, W, H, pw, ph, look_.CaptionRect,
                                       zor::BlankForPicture(props_.Caption.toStdU32String()), {look_.PictureX, look_.PictureY});
  look_.PictureX = place.x;
  look_.PictureY = place.y;
}

void ZorButton::ResizeHandling() {
  if (capturing_) return;
  look_.W = width();
  look_.H = height();
  look_.FocusRect = zor::FocusRectFor(props_.ButtonType, look_.W, look_.H);
  LayoutCaption();
  BuildWindowRegion();
  if (look_.H != 0) DrawButton(zor::kStateUp, true);
}

void ZorButton::BuildWindowRegion() {
  const auto cuts = zor::CutPixels(props_.ButtonType, look_.W, look_.H);
  if (cuts.empty() || look_.W < 2 || look_.H < 2) {
    clearMask();
    return;
  }
  QRegion region(0, 0, look_.W, look_.H);
  for (const auto& [x, y] : cuts) region -= QRegion(x, y, 1, 1);
  setMask(region);
}

void ZorButton::CaptureBackground() {
  QWidget* parent = parentWidget();
  if (!parent || look_.W <= 0 || look_.H <= 0) return;
  capturing_ = true;
  const qreal s = Scale();
  snapshot_ = QImage(QSize(look_.W, look_.H) * s, QImage::Format_RGB32);
  snapshot_.setDevicePixelRatio(s);
  snapshot_.fill(parent->palette().color(parent->backgroundRole()));
  {
    // The parent's own pixels under the button, then the siblings that lie below it.
    QPainter p(&snapshot_);
    const QRect area(pos(), QSize(look_.W, look_.H));
    parent->render(&p, QPoint(0, 0), QRegion(area), QWidget::DrawWindowBackground);
    for (QObject* child : parent->children()) {
      if (child == this) break;
      auto* sibling = qobject_cast<QWidget*>(child);
      if (!sibling || sibling->isWindow() || !sibling->isVisible() || !sibling->geometry().intersects(area)) continue;
      sibling->render(&p, sibling->pos() - pos(), QRegion(),
                      QWidget::DrawWindowBackground | QWidget::DrawChildren);
    }
  }
  capturing_ = false;
}

void ZorButton::SyncLook() {
  look_.props = props_;
  look_.props.Enabled = props_.Enabled && isEnabled();
  look_.MouseIsOver = mouseIsOver_;
  look_.IsDefault = IsDefault();
  look_.HasPictureNormal = !pictureNormal_.IsNull();
  look_.HasPictureOver = !pictureOver_.IsNull();
}

void ZorButton::DrawButton(int state, bool force) {
  if (props_.CheckBoxBehaviour && props_.Value) state = zor::kStateDown;
  if (!force && props_.Caption == lastCaption_ && state == lastState_) return;
  if (look_.H == 0 || look_.W == 0 || !canDraw_) return;
  lastState_ = state;
  lastCaption_ = props_.Caption;
  if (!settled_) {
    facePending_ = true;
    update();
    return;
  }
  facePending_ = false;

  const qreal s = Scale();
  const QSize device = (QSizeF(look_.W, look_.H) * s).toSize();
  if (face_.size() != device || face_.devicePixelRatio() != s) {
    face_ = QImage(device, QImage::Format_RGB32);
    face_.setDevicePixelRatio(s);
  }
  SyncLook();
  // The hover colours are for this drawing only; the stored palette stays the normal one.
  const bool overColours = mouseIsOver_ && props_.ColorScheme == zor::kCustom;
  zor::ButtonLook look = look_;
  if (overColours) look.palette = PaletteFor(props_.BackOver);
  zor::ImageCanvas::Sources sources;
  sources.snapshot = &snapshot_;
  sources.pictureNormal = &pictureNormal_;
  sources.pictureOver = &pictureOver_;
  sources.storedMaskColor = props_.MaskColor;
  sources.font = font();
  sources.caption = props_.Caption;
  sources.relayout = [this](bool bold, zor::ButtonLook& drawn) {
    boldCaption_ = bold;
    LayoutCaption();
    drawn.CaptionRect = look_.CaptionRect;
    drawn.PressedCaptionRect = look_.PressedCaptionRect;
  };
  {
    zor::ImageCanvas canvas(face_, sources);
    const bool couldDraw = canDraw_;
    canDraw_ = false;
    zor::PaintFace(state, look, canvas);
    canDraw_ = couldDraw;
  }
  look_.CaptionMode = look.CaptionMode;
  update();
}

void ZorButton::Settle() {
  if (settled_) return;
  settled_ = true;
  if (layoutPending_) LayoutCaptionNow();
  if (facePending_) DrawButton(lastState_, true);
}

const ZorButton& ZorButton::Settled() const {
  const_cast<ZorButton*>(this)->Settle();
  return *this;
}

void ZorButton::paintEvent(QPaintEvent*) {
  Settle();
  if (!face_.isNull() && face_.devicePixelRatio() != Scale()) {
    // Moved to a screen of another density: a see-through button needs a new snapshot,
    // taken outside this paint.
    if (props_.ButtonType == zor::kTransparent && !snapshotPending_) {
      snapshotPending_ = true;
      QTimer::singleShot(0, this, [this] {
        snapshotPending_ = false;
        Refresh();
      });
    }
    DrawButton(lastState_, true);
  }
  QPainter p(this);
  if (face_.isNull()) return;
  p.drawImage(QPointF(0, 0), face_);
}

void ZorButton::resizeEvent(QResizeEvent*) { ResizeHandling(); }

void ZorButton::moveEvent(QMoveEvent*) {
  // A see-through button that moves must show what lies under its new place.
  if (props_.ButtonType != zor::kTransparent || !isVisible() || capturing_) return;
  CaptureBackground();
  DrawButton(lastState_, true);
}

void ZorButton::showEvent(QShowEvent*) {
  // By now the button is in the window it is shown in, wherever it was built.
  if (accessKey_ != 0) AccessLetters::Watch(window());
  if (props_.ButtonType == zor::kTransparent) CaptureBackground();
  canDraw_ = true;
  SetColors();
  DrawButton(zor::kStateUp, true);
}

void ZorButton::hideEvent(QHideEvent*) { canDraw_ = false; }

void ZorButton::changeEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::EnabledChange:
      // The stored Enabled follows only the button's own state; a disabled host changes the
      // look alone, so the button comes back as it was when the host is enabled again.
      props_.Enabled = !testAttribute(Qt::WA_ForceDisabled);
      DrawButton(zor::kStateUp, true);
      break;
    case QEvent::PaletteChange:
    case QEvent::ParentChange:
      SetColors();
      DrawButton(lastState_, true);
      break;
    case QEvent::FontChange:
      props_.Font = font();
      LayoutCaption();
      DrawButton(lastState_, true);
      break;
    default: break;
  }
  QWidget::changeEvent(e);
}

// ---- interaction -----------------------------------------------------------------------

bool ZorButton::event(QEvent* e) {
  if (e->type() == QEvent::ShortcutOverride) {
    // Enter on a focused button presses that button rather than the window's default one.
    auto* k = static_cast<QKeyEvent*>(e);
    if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
        (k->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
      e->accept();
      return true;
    }
  }
  return QWidget::event(e);
}

void ZorButton::ClickHandling() {
  if (lastButton_ != 1 || !props_.Enabled) return;
  if (props_.CheckBoxBehaviour) props_.Value = !props_.Value;
  DrawButton(zor::kStateUp, true);
  repaint();
  emit Click();
}

void ZorButton::PressHandling(qint16 button, qint16 shift, float x, float y) {
  emit MouseDown(button, shift, x, y);
  lastButton_ = static_cast<std::uint8_t>(button & 0xFF);
  if (button != 2) DrawButton(zor::kStateDown, false);
}

void ZorButton::mousePressEvent(QMouseEvent* e) {
  doubleClickPress_ = false;
  const QPointF p = e->position();
  PressHandling(zor::MouseButtonsFor(e->button()), zor::ShiftStateFor(e->modifiers()), static_cast<float>(p.x()),
                static_cast<float>(p.y()));
}

void ZorButton::mouseDoubleClickEvent(QMouseEvent*) {
  if (lastButton_ != 1) return;
  // The second press of a double click shows the down look but makes no second click.
  doubleClickPress_ = true;
  PressHandling(1, 0, 0.0F, 0.0F);
}

void ZorButton::mouseReleaseEvent(QMouseEvent* e) {
  const qint16 button = zor::MouseButtonsFor(e->button());
  const QPointF p = e->position();
  emit MouseUp(button, zor::ShiftStateFor(e->modifiers()), static_cast<float>(p.x()), static_cast<float>(p.y()));
  if (button != 2) DrawButton(zor::kStateUp, false);
  const bool wasDoubleClick = doubleClickPress_;
  doubleClickPress_ = false;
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
  PointerMoved(zor::MouseButtonsFor(QGuiApplication::mouseButtons()),
               zor::ShiftStateFor(QGuiApplication::keyboardModifiers()), e->position(), e->globalPosition());
}

void ZorButton::leaveEvent(QEvent*) {
  lastMovePos_ = QPointF(-1e9, -1e9);
  if (overTimerOn_) LeaveCheck(false);
}

void ZorButton::PointerMoved(qint16 button, qint16 shift, QPointF local, QPointF global) {
  emit MouseMove(button, shift, static_cast<float>(local.x()), static_cast<float>(local.y()));
  if (button != 0 && button != 1) return;
  if (!IsMouseOver(local, global)) {
    DrawButton(zor::kStateUp, false);
    // A drag off the button: the pointer has left, as the next leave check would find.
    if (overTimerOn_) LeaveCheck(false);
    return;
  }
  if (!overTimerOn_) emit MouseIn();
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
    mouseIsOver_ = false;
  }
}

void ZorButton::LeaveCheck(bool pointerOver) {
  if (pointerOver) return;
  overTimerOn_ = false;
  mouseIsOver_ = false;
  DrawButton(zor::kStateUp, true);
  emit MouseOut();
}

bool ZorButton::IsMouseOver(QPointF local, QPointF global) const {
  if (!rect().contains(local.toPoint())) return false;
  if (!mask().isEmpty() && !mask().contains(local.toPoint())) return false;
  const QWidget* under = QApplication::widgetAt(global.toPoint());
  return under == nullptr || under == this;
}

void ZorButton::keyPressEvent(QKeyEvent* e) {
  const qint16 code = zor::KeyCodeFor(e->key());
  emit KeyDown(code, zor::ShiftStateFor(e->modifiers()));
  lastKey_ = static_cast<std::uint8_t>(code & 0xFF);
  if (code == 32) DrawButton(zor::kStateDown, false);
  if (!e->text().isEmpty()) emit KeyPress(static_cast<qint16>(e->text().at(0).unicode()));
  if (code == 13 && !e->isAutoRepeat()) {
    lastButton_ = 1;
    ClickHandling();
    return;
  }
  if (code == 32) return;
  e->ignore();
}

void ZorButton::keyReleaseEvent(QKeyEvent* e) {
  if (e->isAutoRepeat()) return;
  const qint16 code = zor::KeyCodeFor(e->key());
  emit KeyUp(code, zor::ShiftStateFor(e->modifiers()));
  if (code == 32 && lastKey_ == 32) {
    if (props_.CheckBoxBehaviour) props_.Value = !props_.Value;
    DrawButton(zor::kStateUp, false);
    repaint();
    emit Click();
    return;
  }
  e->ignore();
}

void ZorButton::focusInEvent(QFocusEvent*) {
  look_.HasFocus = true;
  DrawButton(lastState_, true);
}

void ZorButton::focusOutEvent(QFocusEvent*) {
  look_.HasFocus = false;
  DrawButton(lastState_, true);
}
