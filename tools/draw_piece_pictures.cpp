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
  // On the field the whole picture is only 5 to 30 pixels across: broad shapes, strong
  // outlines and light colours that stand out against the night sky and every ground colour.
  const QColor outline(15, 15, 15);

  // Trail of the carriage, resting on the ground behind the wheel.
  QPainterPath trail;
  trail.moveTo(6, groundLine);
  trail.lineTo(56, groundLine - 34);
  trail.lineTo(66, groundLine - 22);
  trail.lineTo(16, groundLine + 3);
  trail.closeSubpath();
  p.setPen(QPen(outline, 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.setBrush(QColor(176, 134, 70));
  p.drawPath(trail);

  // Barrel, raised towards the enemy.
  p.save();
  p.translate(58, groundLine - 30);
  p.rotate(-36);
  QPainterPath barrel;
  barrel.addRoundedRect(QRectF(-16, -11, 82, 22), 7, 7);
  p.setPen(QPen(outline, 5));
  p.setBrush(QColor(205, 218, 205));
  p.drawPath(barrel);
  p.setBrush(QColor(150, 170, 150));
  p.drawRoundedRect(QRectF(56, -14, 12, 28), 3, 3);  // muzzle ring
  p.restore();

  // Wheel: dark rim, light felloe, spokes and hub.
  const QPointF hub(56, groundLine - 27);
  const double r = 27;
  p.setPen(QPen(outline, 6));
  p.setBrush(QColor(120, 82, 36));
  p.drawEllipse(hub, r, r);
  p.setPen(QPen(QColor(240, 208, 128), 5));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(hub, r - 7, r - 7);
  for (int i = 0; i < 3; ++i) {
    p.save();
    p.translate(hub);
    p.rotate(i * 60.0);
    p.drawLine(QPointF(-r + 8, 0), QPointF(r - 8, 0));
    p.restore();
  }
  p.setPen(QPen(outline, 3));
  p.setBrush(QColor(240, 208, 128));
  p.drawEllipse(hub, 7, 7);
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
