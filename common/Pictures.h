#pragma once
// Reads a picture file by its suffix with Qt's own readers where it has one (PNG, BMP, PPM,
// XPM). Given a bare file name, Qt first asks every image plugin whether it can read the file,
// which loads every plugin installed; the game's pictures need none of them.

#include <QFileInfo>
#include <QImage>
#include <QImageReader>

inline QImage ReadPicture(const QString& path) {
  const QByteArray suffix = QFileInfo(path).suffix().toLower().toLatin1();
  if (suffix != "png" && suffix != "bmp" && suffix != "ppm" && suffix != "xpm") return QImage(path);
  QImageReader reader(path, suffix);
  reader.setAutoDetectImageFormat(false);
  return reader.read();
}
