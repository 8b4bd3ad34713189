#include "game/FieldSurface.h"

#include <QPainter>
#include <QPaintEvent>
#include <cmath>

FieldSurface::FieldSurface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  Clear();
}

void FieldSurface::Clear() {
  const QSize size = this->size().expandedTo(QSize(1, 1));
  image_ = QImage(size, QImage::Format_RGB32);
  image_.fill(Qt::black);
  overlay_ = QImage(size, QImage::Format_ARGB32);
  overlay_.fill(Qt::transparent);
  update();
}

void FieldSurface::Refresh() {
  overlay_.fill(Qt::transparent);
  update();
}

QPoint FieldSurface::ToPixel(int x, int y) const {
  const int w = image_.width(), h = image_.height();
  const int px = static_cast<int>(std::floor((x - 1) * static_cast<double>(w) / 1000.0));
  const int py = static_cast<int>(std::floor((1000 - y) * static_cast<double>(h) / 1000.0));
  return {px, py};
}

QRect FieldSurface::ToPixels(int left, int top, int width, int height) const {
  const QPoint topLeft = ToPixel(left, top);
  const int pw = std::max(1, static_cast<int>(std::lround(width * image_.width() / 1000.0)));
  const int ph = std::max(1, static_cast<int>(std::lround(height * image_.height() / 1000.0)));
  return {topLeft, QSize(pw, ph)};
}

QColor FieldSurface::Point(int x, int y) const {
  const QPoint p = ToPixel(x, y);
  if (!image_.rect().contains(p)) return Qt::black;
  const QRgb over = overlay_.pixel(p);
  if (qAlpha(over) != 0) return QColor::fromRgb(over);
  return QColor::fromRgb(image_.pixel(p));
}

void FieldSurface::SetPoint(int x, int y, const QColor& colour, Layer layer, int penWidth) {
  const QPoint p = ToPixel(x, y);
  QImage& target = Target(layer);
  if (penWidth <= 1) {
    if (!target.rect().contains(p)) return;
    target.setPixel(p, colour.rgb());
    update(QRect(p, QSize(1, 1)));
    return;
  }
  QPainter painter(&target);
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const double r = penWidth / 2.0;
  const QRectF dot(p.x() + 0.5 - r, p.y() + 0.5 - r, penWidth, penWidth);
  painter.drawEllipse(dot);
  update(dot.toAlignedRect().adjusted(-1, -1, 1, 1));
}

void FieldSurface::VerticalLine(int x, int y1, int y2, const QColor& colour, int penWidth, Layer layer) {
  const QPoint a = ToPixel(x, std::max(y1, y2));
  const QPoint b = ToPixel(x, std::min(y1, y2));
  const int w = std::max(1, penWidth);
  const QRect line(a.x() - w / 2, a.y(), w, b.y() - a.y() + 1);
  QPainter painter(&Target(layer));
  painter.fillRect(line, colour);
  update(line);
}

void FieldSurface::Disc(int x, int y, int radius, const QColor& colour, Layer layer) {
  const QPoint c = ToPixel(x, y);
  const double r = radius * image_.width() / 1000.0;
  QPainter painter(&Target(layer));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const QRectF disc(c.x() + 0.5 - r, c.y() + 0.5 - r, 2 * r, 2 * r);
  painter.drawEllipse(disc);
  update(disc.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QImage FieldSurface::Shown() const {
  QImage shown = image_.convertToFormat(QImage::Format_ARGB32);
  QPainter painter(&shown);
  painter.drawImage(0, 0, overlay_);
  return shown;
}

void FieldSurface::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  const QRect r = event->rect();
  painter.drawImage(r, image_, r);
  painter.drawImage(r, overlay_, r);
}

void FieldSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (image_.size() != size()) Clear();
}
