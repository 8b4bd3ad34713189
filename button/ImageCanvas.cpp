/*
 * Paints the button's primitives into an image through one QPainter that stays open for the
 * canvas's lifetime, so the image must outlive the canvas. Shapes and text are given in button
 * pixels and scaled by the painter. Pictures take another route: the face's pixels are copied out
 * at device resolution, composited as raw 24-bit data, and drawn back over the same place. The
 * font in sources_ is shared state, which SetCaptionBold changes for later text drawing.
 */
#include "button/ImageCanvas.h"

#include <cmath>
#include <cstdlib>

#include "button/SystemColours.h"

namespace zor {

// The bold flag is read from sources_, not from the parameter, which has already been moved from;
// this relies on sources_ being declared before originalBold_.
ImageCanvas::ImageCanvas(QImage& face, Sources sources)
    : face_(face),
      sources_(std::move(sources)),
      scale_(face.devicePixelRatio()),
      originalBold_(sources_.font.bold()),
      painter_(&face) {
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setFont(sources_.font);
}

// Measuring and drawing need the same wrapping and mnemonic flags, or the text would not fit the
// rectangle laid out for it.
int ImageCanvas::TextFlags(bool centred) {
  return (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
}

void ImageCanvas::DrawBox(int x, int y, int w, int h, Colour c, bool frameOnly) {
  if (w <= 0 || h <= 0) return;
  const QColor q = ToQColor(c);
  if (!frameOnly) {
    painter_.fillRect(QRect(x, y, w, h), q);
    return;
  }
  // Edges are filled rectangles rather than pen strokes, so each is exactly one button pixel thick
  // and stays inside the box: a width of 10 puts the right edge at x + 9.
  painter_.fillRect(QRect(x, y, w, 1), q);
  painter_.fillRect(QRect(x, y + h - 1, w, 1), q);
  painter_.fillRect(QRect(x, y, 1, h), q);
  painter_.fillRect(QRect(x + w - 1, y, 1, h), q);
}

void ImageCanvas::DrawLine(int x1, int y1, int x2, int y2, Colour c) {
  const QColor q = ToQColor(c);
  if (y1 == y2) {
    // Drawing leftwards still includes the start and leaves out the end: from 5 to 2 fills pixels
    // 3, 4 and 5. A zero-length line draws nothing.
    if (x2 > x1) painter_.fillRect(QRect(x1, y1, x2 - x1, 1), q);
    else if (x2 < x1) painter_.fillRect(QRect(x2 + 1, y1, x1 - x2, 1), q);
    return;
  }
  if (x1 == x2) {
    if (y2 > y1) painter_.fillRect(QRect(x1, y1, 1, y2 - y1), q);
    else painter_.fillRect(QRect(x1, y2 + 1, 1, y1 - y2), q);
    return;
  }
  // Any other slope: Bresenham, leaving out the end point.
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy, x = x1, y = y1;
  while (x != x2 || y != y2) {
    painter_.fillRect(QRect(x, y, 1, 1), q);
    // dy is held negative, so one error term serves both axes, and a single pass may step in x and
    // y together for a diagonal move.
    const int e2 = 2 * err;
    if (e2 >= dy) { err += dy; x += sx; }
    if (e2 <= dx) { err += dx; y += sy; }
  }
}

void ImageCanvas::PutPixel(int x, int y, Colour c) { painter_.fillRect(QRect(x, y, 1, 1), ToQColor(c)); }

void ImageCanvas::DrawText(const Rect& r, Colour c) {
  painter_.setPen(ToQColor(c));
  // Passing width and height avoids QRect's inclusive right and bottom, which differ from Rect's
  // exclusive ones.
  painter_.drawText(QRect(r.left, r.top, r.Width(), r.Height()), TextFlags(true), sources_.caption);
}

void ImageCanvas::CopySnapshot() {
  if (!sources_.snapshot || sources_.snapshot->isNull()) return;
  painter_.save();
  // Source mode replaces the face's pixels, so transparent parts of the snapshot are copied
  // instead of letting older drawing show through.
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.drawImage(QPointF(0, 0), *sources_.snapshot);
  painter_.restore();
}

// XOR with white inverts, so drawing the same rectangle a second time removes it. No pixel may
// therefore be touched twice in one call: the side loop skips the corner rows, and the guards
// cover rectangles one pixel high or wide.
void ImageCanvas::InvertFocusRect(const Rect& r) {
  if (r.Width() <= 0 || r.Height() <= 0) return;
  painter_.save();
  painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
  const QColor white(255, 255, 255);
  auto dot = [&](int x, int y) {
    // Testing x + y keeps the dots alternating evenly around the corners.
    if (((x + y) & 1) == 0) painter_.fillRect(QRect(x, y, 1, 1), white);
  };
  for (int x = r.left; x < r.right; ++x) {
    dot(x, r.top);
    if (r.bottom - 1 > r.top) dot(x, r.bottom - 1);
  }
  for (int y = r.top + 1; y < r.bottom - 1; ++y) {
    dot(r.left, y);
    if (r.right - 1 > r.left) dot(r.right - 1, y);
  }
  painter_.restore();
}

// Rounds outwards to whole device pixels: at scale 1.5, x=3 and w=5 span 4.5 to 12, giving 4 to
// 12.
QRect ImageCanvas::DeviceRect(int x, int y, int w, int h) const {
  return QRectF(x * scale_, y * scale_, w * scale_, h * scale_).toAlignedRect();
}

QImage ImageCanvas::SourceImage(const ButtonPicture& p, int w, int h) const {
  const QImage& image = p.ImageFor(scale_);
  // How many pixels the chosen image has per pixel of the base image. At scale 2, a 16 by 16 area
  // needs 32 by 32 device pixels: an image of ratio 1 supplies 16 by 16 and is enlarged below, one
  // of ratio 2 supplies all 32.
  const double own = static_cast<double>(image.width()) / std::max(1, p.Image().width());
  const QSize device = DeviceRect(0, 0, w, h).size();
  QImage s;
  if (!p.IsIcon()) {
    s = image.copy(QRect(QPoint(0, 0), (QSizeF(device) * own / scale_).toSize()));
  } else {
    // An icon's transparent parts take the mask colour as stored, so the mask test finds them.
    s = QImage((QSizeF(device) * own / scale_).toSize(), QImage::Format_RGB32);
    s.fill(ToQColor(sources_.storedMaskColor & 0xFFFFFF));
    QImage own1 = image;
    // With a ratio of 1 the icon is drawn pixel for pixel, without scaling that would blend its
    // edges.
    own1.setDevicePixelRatio(1);
    QPainter ip(&s);
    ip.drawImage(0, 0, own1);
  }
  // Pixel replication keeps the mask colour exact when no copy of the right density exists.
  if (s.size() != device) s = s.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
  return s.convertToFormat(QImage::Format_BGR888);
}

// A missing hover picture paints nothing; there is no fallback to the normal one here.
void ImageCanvas::RenderPicture(int x, int y, int w, int h, PictureKind kind, const RenderOptions& o) {
  if (w <= 0 || h <= 0) return;
  const ButtonPicture* p = kind == PictureKind::Over ? sources_.pictureOver : sources_.pictureNormal;
  if (!p || p->IsNull()) return;
  QImage source = SourceImage(*p, w, h);
  const QRect target = DeviceRect(x, y, w, h);
  // copy() works in device pixels, whatever the image's density.
  QImage destination = face_.copy(target).convertToFormat(QImage::Format_BGR888);
  destination.setDevicePixelRatio(1);
  // The views are bare pointers into both images, which must stay alive and unchanged in size
  // until compositing ends. The row stride is passed because QImage pads rows to four bytes: five
  // pixels take 16 bytes, not 15.
  const Bitmap24View s{source.bits(), source.width(), source.height(), static_cast<int>(source.bytesPerLine())};
  const Bitmap24View d{destination.bits(), destination.width(), destination.height(),
                       static_cast<int>(destination.bytesPerLine())};
  CompositePicture(s, d, o);
  // Restoring the density makes the painter draw the result at its size in button pixels instead
  // of enlarging it again.
  destination.setDevicePixelRatio(scale_);
  painter_.save();
  painter_.setCompositionMode(QPainter::CompositionMode_Source);
  painter_.drawImage(QPointF(x, y), destination);
  painter_.restore();
}

void ImageCanvas::SetCaptionBold(bool bold, ButtonLook& look) {
  // Passing false returns to the button's own weight, so a font that was bold from the start stays
  // bold. Without a relayout callback only the font changes and the look's rectangles stay as they
  // were.
  sources_.font.setBold(bold || originalBold_);
  painter_.setFont(sources_.font);
  if (sources_.relayout) sources_.relayout(bold, look);
}

}  // namespace zor
