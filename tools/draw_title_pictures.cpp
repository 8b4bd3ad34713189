// Draws the title page's two looping animations and the first-run overview's background tile,
// each at one and two device pixels per pixel:
//   resources/animations/title_burst.gif, title_burst@2x.gif  (67 x 67: a shell rises and bursts)
//   resources/animations/title_gun.gif, title_gun@2x.gif      (112 x 80: a gun fires under the moon)
//   resources/pictures/tile_overview.png, tile_overview@2x.png (64 x 64, seamless)
// Run from the repository's root:
//   cmake -S . -B build/tools -DVARNHOLT_TOOLS=ON && cmake --build build/tools --target draw_title_pictures
//   build/tools/draw_title_pictures resources
// The GIFs are written by tools/gif/GifWriter and read back through Qt to check every frame.

#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <vector>

#include "tools/gif/GifWriter.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr int kFrames = 24;
constexpr int kDelayCentiseconds = 8;

// ---- Drawing ----------------------------------------------------------------------------------

// A fixed sequence of numbers in [0, 1), so the pictures come out the same every run.
struct Sequence {
  std::uint32_t state;
  double Next() {
    state = state * 1664525u + 1013904223u;
    return (state >> 8) / 16777216.0;
  }
};

// The classic colours the battlefield's stars use.
const QColor kStarColours[] = {QColor(255, 255, 255), QColor(255, 255, 0), QColor(0, 255, 255),
                               QColor(192, 192, 192), QColor(255, 0, 255), QColor(0, 255, 0)};
const QColor kMoon(0, 255, 255);
const QColor kFrame(0, 128, 128);
const QColor kGround(0, 128, 0);

QColor Mix(const QColor& a, const QColor& b, double t) {
  t = std::clamp(t, 0.0, 1.0);
  return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                          static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                          static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

struct Star {
  double x, y;
  QColor colour;
  int phase;
};

std::vector<Star> Stars(int count, double w, double h, std::uint32_t seed) {
  Sequence s{seed};
  std::vector<Star> stars;
  for (int i = 0; i < count; ++i) {
    Star star;
    star.x = 3 + s.Next() * (w - 6);
    star.y = 3 + s.Next() * (h - 6);
    star.colour = kStarColours[static_cast<int>(s.Next() * 6) % 6];
    star.phase = static_cast<int>(s.Next() * kFrames);
    stars.push_back(star);
  }
  return stars;
}

QLinearGradient SkyBrush(double h) {
  QLinearGradient sky(0, 0, 0, h);
  sky.setColorAt(0, QColor(0, 0, 0));
  sky.setColorAt(1, QColor(0, 0, 56));
  return sky;
}

void Sky(QPainter& p, double w, double h, const std::vector<Star>& stars, int frame) {
  p.fillRect(QRectF(0, 0, w, h), SkyBrush(h));
  p.setPen(Qt::NoPen);
  for (const Star& s : stars) {
    // Each star dims for a few frames of the loop, at its own moment.
    const int t = (frame + s.phase) % kFrames;
    const double glow = t < 3 ? 0.35 : 1.0;
    p.setBrush(Mix(QColor(0, 0, 30), s.colour, glow));
    p.drawEllipse(QPointF(s.x, s.y), 0.6, 0.6);
  }
}

void Border(QPainter& p, double w, double h) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(kFrame, 1));
  p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
}

// A shell climbs from the bottom, bursts into sparks that fall and fade, then the sky is quiet.
void DrawBurst(QPainter& p, int frame) {
  const double w = 67, h = 67;
  static const std::vector<Star> stars = Stars(16, w, h, 7);
  Sky(p, w, h, stars, frame);
  const QPointF burst(w * 0.5, h * 0.4);
  p.setPen(Qt::NoPen);
  if (frame < 8) {
    const double t = frame / 8.0;
    const double y = h + (burst.y() - h) * (1 - (1 - t) * (1 - t));
    for (int k = 1; k <= 4; ++k) {
      const double tt = std::max(0.0, t - k * 0.05);
      const double ty = h + (burst.y() - h) * (1 - (1 - tt) * (1 - tt));
      p.setBrush(Mix(QColor(0, 0, 40), QColor(255, 160, 60), 0.7 - k * 0.15));
      p.drawEllipse(QPointF(burst.x(), ty), 1.2 - k * 0.15, 1.2 - k * 0.15);
    }
    p.setBrush(QColor(255, 240, 200));
    p.drawEllipse(QPointF(burst.x(), y), 1.6, 1.6);
  } else if (frame == 8) {
    QRadialGradient flash(burst, 12);
    flash.setColorAt(0, QColor(255, 255, 255));
    flash.setColorAt(0.35, QColor(255, 255, 120));
    flash.setColorAt(1, QColor(255, 120, 0, 0));
    p.setBrush(flash);
    p.drawEllipse(burst, 12, 12);
  } else if (frame < 21) {
    const double t = (frame - 8) / 12.0;  // 1/12 .. 1
    const double reach = 24 * (1 - (1 - t) * (1 - t));
    const double drop = 14 * t * t;
    const QColor hot(255, 255, 140), warm(255, 140, 0), cool(200, 0, 0), sky(0, 0, 30);
    const QColor colour = t < 0.4 ? Mix(hot, warm, t / 0.4) : Mix(warm, cool, (t - 0.4) / 0.6);
    const double fade = t < 0.6 ? 1.0 : 1 - (t - 0.6) / 0.4;
    for (int i = 0; i < 16; ++i) {
      const double a = 2 * kPi * i / 16 + (i % 2) * 0.12;
      const double r = reach * (i % 3 == 0 ? 0.8 : 1.0);
      const QPointF at(burst.x() + r * std::cos(a), burst.y() + r * std::sin(a) + drop);
      const QPointF tail(burst.x() + r * 0.72 * std::cos(a), burst.y() + r * 0.72 * std::sin(a) + drop * 0.6);
      p.setPen(QPen(Mix(sky, colour, fade * 0.55), 1.0, Qt::SolidLine, Qt::RoundCap));
      p.drawLine(tail, at);
      p.setPen(Qt::NoPen);
      p.setBrush(Mix(sky, colour, fade));
      p.drawEllipse(at, 1.3 * (1 - 0.4 * t), 1.3 * (1 - 0.4 * t));
    }
    if (frame == 9) {
      QRadialGradient glow(burst, 6);
      glow.setColorAt(0, QColor(255, 240, 160));
      glow.setColorAt(1, QColor(255, 140, 0, 0));
      p.setBrush(glow);
      p.drawEllipse(burst, 6, 6);
    }
  }
  Border(p, w, h);
}

// The gun stands on a hill under the crescent moon, fires, recoils, and its smoke drifts away.
void DrawGun(QPainter& p, int frame) {
  const double w = 112, h = 80;
  static const std::vector<Star> stars = Stars(22, w, h * 0.62, 11);
  Sky(p, w, h, stars, frame);

  p.setPen(Qt::NoPen);
  p.setBrush(kMoon);
  p.drawEllipse(QPointF(90, 15), 8, 8);
  p.setBrush(SkyBrush(h));  // the dark part of the moon is the sky behind it
  p.drawEllipse(QPointF(94.5, 13), 7.4, 7.4);

  QPainterPath hill;
  hill.moveTo(0, h);
  hill.lineTo(0, 62);
  hill.cubicTo(18, 54, 40, 55, 58, 63);
  hill.cubicTo(74, 70, 92, 66, w, 60);
  hill.lineTo(w, h);
  hill.closeSubpath();
  p.setBrush(kGround);
  p.drawPath(hill);
  p.setPen(QPen(QColor(0, 180, 0), 1));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hill);

  // The gun is drawn around its wheel at (0, 0), a little larger than the battlefield's.
  p.save();
  p.translate(30, 52);
  p.scale(1.4, 1.4);
  // Recoil: the barrel slides back along its axis at the shot and runs out again.
  const double recoil = frame == 6 ? 3.2 : frame == 7 ? 2.4 : frame == 8 ? 1.2 : frame == 9 ? 0.4 : 0.0;
  const double jolt = frame == 6 ? -0.8 : 0.0;
  const double angle = -32 * kPi / 180;  // up and to the right
  const QPointF pivot(jolt, 0);
  const QPointF dir(std::cos(angle), std::sin(angle));
  const QPointF breech = pivot - dir * (5 + recoil);
  const QPointF muzzle = pivot + dir * (17 - recoil);

  const QColor outline(15, 15, 15);
  // Trail of the carriage resting on the ground behind the wheel.
  p.setPen(QPen(outline, 4.2, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(pivot.x() - 1, pivot.y() + 1), QPointF(pivot.x() - 13, 5));
  p.setPen(QPen(QColor(150, 95, 40), 2.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(pivot.x() - 1, pivot.y() + 1), QPointF(pivot.x() - 13, 5));
  // Barrel.
  p.setPen(QPen(outline, 5.0, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(breech, muzzle);
  p.setPen(QPen(QColor(200, 200, 210), 3.0, Qt::SolidLine, Qt::FlatCap));
  p.drawLine(breech, muzzle);
  // Wheel.
  p.setPen(QPen(outline, 1.2));
  p.setBrush(QColor(150, 95, 40));
  p.drawEllipse(QPointF(pivot.x(), pivot.y() + 2.5), 5.5, 5.5);
  p.setBrush(QColor(230, 200, 120));
  p.drawEllipse(QPointF(pivot.x(), pivot.y() + 2.5), 1.5, 1.5);

  if (frame == 6 || frame == 7) {
    const double size = frame == 6 ? 7.5 : 4.0;
    const QPointF tip = muzzle + dir * (size * 0.6);
    QRadialGradient flash(tip, size);
    flash.setColorAt(0, QColor(255, 255, 255));
    flash.setColorAt(0.4, QColor(255, 230, 80));
    flash.setColorAt(1, QColor(255, 100, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(flash);
    p.drawEllipse(tip, size, size);
  }
  p.restore();
  const QPointF mouth = QPointF(30, 52) + muzzle * 1.4;
  // The shell leaves the picture towards the upper right.
  if (frame >= 7 && frame <= 12) {
    const double t = (frame - 6) / 6.0;
    const QPointF at = mouth + QPointF(95 * t, -70 * t + 35 * t * t);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 240, 200));
    p.drawEllipse(at, 1.3, 1.3);
  }
  // Smoke: a few puffs that grow, rise and thin out.
  if (frame >= 7 && frame <= 20) {
    const double t = (frame - 7) / 13.0;
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 3; ++k) {
      const double spread = k * 2.6;
      const QPointF at = mouth + dir * (3 + spread + 4 * t) + QPointF(6 * t, -7 * t - k);
      const double r = 2.2 + 5 * t + k * 0.6;
      QColor smoke(170, 170, 180);
      smoke.setAlphaF(static_cast<float>(0.75 * (1 - t)));
      p.setBrush(smoke);
      p.drawEllipse(at, r, r);
    }
  }
  Border(p, w, h);
}

std::vector<QImage> Frames(int w, int h, int scale, const std::function<void(QPainter&, int)>& draw) {
  std::vector<QImage> frames;
  for (int f = 0; f < kFrames; ++f) {
    QImage image(w * scale, h * scale, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    draw(p, f);
    p.end();
    frames.push_back(image);
  }
  return frames;
}

// A light, seamless paper texture: a periodic wave pattern plus a fine grain per pixel.
QImage Tile(int scale) {
  const int size = 64 * scale;
  QImage image(size, size, QImage::Format_RGB32);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const double u = (x + 0.5) / scale, v = (y + 0.5) / scale;  // position in tile pixels
      const double wave = 3.0 * std::sin(2 * kPi * (2 * u + v) / 64) + 2.0 * std::sin(2 * kPi * (u - 3 * v) / 64) +
                          1.5 * std::sin(2 * kPi * (5 * u + 2 * v) / 64);
      std::uint32_t hash = static_cast<std::uint32_t>(x * 73856093) ^ static_cast<std::uint32_t>(y * 19349663);
      hash = (hash ^ (hash >> 13)) * 1274126177u;
      const double grain = ((hash >> 8) & 0xFF) / 255.0 * 6 - 3;
      const double shade = wave + grain;
      image.setPixel(x, y,
                     qRgb(std::clamp(static_cast<int>(std::lround(232 + shade)), 0, 255),
                          std::clamp(static_cast<int>(std::lround(228 + shade)), 0, 255),
                          std::clamp(static_cast<int>(std::lround(214 + shade * 1.2)), 0, 255)));
    }
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const QString root = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources");
  QDir().mkpath(root + "/animations");
  QDir().mkpath(root + "/pictures");
  int failures = 0;
  for (int scale : {1, 2}) {
    const QString suffix = scale == 2 ? QStringLiteral("@2x") : QString();
    const struct {
      const char* name;
      int w, h;
      void (*draw)(QPainter&, int);
    } animations[] = {{"title_burst", 67, 67, DrawBurst}, {"title_gun", 112, 80, DrawGun}};
    for (const auto& a : animations) {
      const QString file = root + "/animations/" + a.name + suffix + ".gif";
      if (!WriteGif(file, Frames(a.w, a.h, scale, a.draw), kDelayCentiseconds)) {
        std::fprintf(stderr, "cannot write or read back %s\n", qPrintable(file));
        ++failures;
      }
    }
    const QString tile = root + "/pictures/tile_overview" + suffix + ".png";
    if (!Tile(scale).save(tile)) {
      std::fprintf(stderr, "cannot write %s\n", qPrintable(tile));
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
