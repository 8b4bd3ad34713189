#pragma once
// The flight of one shell and the judgement of where it ended.

#include <cstdint>
#include <vector>

#include "game/Battlefield.h"

namespace game {

struct FieldPoint {
  std::int16_t x = 0, y = 0;
  friend bool operator==(const FieldPoint&, const FieldPoint&) = default;
};

enum class ShotEnd { OutOfBounds, SelfHit, DirectHit, NearMiss, Miss };

// Every drawn point of a flight, in order; the last one is where the shell ended (on the
// ground, or the first point outside columns 1..1000).
std::vector<FieldPoint> FlyShell(FieldPoint start, int speed, int angle, int player, int wind, const Terrain& terrain);

struct ShotJudgement {
  ShotEnd end = ShotEnd::Miss;
  std::int16_t Casualties = 0;  // near miss only
  FieldPoint burst;  // where Explode is centred before its kind's own offset; unused out of bounds
};

// The end classes are tested in the order of ShotEnd, so a shell within 4 columns of its own
// piece is a self hit even when the enemy piece is as close.
ShotJudgement JudgeShot(FieldPoint impact, int shooterX, int enemyX, int enemyMenLeft);

// Men a near miss d columns (6..13) from a piece with menLeft men kills, halves to even.
std::int16_t NearMissCasualties(int d, int menLeft);

// One whole shot of `player` from its piece on `field`: the flight from the muzzle (8 units
// above the ground under the piece) and its judgement.
struct Shot {
  std::vector<FieldPoint> points;
  FieldPoint impact;
  ShotJudgement judgement;
};
Shot FireShot(const Battlefield& field, int player, int speed, int angle, int wind, int enemyMenLeft);

}  // namespace game
