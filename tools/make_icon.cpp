// Draws the application icon: a gun on a hill under a night sky with a waning moon, its
// shell's dotted path and the burst where it lands. One set of shapes gives both the SVG and
// the PNGs, so the two never drift apart.
//
//   build/tools/make_icon resources/icons
// writes org.varnholt.Varnholt.svg and 16.png ... 256.png there.

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

constexpr double kCanvas = 256;
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 256};

struct Shape {
  QPainterPath path;
  QColor fill;
};

QPainterPath Frame() {
  QPainterPath p;
  p.addRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
  return p;
}

QPainterPath Circle(double x, double y, double r) {
  QPainterPath p;
  p.addEllipse(QPointF(x, y), r, r);
  return p;
}

QPainterPath Polygon(const std::vector<QPointF>& points) {
  QPainterPath p;
  p.addPolygon(QPolygonF(QList<QPointF>(points.begin(), points.end())));
  p.closeSubpath();
  return p;
}

// Everything drawn over the sky, back to front, clipped to the frame by the caller.
std::vector<Shape> Scene() {
  std::vector<Shape> shapes;
  const QColor star(255, 250, 225);
  const double stars[][3] = {{46, 52, 3.2}, {88, 34, 2.4}, {126, 62, 2.8}, {62, 98, 2.2},
                             {214, 122, 2.4}, {104, 112, 1.8}, {150, 30, 2.0}, {36, 136, 1.8}};
  for (const auto& s : stars) shapes.push_back({Circle(s[0], s[1], s[2]), star});

  // A waning crescent: lit on the left.
  shapes.push_back({Circle(190, 62, 30).subtracted(Circle(206, 54, 27)), QColor(246, 234, 176)});

  // Far ridge, then the near hill the gun stands on.
  QPainterPath ridge;
  ridge.moveTo(0, 200);
  ridge.cubicTo(60, 160, 120, 188, 170, 176);
  ridge.cubicTo(205, 168, 230, 180, 256, 172);
  ridge.lineTo(256, 256);
  ridge.lineTo(0, 256);
  ridge.closeSubpath();
  shapes.push_back({ridge, QColor(38, 58, 44)});
  QPainterPath hill;
  hill.moveTo(0, 214);
  hill.cubicTo(40, 186, 96, 184, 128, 204);
  hill.cubicTo(160, 222, 214, 214, 256, 200);
  hill.lineTo(256, 256);
  hill.lineTo(0, 256);
  hill.closeSubpath();
  shapes.push_back({hill, QColor(18, 30, 22)});

  // The gun: a barrel raised 40 degrees over a wheel.
  const QColor metal(206, 198, 176);
  QTransform barrel;
  barrel.translate(66, 190);
  barrel.rotate(-40);
  shapes.push_back({barrel.map(Polygon({{-8, -9}, {48, -7}, {48, 7}, {-8, 9}})), metal});
  shapes.push_back({Circle(66, 196, 15), metal});
  shapes.push_back({Circle(66, 196, 5), QColor(90, 84, 72)});

  // The shell's path: dots along a parabola from the muzzle to the burst.
  const QPointF muzzle(66 + 48 * std::cos(40 * M_PI / 180), 190 - 48 * std::sin(40 * M_PI / 180));
  const QPointF landing(206, 190);
  const double rise = 70;  // how far the top of the path lies above the line muzzle-burst
  for (int i = 1; i <= 7; ++i) {
    const double t = i / 8.0;
    const double x = muzzle.x() + (landing.x() - muzzle.x()) * t;
    const double base = muzzle.y() + (landing.y() - muzzle.y()) * t;
    const double y = base - 4 * rise * t * (1 - t);
    shapes.push_back({Circle(x, y, 4.2), QColor(255, 186, 90)});
  }

  // The burst: a ten-pointed star, red outside, yellow inside.
  auto burst = [&](double outer, double inner) {
    std::vector<QPointF> points;
    for (int k = 0; k < 20; ++k) {
      const double a = (k * 18 - 90) * M_PI / 180;
      const double r = k % 2 == 0 ? outer : inner;
      points.emplace_back(landing.x() + r * std::cos(a), landing.y() - 4 + r * std::sin(a));
    }
    return Polygon(points);
  };
  shapes.push_back({burst(34, 15), QColor(226, 72, 42)});
  shapes.push_back({burst(19, 9), QColor(255, 214, 92)});
  return shapes;
}

const QColor kSkyTop(10, 16, 44);
const QColor kSkyBottom(40, 58, 112);

QString Number(double v) { return QString::number(std::round(v * 100) / 100, 'g', 8); }

QString SvgPath(const QPainterPath& path) {
  QString d;
  for (int i = 0; i < path.elementCount(); ++i) {
    const QPainterPath::Element e = path.elementAt(i);
    switch (e.type) {
      case QPainterPath::MoveToElement: d += QStringLiteral("M%1 %2").arg(Number(e.x), Number(e.y)); break;
      case QPainterPath::LineToElement: d += QStringLiteral("L%1 %2").arg(Number(e.x), Number(e.y)); break;
      case QPainterPath::CurveToElement: {
        const QPainterPath::Element c2 = path.elementAt(i + 1);
        const QPainterPath::Element end = path.elementAt(i + 2);
        d += QStringLiteral("C%1 %2 %3 %4 %5 %6")
                 .arg(Number(e.x), Number(e.y), Number(c2.x), Number(c2.y), Number(end.x), Number(end.y));
        i += 2;
        break;
      }
      case QPainterPath::CurveToDataElement: break;
    }
  }
  return d + QLatin1Char('Z');
}

QByteArray Svg(const std::vector<Shape>& shapes) {
  QString s = QStringLiteral(
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                  "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
                  "  <defs>\n"
                  "    <linearGradient id=\"sky\" x1=\"0\" y1=\"12\" x2=\"0\" y2=\"244\" gradientUnits=\"userSpaceOnUse\">\n"
                  "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
                  "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
                  "    </linearGradient>\n"
                  "    <clipPath id=\"frame\"><path d=\"%3\"/></clipPath>\n"
                  "  </defs>\n"
                  "  <path d=\"%3\" fill=\"url(#sky)\"/>\n"
                  "  <g clip-path=\"url(#frame)\">\n")
                  .arg(kSkyTop.name(), kSkyBottom.name(), SvgPath(Frame()));
  for (const Shape& shape : shapes)
    s += QStringLiteral("    <path d=\"%1\" fill=\"%2\" fill-rule=\"evenodd\"/>\n").arg(SvgPath(shape.path), shape.fill.name());
  s += QStringLiteral("  </g>\n</svg>\n");
  return s.toUtf8();
}

QImage Png(const std::vector<Shape>& shapes, int size) {
  QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(size / kCanvas, size / kCanvas);
  QLinearGradient sky(0, 12, 0, 244);
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyBottom);
  p.setPen(Qt::NoPen);
  p.fillPath(Frame(), sky);
  p.setClipPath(Frame());
  for (const Shape& shape : shapes) {
    QPainterPath path = shape.path;
    path.setFillRule(Qt::OddEvenFill);
    p.fillPath(path, shape.fill);
  }
  p.end();
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  QDir().mkpath(out);
  const std::vector<Shape> shapes = Scene();
  QFile svg(out + QStringLiteral("/org.varnholt.Varnholt.svg"));
  if (!svg.open(QIODevice::WriteOnly) || svg.write(Svg(shapes)) < 0) return 1;
  for (int size : kSizes)
    if (!Png(shapes, size).save(out + QStringLiteral("/%1.png").arg(size))) return 1;
  return 0;
}
