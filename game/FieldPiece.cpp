#include "game/FieldPiece.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "game/SameLookWhenDisabled.h"

FieldPiece::FieldPiece(const QString& picture, QWidget* parent)
    : QWidget(parent), picture_(QImage(picture).convertToFormat(QImage::Format_ARGB32_Premultiplied)) {
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

qreal FieldPiece::Ratio() const {
  const qreal ratio = fixedRatio_ > 0 ? fixedRatio_ : devicePixelRatioF();
  return ratio > 0 ? ratio : 1.0;
}

void FieldPiece::SetPixelRatio(qreal ratio) {
  fixedRatio_ = ratio;
  update();
}

QImage FieldPiece::Shown() const {
  const qreal ratio = Ratio();
  const QSize device(std::max(1, static_cast<int>(std::lround(width() * ratio))),
                     std::max(1, static_cast<int>(std::lround(height() * ratio))));
  if (shown_.size() != device || shown_.devicePixelRatio() != ratio) {
    // Qt's smooth scaling averages every source pixel when it shrinks; drawing the large
    // picture straight into a few pixels would sample only some of them.
    shown_ = picture_.isNull() ? QImage() : picture_.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    shown_.setDevicePixelRatio(ratio);
  }
  return shown_;
}

void FieldPiece::paintEvent(QPaintEvent*) {
  // A disabled piece looks like an enabled one: it only stops reacting.
  const QImage picture = Shown();
  if (picture.isNull()) return;
  QPainter painter(this);
  painter.drawImage(QRectF(rect()), picture);
}

// Enabled or not it looks the same, so a change of state draws nothing (the field under it
// would be drawn again too).
void FieldPiece::changeEvent(QEvent* event) {
  if (!EnabledChangeWithoutRepaint(this, event)) QWidget::changeEvent(event);
}

void FieldPiece::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}
