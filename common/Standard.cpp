#include "common/Standard.h"

#include <QPainter>
#include <QPixmap>

namespace Standard {

std::int16_t RandomInt(RandomSource& source, std::int16_t lo, std::int16_t hi) {
  const double r = source.Next();
  const auto n = static_cast<std::int16_t>(hi - lo + 1);
  return static_cast<std::int16_t>(std::floor(r * n) + lo);
}

std::int16_t RandomInt(std::int16_t lo, std::int16_t hi) { return RandomInt(*services().random, lo, hi); }

void PlayWave(const QString& name) {
  if (services().sound) services().sound->PlayWave(name);
}

std::vector<std::pair<int, int>> TilePositions(int w, int h, int width, int height) {
  std::vector<std::pair<int, int>> at;
  if (w <= 0 || h <= 0) return at;
  for (int x = 0; x <= width; x += w)
    for (int y = 0; y <= height; y += h) at.emplace_back(x, y);
  return at;
}

void TileBackground(QPainter& painter, const QPixmap& picture, int width, int height) {
  // Measured in the window's units: a picture of two device pixels per pixel covers half its
  // pixel count, and is placed at that pitch.
  const QSizeF size = picture.deviceIndependentSize();
  const int w = static_cast<int>(std::ceil(size.width()));
  const int h = static_cast<int>(std::ceil(size.height()));
  for (const auto& [x, y] : TilePositions(w, h, width, height))
    painter.drawPixmap(x, y, picture);
}

}  // namespace Standard
