#include "game/Impacts.h"

#include <algorithm>

#include "common/Standard.h"

namespace game {

BurstLook BurstFor(FieldPoint at, bool selfHit, bool directHit, bool nearMiss, bool meteorStrike) {
  BurstLook b;
  b.centre = at;
  if (directHit || selfHit) {
    b.kind = BurstKind::Hit;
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

AfterShot ResolveShot(const ShotFlags& flags, PerPlayer<std::int16_t>& menLeft, std::int16_t& turn,
                      basVarnholt::Session& s, RandomSource& random) {
  const int me = turn;
  const int other = 3 - turn;
  auto credit = [&s](int player, int men) {
    s.RoundKills[player] = static_cast<std::int16_t>(s.RoundKills[player] + men);
    s.TotalKills[player] = static_cast<std::int16_t>(s.TotalKills[player] + men);
  };
  if (flags.SelfHit) {
    s.RoundWinner = static_cast<std::int16_t>(other);
    credit(other, menLeft[me]);
  }
  if (flags.DirectHit) {
    s.RoundWinner = static_cast<std::int16_t>(me);
    credit(me, menLeft[other]);
  }
  if (flags.NearMiss) {
    menLeft[other] = static_cast<std::int16_t>(std::max(0, menLeft[other] - flags.Casualties));
    credit(me, flags.Casualties);
    if (menLeft[other] == 0) s.RoundWinner = static_cast<std::int16_t>(me);
  }
  if (s.RoundWinner != 0) return AfterShot::EndRound;
  const int deserters = Standard::RandomInt(random, 1, 15);
  menLeft[me] = static_cast<std::int16_t>(std::max(0, menLeft[me] - deserters));
  turn = static_cast<std::int16_t>(other);
  return AfterShot::NextTurn;
}

}  // namespace game
