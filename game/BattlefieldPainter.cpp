/*
 * Repaints a whole field onto a cleared surface. The order of the calls is what layers the
 * picture: stars, moon, shadow, then ground.
 */
#include "game/BattlefieldPainter.h"

#include "game/FieldSurface.h"

namespace game {
namespace {

QColor ToColor(const Rgb& c) { return QColor(c.r, c.g, c.b); }

}  // namespace

void PaintBattlefield(FieldSurface& surface, const Battlefield& field, int penWidth) {
  surface.Clear();
  for (const Star& star : field.stars)
    surface.SetPoint(star.x, star.y, ToColor(StarColors()[static_cast<std::size_t>(star.colour)]),
                     FieldSurface::Layer::Image);
  if (field.moon) {
    surface.Disc(field.moon->MoonX, field.moon->MoonY, Moon::kRadius, ToColor(kMoonColour));
    // Drawn after the moon, so that the black disc cuts it down to a crescent.
    surface.Disc(field.moon->ShadowX, field.moon->MoonY, Moon::kRadius, Qt::black);
  }
  const QColor ground = ToColor(TerrainColors()[static_cast<std::size_t>(field.groundColour)]);
  // Odd columns run from the left and even ones from the right: k = 1 draws 1 and 1000, k = 999
  // draws 999 and 2. Each of the 1000 columns is drawn once.
  for (int k = 1; k <= 999; k += 2) {
    surface.VerticalLine(k, 1, field.terrain(k), ground, penWidth);
    surface.VerticalLine(1001 - k, 1, field.terrain(1001 - k), ground, penWidth);
  }
}

}  // namespace game
