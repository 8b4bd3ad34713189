#pragma once
// A picture of a ZorButton: a bitmap (no transparency of its own) or an icon (with
// transparency), with an optional double-resolution copy for high-density screens.

#include <QImage>
#include <QString>

class ButtonPicture {
 public:
  ButtonPicture() = default;
  explicit ButtonPicture(const QImage& image, const QImage& doubled = QImage());
  // Loads `source` and, when it exists, the copy named with "@2x" before the extension.
  static ButtonPicture Load(const QString& source);

  bool IsNull() const { return image_.isNull(); }
  bool IsIcon() const { return image_.hasAlphaChannel(); }
  const QImage& Image() const { return image_; }
  // The best copy for drawing at `scale` device pixels per button pixel.
  const QImage& ImageFor(double scale) const;
  QString Source() const { return source_; }

 private:
  QImage image_;
  QImage doubled_;
  QString source_;
};
