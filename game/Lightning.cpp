/*
 * Plans a whole lightning strike as data, from random draws and the terrain, without drawing it.
 * LightningTick takes the chance and hands over to PlanLightning, which has GrowBolt build each
 * bolt and then picks the pause and the thunder. One mode variable runs through all bolts of a
 * strike, so a new bolt's first mode depends on the previous bolt's last. The order of the draws
 * matters, because they all come from the same source.
 */
#include "game/Lightning.h"

#include <algorithm>

#include "common/Standard.h"

namespace game {
namespace {

using Standard::RandomInt;

Bolt GrowBolt(RandomSource& random, const Terrain& terrain, FieldPoint start, int& mode) {
  Bolt bolt;
  int x = start.x, y = start.y;
  for (;;) {
    const int n = static_cast<int>(bolt.points.size());
    // This is tested only between groups of 1 to 4 points, so a bolt that goes from 98 to 101
    // points passes 100 without an update.
    if (n % 100 == 0) {
      mode = NextZigzagMode(random, mode);
      bolt.modes.push_back({n, mode});
    }
    const int direction = RandomInt(random, -1, 0) == -1 ? 1 : -1;
    const int length = RandomInt(random, 1, 4);
    for (int step = 0; step < length; ++step) {
      // Storing before moving makes points[0] the start and gives each bolt at least one point for
      // a branch to use.
      bolt.points.push_back({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)});
      x += direction;
      y -= 1;
    }
    if (x < 5 || x > 995 || y <= terrain(x) + 5) return bolt;
    if (mode == 1) x -= RandomInt(random, 1, 3);
    if (mode == 3) x += RandomInt(random, 1, 3);
  }
}

}  // namespace

int NextZigzagMode(RandomSource& random, int mode) {
  switch (mode) {
    case 1:
      return 1 + RandomInt(random, 0, 1);
    case 3:
      return 3 - RandomInt(random, 0, 1);
    default:
      return RandomInt(random, 1, 3);
  }
}

std::string ThunderFor(RandomSource& random, int bolts) {
  const bool first = RandomInt(random, 1, 2) == 1;
  if (bolts <= 2) return first ? "thunder1" : "thunder2";
  return first ? "thunder2" : "thunder3";
}

std::optional<Lightning> LightningTick(RandomSource& random, const Terrain& terrain, bool soundOn) {
  if (RandomInt(random, 1, 10) != 1) return std::nullopt;
  return PlanLightning(random, terrain, soundOn);
}

Lightning PlanLightning(RandomSource& random, const Terrain& terrain, bool soundOn) {
  Lightning strike;
  const int count = RandomInt(random, 1, 4);
  int mode = 0;
  for (int b = 1; b <= count; ++b) {
    FieldPoint start;
    int branchFrom = 0;
    // The first bolt has no previous one to branch from, and the short circuit spares it the draw.
    if (b == 1 || RandomInt(random, -1, 0) == -1) {
      start = {RandomInt(random, 50, 950), 999};
    } else {
      const std::vector<FieldPoint>& previous = strike.bolts.back().points;
      // A previous bolt of 200 points gives the range 60 to 120, one of 3 points gives 0 to 1.
      const int n = static_cast<int>(previous.size());
      // Whole-number arithmetic, so a product like 0.3 x 10 cannot floor to 2.
      const int m = RandomInt(random, static_cast<std::int16_t>(3 * n / 10), static_cast<std::int16_t>(6 * n / 10));
      // m = 0 names no point of that bolt; its first point is the nearest real one.
      branchFrom = std::max(m, 1);
      start = previous[static_cast<std::size_t>(branchFrom - 1)];
    }
    strike.bolts.push_back(GrowBolt(random, terrain, start, mode));
    strike.bolts.back().branchFrom = branchFrom;
  }
  strike.pauseMilliseconds = RandomInt(random, 50, static_cast<std::int16_t>(50 * (count + 1)));
  if (soundOn) strike.thunder = ThunderFor(random, count);
  return strike;
}

}  // namespace game
