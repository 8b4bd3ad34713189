/*
 * Reads a button picture and, if there is one, its doubled copy, and picks between them by drawing
 * scale.
 */
#include "button/ButtonPicture.h"

#include <QFileInfo>

#include "common/Pictures.h"

ButtonPicture::ButtonPicture(const QImage& image, const QImage& doubled) : image_(image), doubled_(doubled) {}

ButtonPicture ButtonPicture::Load(const QString& source) {
  ButtonPicture p;
  if (source.isEmpty()) return p;
  p.image_ = ReadPicture(source);
  if (p.image_.isNull()) return p;
  p.image_.setDevicePixelRatio(1);
  p.source_ = source;
  if (DoubledPath(source) != source) {
    QImage doubled = ReadPicture(DoubledPath(source));
    // The reader marks "@2x" files as of density 2; the button keeps pixel sizes itself.
    doubled.setDevicePixelRatio(1);
    // Only an exact double is kept: a 16x16 picture needs a 32x32 copy. A copy that failed to load
    // has size 0 and is dropped here too.
    if (doubled.width() == 2 * p.image_.width() && doubled.height() == 2 * p.image_.height()) p.doubled_ = doubled;
  }
  return p;
}

const QImage& ButtonPicture::ImageFor(double scale) const {
  return UsesDoubled(scale) && !doubled_.isNull() ? doubled_ : image_;
}
