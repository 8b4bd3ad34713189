/*
 * Plans a meteor's path and works out which points each frame must restore or show. PlanMeteor
 * walks one column per step and records the colour under each point for the later restoring. The
 * pace functions turn elapsed time into a point index, and MeteorPlayback turns that index into
 * the changes since its last frame, so a late frame restores several points at once.
 */
#include "game/Meteor.h"

#include <algorithm>
#include <cmath>

#include "common/Standard.h"
#include "common/Support.h"

namespace game {
namespace {

constexpr int kMaxSteps = 1200;
constexpr std::int64_t kIterationsPerSpeedStep = 15000;

}  // namespace

std::optional<Meteor> MeteorTick(RandomSource& random, const Terrain& terrain, const FieldColourReader& colours) {
  if (Standard::RandomInt(random, 1, 20) != 1) return std::nullopt;
  return PlanMeteor(random, terrain, colours);
}

Meteor PlanMeteor(RandomSource& random, const Terrain& terrain, const FieldColourReader& colours) {
  // Clamping sends the 502 values from -500 to 1 onto column 1 and as many onto 999, so about half
  // of the 2001 values lead to a side start.
  int x = std::clamp<int>(Standard::RandomInt(random, -500, 1500), 1, 999);
  int y;
  if (x == 1 || x == 999) {
    // Left as it stands, a border start would end at its first step, unseen; enter from that
    // side instead, just inside the columns the flight may use.
    x = x == 1 ? 15 : 985;
    y = Standard::RandomInt(random, static_cast<std::int16_t>(terrain(x) + 20), 980);
  } else {
    y = Standard::RandomInt(random, 900, 999);
  }

  int direction;
  if (x < 100) {
    direction = 1;
  } else if (x > 900) {
    direction = -1;
  } else {
    direction = Standard::RandomInt(random, -1, 0) == -1 ? 1 : -1;
  }
  // Drawn once for the whole flight: with 0 each step falls by 0 or 1, with -1 by 1 or 2.
  const int bias = Standard::RandomInt(random, -1, 0);

  Meteor m;
  for (int i = 1; i <= kMaxSteps; ++i) {
    x += direction;
    y += Standard::RandomInt(random, -1, 0) + bias;
    const bool grounded = y <= terrain.At(x) + 15;
    // The test follows the move, so a side start at 15 is first checked at 16. Ground wins when a
    // step meets both limits.
    if (grounded || x < 15 || x > 985) {
      if (grounded) m.strike = FieldPoint{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
      break;
    }
    m.points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), colours(x, y), 2});
  }

  // The pen widths are drawn while drawing, after the whole path.
  std::int8_t width = 2;
  for (MeteorPoint& p : m.points) {
    // 5 - width switches between 2 and 3.
    if (Standard::RandomInt(random, 1, 20) == 10) width = static_cast<std::int8_t>(5 - width);
    p.width = width;
  }
  return m;
}

std::int64_t MeteorPointNanoseconds(int gameSpeed) {
  // Speed 50 gives 50 x 15000 = 750000 iterations; a speed above 100 counts as 100 instead of
  // going negative.
  const std::int64_t iterations = std::max(0, 100 - gameSpeed) * kIterationsPerSpeedStep;
  return std::llround(Support::DelayNanoseconds(static_cast<std::int32_t>(iterations)));
}

std::int64_t MeteorNominalNanoseconds(std::size_t count, int gameSpeed) {
  return static_cast<std::int64_t>(count) * MeteorPointNanoseconds(gameSpeed);
}

std::size_t MeteorPointDue(std::int64_t elapsed, std::size_t count, int gameSpeed) {
  const std::int64_t interval = MeteorPointNanoseconds(gameSpeed);
  if (elapsed < 0) return 0;
  // Guards the division below: with no wait per point, the whole meteor is due at once.
  if (interval <= 0) return count;
  return static_cast<std::size_t>(std::min<std::int64_t>(elapsed / interval, static_cast<std::int64_t>(count)));
}

MeteorFrame MeteorPlayback::Advance(std::int64_t elapsed) {
  MeteorFrame f;
  if (finished_) {
    f.restoreFrom = f.restoreTo = count_;
    f.finished = true;
    return f;
  }
  const std::size_t due = MeteorPointDue(elapsed, count_, gameSpeed_);
  // At 0.3 ms a point, a first frame at 0 ms shows point 0; the next at 16 ms finds point 53 due,
  // restores 0 to 52 and shows 53. Points 1 to 52 never turn yellow.
  f.restoreFrom = restored_;
  f.restoreTo = std::max(restored_, due);
  restored_ = f.restoreTo;
  if (due < count_) {
    if (shown_ != due) {
      f.yellow = due;
      shown_ = due;
    }
  } else {
    finished_ = true;
    f.finished = true;
  }
  return f;
}

}  // namespace game
