#pragma once
// Writes a picture made by a tool and names it on the console.

#include <QImage>
#include <QString>
#include <cstdio>

inline bool Save(const QImage& image, const QString& file) {
  if (!image.save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return false;
  }
  std::printf("%s\n", qPrintable(file));
  return true;
}
