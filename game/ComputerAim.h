#pragma once
// How the computer opponent (always player 2, shooting left at player 1) sets its speed and
// angle for the next shot: a first estimate from the battlefield, then corrections from where
// its previous shell ended. Plain logic; the game window applies the result to its sliders.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

class RandomSource;

// The state of one slider: its value and the range it keeps the value in.
struct AimSlider {
  int value = 0;
  int minimum = 0;
  int maximum = 0;
};

// What the computer looks at on the battlefield. `terrain[x - 1]` is the ground height of
// column x (1..1000); pieces are indexed 1 (left, the target) and 2 (right, the computer).
struct AimField {
  std::span<const std::int16_t> terrain;
  int pieceX1 = 0;
  int pieceY1 = 0;
  int pieceX2 = 0;
  int pieceY2 = 0;
  int ridgeX = 0;
  int wind = 0;

  int TerrainAt(int x) const { return terrain[static_cast<std::size_t>(x - 1)]; }
};

// One slider movement, in the order the computer makes them.
struct AimChange {
  enum Slider { Speed, Angle } slider;
  int value;
  bool operator==(const AimChange&) const = default;
};

struct AimResult {
  int speed = 0;
  int angle = 0;
  int skillError = 0;  // r of this shot
  std::vector<AimChange> changes;
};

// The computer's memory of one set, kept by the set's model (game::SetPlay) for the set.
class ComputerAim {
 public:
  // Signed distance from player 1's piece to where the last shell ended (positive: short,
  // on the computer's side); 0 when there is no shot to learn from.
  std::int16_t Miss() const { return miss_; }
  // Column where the computer's last shell ended; may lie outside 1..1000.
  std::int16_t LastImpact() const { return lastImpact_; }
  // Lowest elevation the computer uses; fixed by its first estimate.
  std::int16_t MinAngle() const { return minAngle_; }

  // Where a shell fired by `player` ended. The computer (player 2) learns from its own shells
  // only: a human's shot between two of its own leaves the memory as it was.
  void Remember(int player, std::int16_t impact) {
    if (player == 2) lastImpact_ = impact;
  }

  // A shot that missed is never fired again on the same battlefield: the speed walks one step
  // at a time towards the target until the settings are new. Off, the corrections alone
  // decide, and at Good (no skill error) a miss inside their dead band repeats until the
  // computer's men have deserted.
  bool AvoidRepeatedMisses = true;

  // Start of a set: the next shot is estimated afresh.
  void Forget() { miss_ = 0; }

  // Skill 4 = Good, 5 = Fair, 6 = Poor; any other value plays as Fair.
  static int EffectiveSkill(int skillLevel);

  // The speed and angle of the next shot. Every change is applied to the slider at once and
  // brought back into its range at once, so later steps build on the clamped value.
  AimResult ComputerTurn(const AimField& field, AimSlider speed, AimSlider angle, int skillLevel, RandomSource& random);

  // The elevation that clears the ridge as seen from the computer's piece: at least 72.
  static int MinimumAngle(const AimField& field);

 private:
  friend struct ComputerAimRecall;  // tests start from a memory they describe
  class SliderMoves;
  struct FieldKey {
    int pieceX1 = 0, pieceY1 = 0, pieceX2 = 0, ridgeX = 0;
    bool operator==(const FieldKey&) const = default;
  };
  void AvoidRepeatedMiss(const AimField& field, SliderMoves& moves);

  std::int16_t miss_ = 0;
  std::int16_t lastImpact_ = 0;
  std::int16_t minAngle_ = 0;
  FieldKey firedOn_;
  std::vector<std::pair<int, int>> fired_;  // speed and angle of the shots on that battlefield
};
