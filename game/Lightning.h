#pragma once
// A lightning strike: one to four jagged bolts, planned whole before anything is drawn, then a
// pause and the thunder.
//
// How the game window runs a lightning tick (every 500 ms of the lightning timer):
//  1. Skip the tick (no draw at all) unless the players have been quiet for 12 whole seconds.
//  2. LightningTick() draws the one-in-ten chance; std::nullopt means nothing more this tick.
//  3. With a strike: turn the meteor timer off if the Meteors box is checked, and the
//     lightning timer off.
//  4. Disable all input to the game window, then draw the bolts in order on the screen layer
//     with PaintBolt() (WeatherPainter.h), as fast as frames allow (a bolt a frame will do).
//  5. Wait `pauseMilliseconds`; then, only when `thunder` is not empty, play it (without
//     waiting for it); refresh the field from its persistent picture, so the bolts vanish.
//  6. Two seconds later enable input again and, Meteors box checked, the meteor timer. The
//     lightning timer stays off until a meteor ends, BeginTurn gives a human the turn after a
//     shot, or the preferences are loaded.
// Every RandomInt of the event is drawn here, in the order of the rules, and no other; the
// thunder is drawn only when the sound is on.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Services.h"
#include "game/Battlefield.h"
#include "game/Flight.h"

namespace game {

inline constexpr Rgb kBoltYellow{255, 255, 0};

// Zigzag modes: 1 drifts left after each group, 3 drifts right, 2 goes straight; 0 is the
// start of a strike, before the first update.
struct ModeUpdate {
  int atPoint = 0;  // the bolt's point count when the mode was updated (a multiple of 100)
  int mode = 0;  // the mode from then on
};

struct Bolt {
  std::vector<FieldPoint> points;  // in drawing order; points[0] is the start
  // 0 for a bolt from the top of the sky; otherwise the point (1-based) of the previous bolt
  // this branch starts from. A drawn 0 (the previous bolt had under four points) starts the
  // branch at the previous bolt's first point and reads 1 here.
  int branchFrom = 0;
  std::vector<ModeUpdate> modes;
};

struct Lightning {
  std::vector<Bolt> bolts;  // 1 to 4
  int pauseMilliseconds = 0;  // after the last bolt: 50 to 50 x (bolts + 1)
  std::string thunder;  // "thunder1", "thunder2" or "thunder3"; empty with the sound off
};

// One chance in ten, then the strike.
std::optional<Lightning> LightningTick(RandomSource& random, const Terrain& terrain, bool soundOn);

// The strike alone, without the chance.
Lightning PlanLightning(RandomSource& random, const Terrain& terrain, bool soundOn);

// The zigzag mode after an update: 0 or 2 become 1..3, 1 stays 1 or becomes 2, 3 stays 3 or
// becomes 2.
int NextZigzagMode(RandomSource& random, int mode);

// One or two bolts: "thunder1" or "thunder2"; three or four: "thunder2" or "thunder3".
std::string ThunderFor(RandomSource& random, int bolts);

}  // namespace game
