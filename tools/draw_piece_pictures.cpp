// Draws the two artillery pieces of the battlefield: resources/pictures/piece_left.png (facing
// right) and piece_right.png (its mirror image). Run from the repository's root:
//   cmake -S . -B build/tools -DVARNHOLT_TOOLS=ON && cmake --build build/tools --target draw_piece_pictures
//   build/tools/draw_piece_pictures resources/pictures
// The picture stands in a box whose lower third lies below the ground line, so the piece
// itself fills the upper two thirds.

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QString>
#include <cstdio>

namespace {

QImage DrawPiece() {
  const int size = 128;
  QImage image(size, size, QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  const double groundLine = size * 30.0 / 46.0;

  // Trail of the carriage, resting on the ground behind the wheel.
  QPainterPath trail;
  trail.moveTo(12, groundLine);
  trail.lineTo(58, groundLine - 26);
  trail.lineTo(64, groundLine - 18);
  trail.lineTo(20, groundLine + 2);
  trail.closeSubpath();
  p.setPen(QPen(QColor(40, 30, 10), 3));
  p.setBrush(QColor(150, 120, 60));
  p.drawPath(trail);

  // Barrel, raised towards the enemy.
  p.save();
  p.translate(58, groundLine - 26);
  p.rotate(-38);
  QPainterPath barrel;
  barrel.addRoundedRect(QRectF(-14, -8, 76, 16), 5, 5);
  p.setPen(QPen(QColor(30, 40, 30), 3));
  p.setBrush(QColor(170, 190, 170));
  p.drawPath(barrel);
  p.setBrush(QColor(120, 140, 120));
  p.drawRect(QRectF(58, -10, 8, 20));  // muzzle ring
  p.restore();

  // Wheel with hub and spokes.
  const QPointF hub(58, groundLine - 22);
  const double r = 22;
  p.setPen(QPen(QColor(20, 20, 20), 4));
  p.setBrush(QColor(110, 80, 40));
  p.drawEllipse(hub, r, r);
  p.setPen(QPen(QColor(230, 200, 120), 3));
  for (int i = 0; i < 4; ++i) {
    p.save();
    p.translate(hub);
    p.rotate(i * 45.0);
    p.drawLine(QPointF(-r + 3, 0), QPointF(r - 3, 0));
    p.restore();
  }
  p.setBrush(QColor(230, 200, 120));
  p.drawEllipse(hub, 4, 4);
  return image;
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("resources/pictures");
  const QImage left = DrawPiece();
  const QImage right = left.mirrored(true, false);
  if (!left.save(dir + "/piece_left.png") || !right.save(dir + "/piece_right.png")) {
    std::fprintf(stderr, "cannot write the pictures into %s\n", qPrintable(dir));
    return 1;
  }
  return 0;
}
