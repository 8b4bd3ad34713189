#include "game/SetPlay.h"

#include <vector>

#include "common/Players.h"
#include "common/Standard.h"
#include "game/Wind.h"
#include "shell/basVarnholt.h"

namespace game {

SetPlay::SetPlay(basVarnholt::Session& session, RandomSource& random, const Clock& clock)
    : s_(session), random_(random), clock_(clock) {}

// Across the network both players are people, whatever their names.
bool SetPlay::AgainstComputer() const {
  return s_.LocalPlayer == 0 && s_.PlayerNames[2] == QLatin1String(kComputerName);
}

void SetPlay::StartSet() {
  for (int i = 1; i <= 2; ++i) {
    s_.RoundsWon[i] = 0;
    s_.TotalKills[i] = 0;
  }
  roundNumber_ = 0;
  shotsInSet_ = 0;
  s_.SetCompleted = false;
}

void SetPlay::StartRound(bool windOn) {
  for (int i = 1; i <= 2; ++i) {
    menLeft_[i] = 100;
    s_.RoundKills[i] = 0;
    s_.ShotsFired[i] = 0;
  }
  ++roundNumber_;
  if (windOn) SetWindOn(true);
  if (roundNumber_ == 1) {
    if (AgainstComputer()) {
      turn_ = 1;
      aim_.Forget();
    } else {
      turn_ = static_cast<std::int16_t>(Standard::RandomInt(random_, 1, 2));
    }
  } else {
    turn_ = static_cast<std::int16_t>(3 - s_.RoundWinner);
  }
  s_.RoundWinner = 0;
  flags_ = {};
  s_.SelfHit = false;
  s_.DirectHit = false;
  s_.NearMiss = false;
  field_ = GenerateBattlefield(random_, roundNumber_, s_.NumRounds, moonShadowOffset_);
}

TurnStart SetPlay::BeginTurn() {
  s_.NearMiss = false;
  flags_.NearMiss = false;
  if (menLeft_[turn_] < 1) {
    s_.RoundWinner = static_cast<std::int16_t>(3 - turn_);
    phase_ = Phase::BetweenRounds;
    return TurnStart::NoMen;
  }
  if (IsComputerTurn()) {
    phase_ = Phase::ComputerThinking;
    return TurnStart::Computer;
  }
  phase_ = Phase::AwaitingHuman;
  Touch();
  return TurnStart::Human;
}

AimResult SetPlay::ComputerDecision(AimSlider speed, AimSlider angle) {
  std::vector<std::int16_t> heights(kFieldColumns);
  for (int x = 1; x <= kFieldColumns; ++x) heights[static_cast<std::size_t>(x - 1)] = field_.terrain(x);
  const AimField view{heights,          field_.PieceX[1], field_.PieceY[1], field_.PieceX[2],
                      field_.PieceY[2], field_.RidgeX,    wind_};
  return aim_.ComputerTurn(view, speed, angle, s_.SkillLevel, random_);
}

Shot SetPlay::Fire(int speed, int angle) {
  const int me = turn_;
  s_.ShotsFired[me] = static_cast<std::int16_t>(s_.ShotsFired[me] + 1);
  ++shotsInSet_;
  Shot shot = FireShot(field_, me, speed, angle, wind_, menLeft_[3 - me]);
  if (IsComputerTurn()) aim_.ComputerLastImpact = shot.impact.x;
  flags_ = FlagsFor(shot.judgement);
  s_.SelfHit = flags_.SelfHit;
  s_.DirectHit = flags_.DirectHit;
  s_.NearMiss = flags_.NearMiss;
  phase_ = Phase::ShellInFlight;
  return shot;
}

AfterShot SetPlay::Resolve() {
  return ResolveShot(flags_, {menLeft_, s_.RoundKills, s_.TotalKills, s_.RoundWinner, turn_}, random_);
}

void SetPlay::EndRound() {
  s_.RoundsWon[s_.RoundWinner] = static_cast<std::int16_t>(s_.RoundsWon[s_.RoundWinner] + 1);
  phase_ = Phase::BetweenRounds;
}

bool SetPlay::LastRound() const { return roundNumber_ >= s_.NumRounds; }

void SetPlay::EndSet() {
  s_.SetCompleted = true;
  phase_ = Phase::SetOver;
}

void SetPlay::Quit() { phase_ = Phase::Leaving; }

bool SetPlay::QuitNeedsConfirmation() const { return roundNumber_ >= 2 && roundNumber_ < s_.NumRounds; }

std::optional<Meteor> SetPlay::MeteorTick(const FieldColourReader& colours) {
  if (phase_ != Phase::AwaitingHuman || !IdleLongEnough()) return std::nullopt;
  std::optional<Meteor> meteor = game::MeteorTick(random_, field_.terrain, colours);
  if (meteor) phase_ = Phase::MeteorFalling;
  return meteor;
}

void SetPlay::EndMeteor() {
  if (phase_ == Phase::MeteorFalling) phase_ = Phase::AwaitingHuman;
}

std::optional<Lightning> SetPlay::LightningTick(bool soundOn) {
  if (phase_ != Phase::AwaitingHuman || !IdleLongEnough()) return std::nullopt;
  std::optional<Lightning> strike = game::LightningTick(random_, field_.terrain, soundOn);
  if (strike) phase_ = Phase::LightningStrike;
  return strike;
}

void SetPlay::EndLightning() {
  if (phase_ == Phase::LightningStrike) phase_ = Phase::AwaitingHuman;
}

std::optional<Meteor> SetPlay::StartMeteor(const FieldColourReader& colours) {
  if (phase_ != Phase::AwaitingHuman) return std::nullopt;
  phase_ = Phase::MeteorFalling;
  return PlanMeteor(random_, field_.terrain, colours);
}

std::optional<Lightning> SetPlay::StartLightning() {
  if (phase_ != Phase::AwaitingHuman) return std::nullopt;
  phase_ = Phase::LightningStrike;
  return PlanLightning(random_, field_.terrain, true);
}

void SetPlay::SetWindOn(bool on) { wind_ = on ? DrawWind(random_) : std::int16_t{0}; }

void SetPlay::Touch() { lastActivity_ = clock_.Now(); }

bool SetPlay::IdleLongEnough() const {
  return lastActivity_.isValid() && lastActivity_.secsTo(clock_.Now()) >= 12;
}

}  // namespace game
