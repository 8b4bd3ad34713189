#pragma once
// Reads a picture file by its suffix with Qt's own readers where it has one (PNG, BMP, PPM,
// XPM). Given a bare file name, Qt first asks every image plugin whether it can read the file,
// which loads every plugin installed; the game's pictures need none of them.

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

// From this density on (device pixels per pixel) a picture's "@2x" copy is drawn instead.
inline bool UsesDoubled(double devicePixelRatio) { return devicePixelRatio >= 1.5; }

// "dir/name@2x.png" for "dir/name.png".
inline QString DoubledPath(const QString& source) {
  const qsizetype dot = source.lastIndexOf(QLatin1Char('.'));
  return dot > 0 ? source.left(dot) + QStringLiteral("@2x") + source.mid(dot) : source;
}

inline QImage ReadPicture(const QString& path) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  if (suffix != "png" && suffix != "bmp" && suffix != "ppm" && suffix != "xpm") return QImage(path);
  QImageReader reader(path, suffix);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}
