/*
 * Turns a judged shot into the look of its burst and its effect on the round. FlagsFor reduces the
 * judgement to flags, and ResolveShot applies them through the references in RoundCounters, so the
 * caller's own counters change.
 */
#include "game/Impacts.h"

#include <algorithm>

#include "common/Standard.h"

namespace game {

BurstLook BurstFor(FieldPoint at, bool selfHit, bool directHit, bool nearMiss, bool meteorStrike) {
  BurstLook b;
  b.centre = at;
  if (directHit || selfHit) {
    b.kind = BurstKind::Hit;
    // Field y grows upward, so a hit's burst is centred 16 above the point of impact.
    b.centre.y = static_cast<std::int16_t>(at.y + 16);
    b.largestDot = 22;
    b.sound = "bullseye";
  } else if (nearMiss) {
    b.kind = BurstKind::NearMiss;
    b.sound = "nearmiss";
  } else {
    b.sound = meteorStrike ? nullptr : "explosion";
  }
  return b;
}

ShotFlags FlagsFor(const ShotJudgement& judgement) {
  ShotFlags f;
  f.SelfHit = judgement.end == ShotEnd::SelfHit;
  f.DirectHit = judgement.end == ShotEnd::DirectHit;
  f.NearMiss = judgement.end == ShotEnd::NearMiss;
  f.Casualties = judgement.Casualties;
  return f;
}

AfterShot ResolveShot(const ShotFlags& flags, const RoundCounters& c, RandomSource& random) {
  const int me = c.Turn;
  // Players are numbered 1 and 2, so 3 - Turn is the opponent.
  const int other = 3 - c.Turn;
  auto credit = [&c](int player, int men) {
    c.RoundKills[player] = static_cast<std::int16_t>(c.RoundKills[player] + men);
    c.TotalKills[player] = static_cast<std::int16_t>(c.TotalKills[player] + men);
  };
  PerPlayer<std::int16_t>& menLeft = c.MenLeft;
  if (flags.SelfHit) {
    c.RoundWinner = static_cast<std::int16_t>(other);
    // The opponent is credited with all the men the shooter has left; menLeft itself is not
    // lowered.
    credit(other, menLeft[me]);
  }
  if (flags.DirectHit) {
    c.RoundWinner = static_cast<std::int16_t>(me);
    credit(me, menLeft[other]);
  }
  if (flags.NearMiss) {
    menLeft[other] = static_cast<std::int16_t>(std::max(0, menLeft[other] - flags.Casualties));
    credit(me, flags.Casualties);
    if (menLeft[other] == 0) c.RoundWinner = static_cast<std::int16_t>(me);
  }
  // RoundWinner must be 0 on entry for an undecided shot to reach the desertion and the change of
  // turn.
  if (c.RoundWinner != 0) return AfterShot::EndRound;
  const int deserters = Standard::RandomInt(random, 1, 15);
  menLeft[me] = static_cast<std::int16_t>(std::max(0, menLeft[me] - deserters));
  c.Turn = static_cast<std::int16_t>(other);
  return AfterShot::NextTurn;
}

}  // namespace game
