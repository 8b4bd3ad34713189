/*
 * Picks the computer's next speed and angle by moving the sliders from where they stand. The first
 * shot is judged from distance, height difference and wind; later ones correct the last miss, so
 * lastImpact_ must hold the previous shell's column by then. Each move is clamped and recorded in
 * order in the result. The angle is then raised to the minimum if needed, and a repeated shot may
 * be shifted before the final values are read. The miss, the minimum angle and the shots fired
 * carry over between turns.
 */
#include "game/ComputerAim.h"

#include "common/Players.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/Standard.h"

namespace {

constexpr double kDegreesPerRadian = 57.2958;

}  // namespace

// Works on its own copies of the sliders and appends each move to the result, even one that the
// limits reduce to no change. The result must outlive it.
class ComputerAim::SliderMoves {
 public:
  SliderMoves(AimSlider speed, AimSlider angle, AimResult& result) : speed_(speed), angle_(angle), result_(result) {}

  void AddSpeed(int delta) { Set(speed_, AimChange::Speed, speed_.value + delta); }
  void AddAngle(int delta) { Set(angle_, AimChange::Angle, angle_.value + delta); }
  void SetAngle(int value) { Set(angle_, AimChange::Angle, value); }
  int Speed() const { return speed_.value; }
  int Angle() const { return angle_.value; }

 private:
  void Set(AimSlider& slider, AimChange::Slider which, int value) {
    slider.value = std::clamp(value, slider.minimum, slider.maximum);
    result_.changes.push_back({which, slider.value});
  }

  AimSlider speed_;
  AimSlider angle_;
  AimResult& result_;
};

void ComputerAim::AvoidRepeatedMiss(const AimField& field, SliderMoves& moves) {
  const FieldKey key{field.pieceX1, field.pieceY1, field.pieceX2, field.ridgeX};
  // Other positions mean another field, where the old shots say nothing.
  if (!(key == firedOn_)) {
    firedOn_ = key;
    fired_.clear();
  }
  auto firedBefore = [this, &moves] {
    return std::find(fired_.begin(), fired_.end(), std::pair{moves.Speed(), moves.Angle()}) != fired_.end();
  };
  // Every shot fired here so far missed (a hit ends the round). Positive misses fell short.
  int step = miss_ >= 0 ? 1 : -1;
  // Walks the speed one unit at a time and turns round at a slider's end. The limit on tries ends
  // the walk when every speed at this angle has been used.
  for (int tries = 0; firedBefore() && tries < 2000; ++tries) {
    const int before = moves.Speed();
    moves.AddSpeed(step);
    if (moves.Speed() == before) step = -step;
  }
  fired_.emplace_back(moves.Speed(), moves.Angle());
}

int ComputerAim::EffectiveSkill(int skillLevel) {
  switch (static_cast<Skill>(skillLevel)) {
    case Skill::Good:
    case Skill::Fair:
    case Skill::Poor: return skillLevel;
  }
  return static_cast<int>(Skill::Fair);
}

int ComputerAim::MinimumAngle(const AimField& field) {
  const int ridgeHeight = field.TerrainAt(field.ridgeX);
  if (field.pieceY2 > ridgeHeight) return 72;
  const double slope =
      static_cast<double>(ridgeHeight - field.pieceY2) / static_cast<double>(field.pieceX2 - field.ridgeX);
  // The angle from the piece up to the ridge top, plus 10 degrees to clear it: a rise of 600 over
  // 100 columns gives 80 + 10 = 90, while 300 over 300 gives 55 and so 72. The piece must not
  // stand in the ridge's column.
  const int g = static_cast<int>(std::floor(std::atan(slope) * kDegreesPerRadian)) + 10;
  return std::max(72, g);
}

AimResult ComputerAim::ComputerTurn(const AimField& field, AimSlider speed, AimSlider angle, int skillLevel,
                                    RandomSource& random) {
  const int skill = EffectiveSkill(skillLevel);
  AimResult result;
  SliderMoves moves(speed, angle, result);

  const int r = Standard::RandomInt(random, static_cast<std::int16_t>(4 - skill), static_cast<std::int16_t>(skill - 4));
  result.skillError = r;

  // A miss of 0 stands for no shot yet, so the opening estimate is made.
  if (miss_ == 0) {
    miss_ = static_cast<std::int16_t>(field.pieceX2 - field.pieceX1);
    minAngle_ = static_cast<std::int16_t>(MinimumAngle(field));
    moves.AddSpeed((field.pieceY1 - field.pieceY2) / 5);
    if (field.wind != 0) moves.AddSpeed(field.wind);
    moves.AddAngle(r / 2 + 3);
    moves.AddSpeed(r);
    // Near targets get a steeper shot: a distance of 400 adds 4 degrees, 800 takes 4 off.
    moves.AddAngle((600 - miss_) / 50);
  } else {
    miss_ = static_cast<std::int16_t>(lastImpact_ - field.pieceX1);
    if (lastImpact_ > field.ridgeX) {
      // The shell fell back on the computer's own side of the ridge.
      if (moves.Angle() < minAngle_ + 3) moves.AddAngle(2);
      moves.AddSpeed(miss_ / (skill + 4));
    } else if (lastImpact_ < 2) {
      const int k = Standard::RandomInt(random, 3, 5);
      moves.AddAngle(k);
      moves.AddSpeed(4 * k);
    } else if (std::abs(miss_) > 70) {
      // A shot 200 short lowers the angle by 4 and one 200 too far raises it by 4, before the
      // error r.
      moves.AddAngle(r - miss_ / 50);
      moves.AddSpeed(r);
    } else {
      moves.AddSpeed(2 * (miss_ / (skill + 3) + r));
    }
  }

  if (moves.Angle() < minAngle_) {
    // Raising a steep shot further costs range, so each missing degree adds 4 to the speed: 70
    // against a minimum of 72 gives 8 + r. This has to come before SetAngle, which wipes out the
    // difference.
    moves.AddSpeed((minAngle_ - moves.Angle()) * 4 + r);
    moves.SetAngle(minAngle_);
  }

  // Comes last, since only the final pair of speed and angle counts as a repeat.
  if (AvoidRepeatedMisses) AvoidRepeatedMiss(field, moves);
  result.speed = moves.Speed();
  result.angle = moves.Angle();
  return result;
}
