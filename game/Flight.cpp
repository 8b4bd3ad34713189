/*
 * Computes a whole shot in one go: FireShot flies the shell from the muzzle, takes the last point
 * as the impact and has it judged against both pieces. Nothing is drawn or changed on the field
 * here.
 */
#include "game/Flight.h"

#include <cmath>
#include <numbers>

namespace game {

std::vector<FieldPoint> FlyShell(FieldPoint start, int speed, int angle, int player, int wind, const Terrain& terrain) {
  // Elevation becomes a lean from the vertical: 60 gives 30, negated for player 2 so that the
  // shell flies left.
  double a = 90 - angle;
  if (player == 2) a = -a;
  const double radians = a * (std::numbers::pi / 180.0);
  double vx = std::sin(radians) * speed / 10.0;
  const double vy = std::cos(radians) * speed / 10.0;
  const double x0 = start.x, y0 = start.y;

  std::vector<FieldPoint> points;
  points.reserve(256);
  float t = 0.0f;
  for (;;) {
    const double td = static_cast<double>(t);
    const double fx = (wind / 50.0 + vx) * td + x0;
    // Height comes from the total time, not step by step: with vy 10 it peaks 62.5 above the start
    // at t = 12.5.
    const double fy = (vy - td / 2.5) * td + y0;
    const FieldPoint p{static_cast<std::int16_t>(std::nearbyint(fx)), static_cast<std::int16_t>(std::nearbyint(fy))};
    points.push_back(p);
    t = t + 0.5f;
    vx = vx + (wind + vx) / 2500.0;
    // Tested before the ground, as the terrain is looked up by column. The point is already
    // stored, so the list is never empty.
    if (p.x < 1 || p.x > kFieldColumns) break;
    if (p.y - terrain(p.x) < 1) break;
  }
  return points;
}

std::int16_t NearMissCasualties(int d, int menLeft) {
  // With 20 men left, a distance of 6 gives 21 / 7 = 3.
  return static_cast<std::int16_t>(std::nearbyint((1.0 / (d + 1)) * (menLeft + 1)));
}

ShotJudgement JudgeShot(FieldPoint impact, int shooterX, int enemyX, int enemyMenLeft) {
  ShotJudgement j;
  j.burst = impact;
  const int x = impact.x;
  if (x < 5 || x > 995) {
    j.end = ShotEnd::OutOfBounds;
  } else if (std::abs(x - shooterX) < 5) {
    j.end = ShotEnd::SelfHit;
  } else {
    const int d = std::abs(x - enemyX);
    if (d < 6) {
      j.end = ShotEnd::DirectHit;
    } else if (d < 14) {
      j.end = ShotEnd::NearMiss;
      j.Casualties = NearMissCasualties(d, enemyMenLeft);
      // The burst moves to the enemy's column but keeps the impact's height.
      j.burst.x = static_cast<std::int16_t>(enemyX);
    } else {
      j.end = ShotEnd::Miss;
    }
  }
  return j;
}

Shot FireShot(const Battlefield& field, int player, int speed, int angle, int wind, int enemyMenLeft) {
  Shot s;
  const FieldPoint start{field.PieceX[player],
                         static_cast<std::int16_t>(field.PieceY[player] + 8)};
  s.points = FlyShell(start, speed, angle, player, wind, field.terrain);
  s.impact = s.points.back();
  s.judgement = JudgeShot(s.impact, field.PieceX[player],
                          field.PieceX[3 - player], enemyMenLeft);
  return s;
}

}  // namespace game
