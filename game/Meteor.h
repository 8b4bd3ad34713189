#pragma once
// A meteor across the night sky: its whole path is planned before anything is drawn, then
// drawn point by point at a pace set by the game speed.
//
// How the game window runs a meteor tick (every 333 ms of the meteor timer):
//  1. Skip the tick (no draw at all) unless the players have been quiet for 12 whole seconds,
//     and while a meteor is still being drawn: such a tick starts no second meteor.
//  2. MeteorTick() draws the one-in-20 chance; std::nullopt means nothing more this tick.
//  3. With a meteor: turn the lightning timer off if the Lightning box is checked. Start a
//     MeteorPlayback and, on every frame, hand its Advance(elapsed) to PaintMeteorFrame()
//     (WeatherPainter.h); `elapsed` comes from a monotonic clock started with the meteor.
//  4. Once a frame reports `finished`: if `strike` is set, explode at it as a meteor's strike
//     (a plain, silent burst that changes the field as bursts do); then, Lightning box
//     checked, turn the lightning timer on again.
// Every RandomInt of the event is drawn here, in the order of the rules, and no other: the
// chance, the start column and height, the direction (only for starts in 100..900), the
// descent bias, one per step, and then one per recorded point for the pen width.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "common/Services.h"
#include "game/Battlefield.h"
#include "game/Flight.h"

namespace game {

// The colour the field shows at a field point (any coordinates; outside it reads black).
using FieldColourReader = std::function<Rgb(int x, int y)>;

inline constexpr Rgb kMeteorYellow{255, 255, 0};

struct MeteorPoint {
  std::int16_t x = 0, y = 0;
  Rgb under;  // the field's colour there before the meteor; drawn back after the yellow
  std::int8_t width = 2;  // pen width in pixels of both the yellow dot and its restoring
};

struct Meteor {
  std::vector<MeteorPoint> points;  // in drawing order; may be empty
  // Where it reached the ground (the step that stopped it, never drawn); std::nullopt when it
  // left the sky sideways.
  std::optional<FieldPoint> strike;
};

// One chance in 20, then the meteor's path.
std::optional<Meteor> MeteorTick(RandomSource& random, const Terrain& terrain, const FieldColourReader& colours);

// The path alone, without the chance. A start clamped onto column 1 or 999 enters from that
// side instead: it starts at column 15 or 985 at a height from Terrain(x) + 20 up to 980.
Meteor PlanMeteor(RandomSource& random, const Terrain& terrain, const FieldColourReader& colours);

// ---- Pace ----------------------------------------------------------------------------------
// Each point waits (100 - GameSpeed) x 15000 empty iterations of 0.4 ns: 0.594 ms at speed 1,
// 0.3 ms at 50, 6 us at 99.

std::int64_t MeteorPointNanoseconds(int gameSpeed);
// From the first yellow point until the last point is restored.
std::int64_t MeteorNominalNanoseconds(std::size_t count, int gameSpeed);
// The point shown in yellow `elapsed` nanoseconds after the meteor began; `count` once the
// last point's wait is over.
std::size_t MeteorPointDue(std::int64_t elapsed, std::size_t count, int gameSpeed);

// What one frame changes on the screen layer: first restore points [restoreFrom, restoreTo)
// in order (each was shown in yellow and has had its time), then show `yellow`.
struct MeteorFrame {
  std::size_t restoreFrom = 0, restoreTo = 0;
  std::optional<std::size_t> yellow;
  bool finished = false;  // everything restored and the last wait over: go on to the strike
};

// Frame-by-frame drawing of a meteor of `count` points from a monotonic clock. Whatever the
// frame rate, each frame shows the point due at that moment in yellow and everything before
// it restored, so the screen ends exactly as if every point had been drawn and restored in
// turn. The game speed is taken once, at the start.
class MeteorPlayback {
 public:
  MeteorPlayback(std::size_t count, int gameSpeed) : count_(count), gameSpeed_(gameSpeed) {}
  // `elapsed`: nanoseconds since the meteor began, never decreasing. A frame that changes
  // nothing returns an empty range and no yellow point.
  MeteorFrame Advance(std::int64_t elapsed);
  bool Finished() const { return finished_; }

 private:
  std::size_t count_;
  int gameSpeed_;
  std::size_t restored_ = 0;  // points before this one are restored
  std::optional<std::size_t> shown_;
  bool finished_ = false;
};

}  // namespace game
