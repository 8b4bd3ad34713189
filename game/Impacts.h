#pragma once
// What a burst looks like and what a shot does to the round.

#include <cstdint>

#include "common/Services.h"
#include "game/Flight.h"
#include "common/PerPlayer.h"

namespace game {

enum class BurstKind { Hit, NearMiss, Plain };

struct BurstLook {
  BurstKind kind = BurstKind::Plain;
  FieldPoint centre;
  int largestDot = 6;  // pixels; the crater is one pixel wider
  const char* sound = nullptr;  // nullptr: silent
};

// The burst for an explosion at (x, y) with the shot's hit flags; a meteor's burst
// (meteorStrike) is plain and silent.
BurstLook BurstFor(FieldPoint at, bool selfHit, bool directHit, bool nearMiss, bool meteorStrike);

// Hit flags and near-miss toll of the shot being resolved.
struct ShotFlags {
  bool SelfHit = false;
  bool DirectHit = false;
  bool NearMiss = false;
  std::int16_t Casualties = 0;
};
ShotFlags FlagsFor(const ShotJudgement& judgement);

enum class AfterShot { NextTurn, EndRound };

// The counters a shot's resolution changes.
struct RoundCounters {
  PerPlayer<std::int16_t>& MenLeft;
  PerPlayer<std::int16_t>& RoundKills;
  PerPlayer<std::int16_t>& TotalKills;
  std::int16_t& RoundWinner;
  std::int16_t& Turn;
};

// Credits kills to RoundKills and TotalKills, sets RoundWinner when the shot decided the
// round, and otherwise lets 1..15 of the shooter's men desert (never below 0) and passes the
// turn.
AfterShot ResolveShot(const ShotFlags& flags, const RoundCounters& c, RandomSource& random);

}  // namespace game
