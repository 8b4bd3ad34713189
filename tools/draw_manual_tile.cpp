// Draws the tile that covers the manual window's background: resources/pictures/manual_tile.png,
// a quiet pale-green paper grain that repeats without seams. Run from the repository's root:
//   cmake -S . -B build/tools -DVARNHOLT_TOOLS=ON && cmake --build build/tools --target draw_manual_tile
//   build/tools/draw_manual_tile resources/pictures

#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

constexpr int kSize = 96;
constexpr double kTau = 6.283185307179586;

QImage DrawTile() {
  // A few waves whose periods divide the tile, plus fixed-seed grain, so edges meet exactly.
  std::mt19937 grain(20261218);
  std::uniform_real_distribution<double> jitter(-1.0, 1.0);
  QImage image(kSize, kSize, QImage::Format_RGB32);
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      const double u = kTau * x / kSize;
      const double v = kTau * y / kSize;
      const double wave = 0.5 * std::sin(u + 2 * v) + 0.35 * std::sin(3 * u - v + 1.3) + 0.25 * std::cos(2 * u + 3 * v);
      const double shade = wave * 5.0 + jitter(grain) * 3.0;
      const auto channel = [shade](double base) { return static_cast<int>(std::lround(std::clamp(base + shade, 0.0, 255.0))); };
      image.setPixel(x, y, qRgb(channel(170), channel(214), channel(170)));
    }
  }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/pictures");
  const QString file = dir + QStringLiteral("/manual_tile.png");
  if (!DrawTile().save(file)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
    return 1;
  }
  std::printf("%s\n", qPrintable(file));
  return 0;
}
