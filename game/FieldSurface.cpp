#include "game/FieldSurface.h"

#include <QEvent>
#include <QPainter>
#include <QPaintEvent>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "game/SameLookWhenDisabled.h"

namespace {

int Scaled(int length, qreal ratio) { return std::max(1, static_cast<int>(std::lround(length * ratio))); }

// The box around the pixels in which two pictures of one size and format differ.
QRect ChangedBetween(const QImage& a, const QImage& b) {
  if (a.format() != b.format() || a.depth() != 32) return a.rect();
  const int rowBytes = a.width() * a.depth() / 8;
  int top = -1, bottom = -1, left = a.width(), right = -1;
  for (int y = 0; y < a.height(); ++y) {
    const auto* p = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* q = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(p, q, static_cast<std::size_t>(rowBytes)) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    int x = 0;
    while (p[x] == q[x]) ++x;
    left = std::min(left, x);
    x = a.width() - 1;
    while (p[x] == q[x]) --x;
    right = std::max(right, x);
  }
  return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// A round dot of `penWidth` widget pixels at `step` device pixels each, as the painter fills it
// without antialiasing around the centre of the device block at the origin: its rows, each a
// run of pixels. The painter would lay the same dot out again for every point, which a
// meteor's frames and a bolt's hundreds of points pay for; the shape depends on the two sizes
// only, because every centre lies at the same fraction of a pixel.
struct DotRun {
  int dy, dx, length;
};

const std::vector<DotRun>& DotRuns(int penWidth, int step) {
  static std::vector<std::pair<std::pair<int, int>, std::vector<DotRun>>> known;
  for (const auto& [key, runs] : known)
    if (key == std::make_pair(penWidth, step)) return runs;
  const double r = penWidth * step / 2.0;
  const int margin = static_cast<int>(std::ceil(r)) + 2;
  QImage canvas(2 * margin + step, 2 * margin + step, QImage::Format_ARGB32);
  canvas.fill(Qt::transparent);
  {
    QPainter painter(&canvas);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(margin + step / 2.0 - r, margin + step / 2.0 - r, 2 * r, 2 * r));
  }
  std::vector<DotRun> runs;
  for (int y = 0; y < canvas.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
    for (int x = 0; x < canvas.width();) {
      if (qAlpha(row[x]) == 0) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < canvas.width() && qAlpha(row[x]) != 0) ++x;
      runs.push_back({y - margin, start - margin, x - start});
    }
  }
  known.emplace_back(std::make_pair(penWidth, step), std::move(runs));
  return known.back().second;
}

}  // namespace

FieldSurface::FieldSurface(QWidget* parent) : QWidget(parent) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  Clear();
}

qreal FieldSurface::WantedRatio() const {
  const qreal ratio = fixedRatio_ > 0 ? fixedRatio_ : devicePixelRatioF();
  return ratio > 0 ? ratio : 1.0;
}

int FieldSurface::DeviceStep() const { return std::max(1, static_cast<int>(std::lround(ratio_))); }

void FieldSurface::Clear() {
  ratio_ = WantedRatio();
  const QSize size(Scaled(width(), ratio_), Scaled(height(), ratio_));
  // A new round clears a field of the same size: the pictures are painted over, not made anew.
  if (image_.size() != size) {
    image_ = QImage(size, QImage::Format_RGB32);
    overlay_ = QImage(size, QImage::Format_ARGB32);
  }
  image_.fill(Qt::black);
  overlay_.fill(Qt::transparent);
  update();
}

void FieldSurface::Refresh() {
  overlay_.fill(Qt::transparent);
  update();
}

void FieldSurface::RestoreScreen(const QImage& saved) {
  if (saved.size() != overlay_.size() || saved.devicePixelRatio() != overlay_.devicePixelRatio()) {
    Refresh();
    return;
  }
  // Only what changed since the saving is drawn again: after a strike, the bolts' boxes.
  const QRect changed = ChangedBetween(overlay_, saved);
  overlay_ = saved;
  if (!changed.isEmpty()) UpdateDevice(changed);
}

void FieldSurface::SetPixelRatio(qreal ratio) {
  fixedRatio_ = ratio;
  FollowRatio();
}

void FieldSurface::FollowRatio() {
  const qreal wanted = WantedRatio();
  if (wanted == ratio_) return;
  // Rare (the window moved to a screen of another density): keep what is drawn, resampled;
  // the next round is drawn sharp at the new density.
  ratio_ = wanted;
  const QSize size(Scaled(width(), ratio_), Scaled(height(), ratio_));
  image_ = image_.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  overlay_ = overlay_.scaled(size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  update();
}

QPoint FieldSurface::ToDevice(int x, int y) const {
  const int w = image_.width(), h = image_.height();
  const int px = static_cast<int>(std::floor((x - 1) * static_cast<double>(w) / 1000.0));
  const int py = static_cast<int>(std::floor((1000 - y) * static_cast<double>(h) / 1000.0));
  return {px, py};
}

QPoint FieldSurface::ToPixel(int x, int y) const {
  const int w = width(), h = height();
  const int px = static_cast<int>(std::floor((x - 1) * static_cast<double>(w) / 1000.0));
  const int py = static_cast<int>(std::floor((1000 - y) * static_cast<double>(h) / 1000.0));
  return {px, py};
}

QRect FieldSurface::ToPixels(int left, int top, int width, int height) const {
  const QPoint topLeft = ToPixel(left, top);
  const int pw = std::max(1, static_cast<int>(std::lround(width * this->width() / 1000.0)));
  const int ph = std::max(1, static_cast<int>(std::lround(height * this->height() / 1000.0)));
  return {topLeft, QSize(pw, ph)};
}

QRect FieldSurface::ToLogical(const QRect& deviceRect) const {
  return QRectF(deviceRect.x() / ratio_, deviceRect.y() / ratio_, deviceRect.width() / ratio_, deviceRect.height() / ratio_)
      .toAlignedRect();
}

void FieldSurface::UpdateDevice(const QRect& deviceRect) { update(ToLogical(deviceRect)); }

void FieldSurface::UpdateDevice(const std::vector<QRect>& deviceRects) {
  if (deviceRects.size() <= 1) {
    if (!deviceRects.empty()) UpdateDevice(deviceRects.front());
    return;
  }
  // A bolt's hundreds of small boxes would each be a rectangle of the repaint and of the flush
  // to the window system (and every one a union with the dirty region): they are gathered into
  // whole tiles instead, joined along each row.
  constexpr int kTile = 16;
  std::vector<std::pair<int, int>> tiles;  // row, column
  for (const QRect& device : deviceRects) {
    const QRect r = ToLogical(device).intersected(rect());
    if (r.isEmpty()) continue;
    for (int row = r.top() / kTile; row <= r.bottom() / kTile; ++row)
      for (int col = r.left() / kTile; col <= r.right() / kTile; ++col) tiles.emplace_back(row, col);
  }
  std::sort(tiles.begin(), tiles.end());
  tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
  QRegion region;
  for (std::size_t i = 0; i < tiles.size();) {
    std::size_t end = i + 1;
    while (end < tiles.size() && tiles[end].first == tiles[i].first && tiles[end].second == tiles[end - 1].second + 1)
      ++end;
    region += QRect(tiles[i].second * kTile, tiles[i].first * kTile, static_cast<int>(end - i) * kTile, kTile);
    i = end;
  }
  update(region);
}

QColor FieldSurface::Point(int x, int y) const {
  const QPoint p = ToDevice(x, y);
  if (!image_.rect().contains(p)) return Qt::black;
  const QRgb over = overlay_.pixel(p);
  if (qAlpha(over) != 0) return QColor::fromRgb(over);
  return QColor::fromRgb(image_.pixel(p));
}

void FieldSurface::SetPoint(int x, int y, const QColor& colour, Layer layer, int penWidth) {
  Points(*this, layer).Set(x, y, colour, penWidth);
}

void FieldSurface::Points::Set(int x, int y, const QColor& colour, int penWidth) {
  const QPoint p = surface_.ToDevice(x, y);
  const int step = surface_.DeviceStep();
  if (penWidth <= 1) {
    // One pixel of the widget: a solid block of device pixels, never blended.
    const QRect block = QRect(p, QSize(step, step)).intersected(target_.rect());
    if (block.isEmpty()) return;
    const QRgb rgb = colour.rgb();
    for (int row = block.top(); row <= block.bottom(); ++row)
      for (int col = block.left(); col <= block.right(); ++col) target_.setPixel(col, row, rgb);
    dirty_.push_back(block);
    return;
  }
  const double r = penWidth * step / 2.0;
  const QRectF dot(p.x() + step / 2.0 - r, p.y() + step / 2.0 - r, 2 * r, 2 * r);
  dirty_.push_back(dot.toAlignedRect().adjusted(-1, -1, 1, 1));
  if (colour.alpha() == 255 && target_.depth() == 32) {
    // An opaque dot covers what was there: its pixels are set, not blended.
    const QRgb rgb = colour.rgb();
    const int width = target_.width(), height = target_.height();
    for (const DotRun& run : DotRuns(penWidth, step)) {
      const int y = p.y() + run.dy;
      if (y < 0 || y >= height) continue;
      const int from = std::max(0, p.x() + run.dx), to = std::min(width, p.x() + run.dx + run.length);
      if (from >= to) continue;
      auto* row = reinterpret_cast<QRgb*>(target_.scanLine(y));
      std::fill(row + from, row + to, rgb);
    }
    return;
  }
  if (!painter_) {
    painter_.emplace(&target_);
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setPen(Qt::NoPen);
  }
  painter_->setBrush(colour);
  painter_->drawEllipse(dot);
}

void FieldSurface::VerticalLine(int x, int y1, int y2, const QColor& colour, int penWidth, Layer layer) {
  const QPoint a = ToDevice(x, std::max(y1, y2));
  const QPoint b = ToDevice(x, std::min(y1, y2));
  const int w = std::max(1, penWidth) * DeviceStep();
  const int left = a.x() - w / 2;
  // Where the next column starts: on a wide field a column is wider than the pen.
  const int nextColumn = ToDevice(x + 1, 1).x();
  const int right = std::max(left + w, nextColumn);
  const QRect line(left, a.y(), right - left, b.y() - a.y() + 1);
  QPainter painter(&Target(layer));
  painter.fillRect(line, colour);
  UpdateDevice(line);
}

void FieldSurface::Disc(int x, int y, int radius, const QColor& colour, Layer layer) {
  const QPoint c = ToDevice(x, y);
  const double step = DeviceStep();
  const double r = radius * image_.width() / 1000.0;
  QPainter painter(&Target(layer));
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(Qt::NoPen);
  painter.setBrush(colour);
  const QRectF disc(c.x() + step / 2.0 - r, c.y() + step / 2.0 - r, 2 * r, 2 * r);
  painter.drawEllipse(disc);
  UpdateDevice(disc.toAlignedRect().adjusted(-1, -1, 1, 1));
}

QImage FieldSurface::Shown() const {
  QImage shown = image_.convertToFormat(QImage::Format_ARGB32);
  QPainter painter(&shown);
  painter.drawImage(0, 0, overlay_);
  return shown;
}

void FieldSurface::paintEvent(QPaintEvent* event) {
  FollowRatio();
  QPainter painter(this);
  // In bands low enough for Qt's raster engine to copy in this thread: a taller copy is split
  // among its pool's threads, and waking them costs more than the copying of a bolt or a
  // burst they would share.
  const int band = std::max(1, static_cast<int>(32 / ratio_));
  const QRect whole = event->rect();
  for (int top = whole.top(); top <= whole.bottom(); top += band) {
    const QRectF target(whole.left(), top, whole.width(), std::min(band, whole.bottom() + 1 - top));
    const QRectF source(target.x() * ratio_, target.y() * ratio_, target.width() * ratio_, target.height() * ratio_);
    painter.drawImage(target, image_, source);
    painter.drawImage(target, overlay_, source);
  }
}

void FieldSurface::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (image_.size() != QSize(Scaled(width(), ratio_), Scaled(height(), ratio_))) Clear();
}

void FieldSurface::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  FollowRatio();
}

void FieldSurface::changeEvent(QEvent* event) {
  if (!EnabledChangeWithoutRepaint(this, event)) QWidget::changeEvent(event);
  if (event->type() == QEvent::ScreenChangeInternal) FollowRatio();
}
