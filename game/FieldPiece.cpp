#include "game/FieldPiece.h"

#include <QMouseEvent>
#include <QPainter>

FieldPiece::FieldPiece(const QString& picture, QWidget* parent) : QWidget(parent), picture_(picture) {
  setAttribute(Qt::WA_TranslucentBackground);
  setCursor(Qt::PointingHandCursor);
}

void FieldPiece::paintEvent(QPaintEvent*) {
  // A disabled piece looks like an enabled one: it only stops reacting.
  QPainter painter(this);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  painter.drawPixmap(rect(), picture_);
}

void FieldPiece::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit Click();
}
