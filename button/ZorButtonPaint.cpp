// Geometry and painting: the caption's layout, the window region and the drawn states.

#include "button/ZorButton.h"

#include <QEvent>
#include <QPainter>
#include <QTimer>
#include <cmath>

#include "button/AccessLetters.h"
#include "button/ImageCanvas.h"
#include "button/SystemColours.h"

namespace {

const QPaintDevice* MetricsDevice() {
  // Captions are measured on the same kind of device they are drawn on.
  static const QImage device(1, 1, QImage::Format_RGB32);
  return &device;
}

}  // namespace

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
  faceLater_ = false;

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
  if (!painting_) update();
}

void ZorButton::DrawButtonLater(int state) {
  if (updatesEnabled() || !settled_) return DrawButton(state, true);
  if (props_.CheckBoxBehaviour && props_.Value) state = zor::kStateDown;
  lastState_ = state;
  faceLater_ = true;
}

void ZorButton::Settle() {
  if (!settled_) {
    settled_ = true;
    if (layoutPending_) LayoutCaptionNow();
    if (facePending_) DrawButton(lastState_, true);
  }
  // Not while the updates are off: the face drawn last is what the button shows.
  if (faceLater_ && updatesEnabled()) DrawButton(lastState_, true);
}

const ZorButton& ZorButton::Settled() const {
  const_cast<ZorButton*>(this)->Settle();
  return *this;
}

void ZorButton::paintEvent(QPaintEvent*) {
  // A face drawn here is shown by this paint; asking for another would paint it twice.
  painting_ = true;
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
  painting_ = false;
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

void ZorButton::hideEvent(QHideEvent*) {
  canDraw_ = false;
  pressedHere_ = false;
}

void ZorButton::changeEvent(QEvent* e) {
  switch (e->type()) {
    case QEvent::EnabledChange:
      // The stored Enabled follows only the button's own state; a disabled host changes the
      // look alone, so the button comes back as it was when the host is enabled again.
      props_.Enabled = !testAttribute(Qt::WA_ForceDisabled);
      // A disabled button hears no release.
      if (!isEnabled()) pressedHere_ = false;
      DrawButtonLater(zor::kStateUp);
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
