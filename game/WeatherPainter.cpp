/*
 * Paints planned meteor frames and bolts on the screen layer, and reads back the colours the field
 * shows.
 */
#include "game/WeatherPainter.h"

#include "game/FieldSurface.h"

namespace game {
namespace {

QColor ToColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

FieldColourReader ColoursOf(const FieldSurface& surface) {
  // The reader keeps a reference, so the surface must outlive it.
  return [&surface](int x, int y) {
    const QColor c = surface.Point(x, y);
    return Rgb{static_cast<std::uint8_t>(c.red()), static_cast<std::uint8_t>(c.green()),
               static_cast<std::uint8_t>(c.blue())};
  };
}

void PaintMeteorFrame(FieldSurface& surface, const Meteor& meteor, const MeteorFrame& frame) {
  FieldSurface::Points points(surface, FieldSurface::Layer::Screen);
  // restoreTo is exclusive: 3 to 5 restores points 3 and 4. The yellow point is set afterwards, so
  // it stays visible where it overlaps a restored one.
  for (std::size_t i = frame.restoreFrom; i < frame.restoreTo && i < meteor.points.size(); ++i) {
    const MeteorPoint& p = meteor.points[i];
    points.Set(p.x, p.y, ToColor(p.under), p.width);
  }
  if (frame.yellow && *frame.yellow < meteor.points.size()) {
    const MeteorPoint& p = meteor.points[*frame.yellow];
    points.Set(p.x, p.y, ToColor(kMeteorYellow), p.width);
  }
}

void PaintBolt(FieldSurface& surface, const Bolt& bolt, int penWidth) {
  const QColor yellow = ToColor(kBoltYellow);
  FieldSurface::Points points(surface, FieldSurface::Layer::Screen);
  for (const FieldPoint& p : bolt.points) points.Set(p.x, p.y, yellow, penWidth);
}

}  // namespace game
