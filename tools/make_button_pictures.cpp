// Draws the push buttons' icons and the custom mouse pointer, at one and two device pixels
// per pixel, into resources/pictures (or the folder given as the first argument).
// Icons get hard edges: the button leaves out only pixels of its mask colour, so a soft edge
// would show as a grey fringe.

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <cmath>
#include <functional>

namespace {

// Paints each picture with QPainter as vector shapes whose coordinates are fractions of the side
// length s, so a drawing function works at whatever size it is given. main pairs a name and a size
// with a drawing function, and Save runs that function twice on fresh transparent images, hardens
// the pixels and writes two PNG files. The drawing functions share small helpers for pens, discs,
// arrows and screens. Shapes are painted back to front and leave their pen and brush set on the
// painter, so the order of calls within a picture matters.
void PlayMark(QPainter& p, double s, double size);

using Draw = std::function<void(QPainter&, double s)>;

const QColor kOutline(40, 40, 48);

// The draw function works in a square from 0 to size at both scales, because the painter does the
// enlarging: size 16 gives files of 16 and 32 pixels, and s is 16 both times. Each pass has a new
// painter, so a draw function starts with the default pen, no brush and no leftover transform.
void Save(const QString& dir, const QString& name, int size, const Draw& draw) {
  for (int scale : {1, 2}) {
    // This format is not premultiplied, so the colour of a half-covered edge pixel can be read as
    // it is and made opaque below without turning darker.
    QImage image(size * scale, size * scale, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    {
      // The inner block ends the painter before the pixels are changed and the image is saved.
      QPainter p(&image);
      p.setRenderHint(QPainter::Antialiasing);
      p.scale(scale, scale);
      draw(p, size);
    }
    for (int y = 0; y < image.height(); ++y) {
      auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
      for (int x = 0; x < image.width(); ++x) {
        const QRgb c = row[x];
        // Alpha becomes all or nothing: 119 is cleared to transparent black, 120 turns into 255
        // with its colour kept.
        if (qAlpha(c) < 120) {
          row[x] = qRgba(0, 0, 0, 0);
          continue;
        }
        int r = qRed(c), g = qGreen(c), b = qBlue(c);
        // Only an exact match in all three channels is moved, by one step from 192 to 193.
        if (r == 0xC0 && g == 0xC0 && b == 0xC0) r = g = b = 0xC1;  // never the mask colour
        row[x] = qRgba(r, g, b, 255);
      }
    }
    // Qt looks for the @2x suffix by itself when it loads a picture for a screen with two device
    // pixels per pixel.
    const QString file = dir + "/" + name + (scale == 2 ? "@2x.png" : ".png");
    // A failed write is reported and the remaining pictures are still attempted.
    if (!image.save(file)) std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
  }
}

QPen Pen(const QColor& c, double width) { return QPen(c, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

void Disc(QPainter& p, double s, const QColor& fill) {
  // The rim takes its colour from the fill. Half of its width lies outside the ellipse, so the
  // disc reaches from about 0.024 to 0.976 of s and stays inside the image.
  p.setPen(Pen(fill.darker(170), s / 14));
  p.setBrush(fill);
  p.drawEllipse(QRectF(s * 0.06, s * 0.06, s * 0.88, s * 0.88));
}

void Check(QPainter& p, double s) {
  QPainterPath path;
  path.moveTo(s * 0.12, s * 0.55);
  path.lineTo(s * 0.40, s * 0.82);
  path.lineTo(s * 0.90, s * 0.18);
  p.setPen(Pen(QColor(20, 90, 20), s * 0.26));
  p.drawPath(path);
  // The same path again, but thinner, leaves a dark rim of (0.26 - 0.14) / 2 = 0.06 s on each
  // side, about one pixel at size 16. No brush has been set, so the open path is stroked and not
  // filled.
  p.setPen(Pen(QColor(70, 200, 60), s * 0.14));
  p.drawPath(path);
}

void Bars(QPainter& p, double s, int filled) {
  for (int i = 0; i < 3; ++i) {
    // The bars share a bottom line at 0.92 s and grow upwards: heights 0.35, 0.60 and 0.85 s put
    // their tops at 0.57, 0.32 and 0.07 s.
    const double h = s * (0.35 + 0.25 * i);
    const QRectF bar(s * (0.08 + 0.30 * i), s * 0.92 - h, s * 0.24, h);
    p.setPen(Pen(kOutline, s / 16));
    p.setBrush(i < filled ? QColor(250, 190, 40) : QColor(235, 235, 235));
    p.drawRect(bar);
  }
}

void Arrow(QPainter& p, double s, bool right, const QColor& fill) {
  QPolygonF a{{0.10, 0.38}, {0.52, 0.38}, {0.52, 0.14}, {0.92, 0.50}, {0.52, 0.86}, {0.52, 0.62}, {0.10, 0.62}};
  // The outline is given for a unit square and points right. For left, x is mirrored, so the tip
  // at 0.92 goes to 0.08.
  for (QPointF& pt : a) pt = QPointF((right ? pt.x() : 1.0 - pt.x()) * s, pt.y() * s);
  p.setPen(Pen(fill.darker(200), s / 14));
  p.setBrush(fill);
  p.drawPolygon(a);
}

void Cross(QPainter& p, double s, const QColor& fill) {
  Disc(p, s, fill);
  p.setPen(Pen(Qt::white, s * 0.14));
  p.drawLine(QPointF(s * 0.32, s * 0.32), QPointF(s * 0.68, s * 0.68));
  p.drawLine(QPointF(s * 0.68, s * 0.32), QPointF(s * 0.32, s * 0.68));
}

void Question(QPainter& p, double s) {
  Disc(p, s, QColor(60, 120, 220));
  QFont f("Liberation Sans");
  f.setBold(true);
  // The pixel size is a whole number, so 28 * 0.72 = 20.16 becomes 20; the painter's scale doubles
  // it for the larger file.
  f.setPixelSize(static_cast<int>(s * 0.72));
  p.setFont(f);
  p.setPen(Qt::white);
  p.drawText(QRectF(0, s * 0.02, s, s), Qt::AlignCenter, "?");
}

void Shoot(QPainter& p, double s) {
  // A burst behind a sight.
  QPolygonF star;
  for (int i = 0; i < 16; ++i) {
    // Odd corners lie on the inner radius and even ones on the outer, 22.5 degrees apart, which
    // makes eight points.
    const double r = (i % 2 ? 0.26 : 0.48) * s;
    const double a = i * 3.14159265358979 / 8;
    star << QPointF(s / 2 + r * std::cos(a), s / 2 + r * std::sin(a));
  }
  p.setPen(Pen(QColor(150, 40, 0), s / 20));
  p.setBrush(QColor(255, 150, 30));
  p.drawPolygon(star);
  p.setBrush(QColor(255, 235, 120));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(s / 2, s / 2), s * 0.17, s * 0.17);
  p.setPen(Pen(QColor(60, 20, 0), s / 14));
  p.drawLine(QPointF(s / 2, s * 0.30), QPointF(s / 2, s * 0.70));
  p.drawLine(QPointF(s * 0.30, s / 2), QPointF(s * 0.70, s / 2));
}

void Book(QPainter& p, double s) {
  p.setPen(Pen(QColor(60, 30, 10), s / 14));
  p.setBrush(QColor(170, 60, 40));
  p.drawRect(QRectF(s * 0.16, s * 0.10, s * 0.66, s * 0.80));
  p.setBrush(QColor(250, 245, 225));
  p.drawRect(QRectF(s * 0.30, s * 0.20, s * 0.44, s * 0.24));
  p.setPen(Pen(QColor(230, 200, 120), s / 10));
  p.drawLine(QPointF(s * 0.24, s * 0.14), QPointF(s * 0.24, s * 0.86));
}

void Printer(QPainter& p, double s) {
  p.setPen(Pen(kOutline, s / 14));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(s * 0.28, s * 0.08, s * 0.44, s * 0.34));
  p.setBrush(QColor(120, 130, 150));
  // The body hides the lower edge of the sheet behind it, and the next sheet is drawn over the
  // body, so the paper seems to pass through.
  p.drawRoundedRect(QRectF(s * 0.08, s * 0.36, s * 0.84, s * 0.36), s * 0.08, s * 0.08);
  p.setBrush(Qt::white);
  p.drawRect(QRectF(s * 0.26, s * 0.60, s * 0.48, s * 0.32));
  p.setPen(Pen(QColor(90, 220, 90), s / 10));
  // A point takes its shape from the pen, so the round cap makes this a dot s / 10 wide.
  p.drawPoint(QPointF(s * 0.78, s * 0.48));
}

void Plus(QPainter& p, double s) {
  Disc(p, s, QColor(50, 170, 70));
  p.setPen(Pen(Qt::white, s * 0.16));
  p.drawLine(QPointF(s * 0.5, s * 0.26), QPointF(s * 0.5, s * 0.74));
  p.drawLine(QPointF(s * 0.26, s * 0.5), QPointF(s * 0.74, s * 0.5));
}

void Pencil(QPainter& p, double s) {
  p.save();
  p.translate(s / 2, s / 2);
  // Positive angles turn clockwise in Qt, so the upright pencil, tip down, ends with its tip at
  // the lower left, near (0.19, 0.81) s.
  p.rotate(45);
  p.setPen(Pen(kOutline, s / 16));
  p.setBrush(QColor(250, 200, 60));
  p.drawRect(QRectF(-s * 0.12, -s * 0.44, s * 0.24, s * 0.60));
  p.setBrush(QColor(240, 130, 150));
  p.drawRect(QRectF(-s * 0.12, -s * 0.48, s * 0.24, s * 0.10));
  p.setBrush(QColor(240, 215, 170));
  p.drawPolygon(QPolygonF{{-s * 0.12, s * 0.16}, {s * 0.12, s * 0.16}, {0, s * 0.44}});
  p.restore();
}

void Door(QPainter& p, double s) {
  p.setPen(Pen(QColor(60, 35, 15), s / 14));
  p.setBrush(QColor(150, 95, 45));
  p.drawRect(QRectF(s * 0.12, s * 0.08, s * 0.46, s * 0.84));
  p.setBrush(QColor(250, 210, 80));
  p.setPen(Qt::NoPen);
  p.drawEllipse(QPointF(s * 0.48, s * 0.52), s * 0.05, s * 0.05);
  Arrow(p, s * 0.5, true, QColor(220, 50, 40));
  p.save();
  p.translate(s * 0.48, s * 0.25);
  Arrow(p, s * 0.5, true, QColor(220, 50, 40));
  p.restore();
}

void Envelope(QPainter& p, double s) {
  const QRectF body(s * 0.06, s * 0.20, s * 0.88, s * 0.62);
  p.setPen(Pen(kOutline, s / 16));
  p.setBrush(QColor(250, 246, 232));
  p.drawRect(body);
  // The folds of the back, then the closed flap over them.
  p.setPen(Pen(QColor(150, 140, 120), s / 22));
  p.drawLine(body.bottomLeft(), QPointF(s * 0.40, s * 0.52));
  p.drawLine(body.bottomRight(), QPointF(s * 0.60, s * 0.52));
  p.setPen(Pen(kOutline, s / 16));
  p.setBrush(QColor(235, 222, 190));
  p.drawPolygon(QPolygonF{body.topLeft(), body.topRight(), {s * 0.5, s * 0.58}});
  p.setPen(Pen(QColor(120, 20, 10), s / 28));
  p.setBrush(QColor(215, 45, 30));
  // The seal spans 0.47 to 0.65 s in height and covers the flap's tip at 0.58 s, so it must come
  // last.
  p.drawEllipse(QPointF(s * 0.5, s * 0.56), s * 0.09, s * 0.09);
}

// A strip of film with a play mark: the sets kept to be watched again.
void Film(QPainter& p, double s) {
  const QRectF strip(s * 0.08, s * 0.16, s * 0.84, s * 0.68);
  p.setPen(Pen(kOutline, s / 16));
  p.setBrush(QColor(60, 60, 70));
  p.drawRect(strip);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(235, 235, 220));
  for (int i = 0; i < 4; ++i) {
    const double x = s * (0.15 + 0.19 * i);
    p.drawRect(QRectF(x, s * 0.21, s * 0.09, s * 0.07));
    p.drawRect(QRectF(x, s * 0.72, s * 0.09, s * 0.07));
  }
  PlayMark(p, s, 0.5);
}

// A small screen on its stand: a computer of the duel.
void Screen(QPainter& p, double s, double x, double y, double w) {
  // x, y and w are already multiplied by s, which is used here only for the line width. With its
  // stand the screen is 0.92 w high.
  p.setPen(Pen(kOutline, s / 18));
  p.setBrush(QColor(70, 110, 200));
  p.drawRect(QRectF(x, y, w, w * 0.72));
  p.drawLine(QPointF(x + w * 0.5, y + w * 0.72), QPointF(x + w * 0.5, y + w * 0.92));
  p.drawLine(QPointF(x + w * 0.25, y + w * 0.92), QPointF(x + w * 0.75, y + w * 0.92));
}

// Hosting: a computer sending its word out in waves.
void Host(QPainter& p, double s) {
  Screen(p, s, s * 0.06, s * 0.40, s * 0.48);
  p.setBrush(Qt::NoBrush);
  for (int i = 0; i < 3; ++i) {
    const double r = s * (0.16 + 0.13 * i);
    p.setPen(Pen(QColor(230, 140, 20), s / 11));
    // Qt counts arc angles in sixteenths of a degree, anticlockwise from three o'clock: each wave
    // starts at 5 degrees and sweeps 80, up and to the right.
    p.drawArc(QRectF(s * 0.36 - r, s * 0.42 - r, 2 * r, 2 * r), 5 * 16, 80 * 16);
  }
}

// Joining: an arrow from one computer to another.
void Join(QPainter& p, double s) {
  Screen(p, s, s * 0.03, s * 0.12, s * 0.42);
  Screen(p, s, s * 0.55, s * 0.48, s * 0.42);
  QPainterPath path;
  path.moveTo(s * 0.26, s * 0.58);
  path.quadTo(s * 0.26, s * 0.80, s * 0.50, s * 0.80);
  // Screen leaves its blue brush set, and drawPath would fill the open curve with it.
  p.setBrush(Qt::NoBrush);
  p.setPen(Pen(QColor(20, 90, 20), s / 9));
  p.drawPath(path);
  p.setPen(Pen(QColor(20, 90, 20), s / 20));
  p.setBrush(QColor(90, 210, 80));
  p.drawPolygon(QPolygonF{{s * 0.46, s * 0.68}, {s * 0.46, s * 0.92}, {s * 0.58, s * 0.80}});
}

void PlayMark(QPainter& p, double s, double size) {
  // size is the mark's height as a share of s, and h is half of that height. With s = 16 and size
  // = 0.8, h is 6.4 and the triangle runs from 3.52 to 14.4 across and from 1.6 to 14.4 down.
  const double c = s * 0.5, h = s * size * 0.5;
  p.setPen(Pen(QColor(20, 90, 20), s / 20));
  p.setBrush(QColor(90, 210, 80));
  p.drawPolygon(QPolygonF{{c - h * 0.7, c - h}, {c - h * 0.7, c + h}, {c + h, c}});
}

void Pointer(QPainter& p, double s) {
  QPolygonF a{{0.03, 0.03}, {0.03, 0.80}, {0.24, 0.60}, {0.40, 0.94}, {0.54, 0.87}, {0.38, 0.54}, {0.66, 0.54}};
  for (QPointF& pt : a) pt *= s * 0.9;
  p.setPen(Pen(QColor(20, 20, 20), s / 20));
  p.setBrush(QColor(255, 200, 40));
  p.drawPolygon(a);
}

}  // namespace

int main(int argc, char** argv) {
  // This must be set before the application object is built, since the platform plugin is chosen
  // there. With it no display is needed.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Drawing text needs Qt's font system, which exists only once there is a QGuiApplication.
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/pictures");
  // Saving an image does not create folders, so the whole path is made first; one that already
  // exists is fine.
  QDir().mkpath(dir);
  Save(dir, "button_okay", 16, Check);
  Save(dir, "button_skill_poor", 16, [](QPainter& p, double s) { Bars(p, s, 1); });
  Save(dir, "button_skill_fair", 16, [](QPainter& p, double s) { Bars(p, s, 2); });
  Save(dir, "button_skill_good", 16, [](QPainter& p, double s) { Bars(p, s, 3); });
  Save(dir, "button_continue", 16, [](QPainter& p, double s) { Arrow(p, s, true, QColor(60, 120, 230)); });
  Save(dir, "button_shoot", 24, Shoot);
  Save(dir, "button_quit_set", 16, [](QPainter& p, double s) { Cross(p, s, QColor(210, 50, 40)); });
  Save(dir, "button_topic", 16, Book);
  Save(dir, "button_print", 16, Printer);
  Save(dir, "button_return", 16, [](QPainter& p, double s) { Arrow(p, s, false, QColor(220, 120, 30)); });
  Save(dir, "button_help", 28, Question);
  Save(dir, "button_add", 28, Plus);
  Save(dir, "button_modify", 28, Pencil);
  Save(dir, "button_delete", 28, [](QPainter& p, double s) { Cross(p, s, QColor(210, 50, 40)); });
  Save(dir, "button_quit", 28, Door);
  Save(dir, "button_mail", 28, Envelope);
  Save(dir, "button_replays", 28, Film);
  Save(dir, "button_host", 28, Host);
  Save(dir, "button_join", 28, Join);
  Save(dir, "button_watch", 16, [](QPainter& p, double s) { PlayMark(p, s, 0.8); });
  Save(dir, "cursor_pointer", 32, Pointer);
  return 0;
}
