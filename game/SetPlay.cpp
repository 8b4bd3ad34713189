/*
 * Keeps the rules and state of one set, from StartSet through its rounds and turns to EndSet or
 * Quit. A turn goes from BeginTurn, with ComputerDecision if the computer is to move, to Fire and
 * Resolve. phase_ records where the set stands and decides whether a meteor or lightning may
 * start. Random numbers come from a counted stream, and moves are logged with that count, so a
 * replay with the same seed can be brought to the same position.
 */
#include "game/SetPlay.h"

#include <algorithm>
#include <vector>

#include "common/Players.h"
#include "common/Random.h"
#include "common/Standard.h"
#include "game/Wind.h"
#include "shell/Session.h"

namespace game {
namespace {

// How long the players must leave the controls alone before a meteor or lightning may start.
constexpr std::int64_t kQuietMilliseconds = 12'000;

}  // namespace

// The random source is kept as a pointer and not owned here, so it has to outlive its use.
SetPlay::SetPlay(basVarnholt::Session& session, RandomSource& random, const Clock& clock)
    : s_(session), clock_(clock) {
  draws_.source = &random;
}

SetPlay::~SetPlay() = default;

// Switches to an owned generator and counts its draws from zero. Call it before StartRecording,
// which writes the seed into the log.
void SetPlay::UseSeed(std::uint64_t seed) {
  own_ = std::make_unique<MersenneRandom>(seed);
  draws_.source = own_.get();
  draws_.count = 0;
  seed_ = seed;
}

void SetPlay::StartRecording(RecordSink sink, const replay::Header& header, const replay::SetOptions& options) {
  sink_ = std::move(sink);
  replay::Players players;
  for (int i = 1; i <= 2; ++i) players.names[static_cast<std::size_t>(i - 1)] = s_.PlayerNames[i].toStdString();
  if (AgainstComputer()) {
    players.computer = 2;
    players.skill = ComputerAim::EffectiveSkill(s_.SkillLevel);
  }
  // These four records must come first and in this order: ReplayWatch and replay::Describe read
  // them by index.
  Emit(header);
  Emit(replay::Seed{seed_.value_or(0)});
  Emit(options);
  Emit(players);
}

void SetPlay::Emit(const replay::Record& record) const {
  if (sink_) sink_(record);
}

// Zero before the first turn, and also if the clock has been set back since the turn began.
std::int64_t SetPlay::MsIntoTurn() const {
  return turnStarted_.isValid() ? std::max<std::int64_t>(0, turnStarted_.msecsTo(clock_.NowUtc())) : 0;
}

// Across the network both players are people, whatever their names.
bool SetPlay::AgainstComputer() const {
  return s_.LocalPlayer == 0 && s_.PlayerNames[2] == QLatin1String(kComputerName);
}

void SetPlay::StartSet() {
  for (int i = 1; i <= 2; ++i) {
    s_.RoundsWon[i] = 0;
    s_.TotalKills[i] = 0;
  }
  // StartRound adds one first, so the first round is 1 and takes the branch that picks who starts.
  roundNumber_ = 0;
  shotsInSet_ = 0;
  lastImpact_ = {};
  s_.SetCompleted = false;
}

void SetPlay::StartRound(bool windOn) {
  for (int i = 1; i <= 2; ++i) {
    menLeft_[i] = 100;
    s_.RoundKills[i] = 0;
    s_.ShotsFired[i] = 0;
  }
  ++roundNumber_;
  // Wind, first player and battlefield draw from the same stream in this order. Changing the
  // order, or adding a draw, would make existing logs play out differently.
  if (windOn) wind_ = DrawWind(random_);
  if (roundNumber_ == 1) {
    if (AgainstComputer()) {
      // Against the computer the person starts, and no random number is drawn for it.
      turn_ = 1;
      aim_.Forget();
    } else {
      turn_ = static_cast<std::int16_t>(Standard::RandomInt(random_, 1, 2));
    }
  } else {
    // The loser of the last round starts: winner 1 gives 3 - 1 = 2. It must be read before
    // RoundWinner is cleared below.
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
  turnStarted_ = clock_.NowUtc();
  s_.NearMiss = false;
  flags_.NearMiss = false;
  // A player without men loses at the start of their turn; with turn 2 the winner is 1. EndRound
  // then uses RoundWinner to count the win.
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
  // Both are noted before the aim moves the sliders' values and draws random numbers; Fire puts
  // them in the record.
  aimFrom_ = std::array<int, 2>{speed.value, angle.value};
  drawsBeforeAim_ = draws_.count;
  return aim_.ComputerTurn(view, speed, angle, s_.SkillLevel, random_);
}

// Logs the shot before its effects are worked out, then copies the judgement into flags_ and the
// session. Resolve has to follow, since it applies those flags.
Shot SetPlay::Fire(int speed, int angle) {
  const int me = turn_;
  replay::Shot record{me, speed, angle, MsIntoTurn(), draws_.count, std::nullopt};
  if (IsComputerTurn()) {
    record.aimFrom = aimFrom_;
    // For the computer the count from before its aiming is logged, so that a replay can repeat the
    // aiming as well.
    record.draws = drawsBeforeAim_;
  }
  Emit(record);
  s_.ShotsFired[me] = static_cast<std::int16_t>(s_.ShotsFired[me] + 1);
  ++shotsInSet_;
  Shot shot = FireShot(field_, me, speed, angle, wind_, menLeft_[3 - me]);
  lastImpact_ = shot.impact;
  aim_.Remember(me, shot.impact.x);
  flags_ = FlagsFor(shot.judgement);
  s_.SelfHit = flags_.SelfHit;
  s_.DirectHit = flags_.DirectHit;
  s_.NearMiss = flags_.NearMiss;
  phase_ = Phase::ShellInFlight;
  return shot;
}

AfterShot SetPlay::Resolve() {
  const AfterShot after = ResolveShot(flags_, {menLeft_, s_.RoundKills, s_.TotalKills, s_.RoundWinner, turn_}, random_);
  // Taken after the shot is resolved, so the logged state includes its effects.
  // ReplayWatch::CheckShot compares against this.
  Emit(replay::Digest{Digest()});
  return after;
}

// RoundWinner is used as an index and must be 1 or 2 by now.
void SetPlay::EndRound() {
  s_.RoundsWon[s_.RoundWinner] = static_cast<std::int16_t>(s_.RoundsWon[s_.RoundWinner] + 1);
  phase_ = Phase::BetweenRounds;
}

bool SetPlay::LastRound() const { return roundNumber_ >= s_.NumRounds; }

void SetPlay::EndSet() {
  s_.SetCompleted = true;
  phase_ = Phase::SetOver;
  Emit(replay::End{true, Digest()});
}

void SetPlay::Quit() {
  // A finished set has its End record already, and a second Quit must not add another.
  if (phase_ != Phase::Leaving && phase_ != Phase::SetOver) {
    Emit(replay::Quit{MsIntoTurn(), draws_.count});
    Emit(replay::End{false, Digest()});
  }
  phase_ = Phase::Leaving;
}

void SetPlay::Abandon() {
  s_.SetCompleted = false;
  Quit();
}

// With five rounds this holds in rounds 2, 3 and 4, but not in the first or the last.
bool SetPlay::QuitNeedsConfirmation() const { return roundNumber_ >= 2 && roundNumber_ < s_.NumRounds; }

std::optional<Meteor> SetPlay::MeteorTick(const FieldColourReader& colours) {
  if (!IdleLongEnough()) return std::nullopt;
  return StartMeteor(colours);
}

// Skips the quiet time, because the log has already settled when the meteor came.
std::optional<Meteor> SetPlay::ReplayMeteor(const FieldColourReader& colours) { return StartMeteor(colours); }

std::optional<Meteor> SetPlay::StartMeteor(const FieldColourReader& colours) {
  if (phase_ != Phase::AwaitingHuman) return std::nullopt;
  // Built before the draws, so it holds the position a replay must reach first, but emitted only
  // if a meteor starts. Draws by ticks without one leave no record; SkipTo makes up for them.
  const replay::Hazard record{replay::HazardKind::Meteor, MsIntoTurn(), draws_.count, false};
  std::optional<Meteor> meteor = game::MeteorTick(random_, field_.terrain, colours);
  if (!meteor) return meteor;
  Emit(record);
  phase_ = Phase::MeteorFalling;
  return meteor;
}

void SetPlay::EndMeteor() {
  // The check keeps a set that was quit during the fall from returning to AwaitingHuman.
  if (phase_ == Phase::MeteorFalling) phase_ = Phase::AwaitingHuman;
}

std::optional<Lightning> SetPlay::LightningTick(bool soundOn) {
  if (!IdleLongEnough()) return std::nullopt;
  return StartLightning(soundOn);
}

std::optional<Lightning> SetPlay::ReplayLightning(bool soundOn) { return StartLightning(soundOn); }

std::optional<Lightning> SetPlay::StartLightning(bool soundOn) {
  if (phase_ != Phase::AwaitingHuman) return std::nullopt;
  // As with the meteor, time and draw count are taken before the attempt.
  const replay::Hazard record{replay::HazardKind::Lightning, MsIntoTurn(), draws_.count, soundOn};
  std::optional<Lightning> strike = game::LightningTick(random_, field_.terrain, soundOn);
  if (!strike) return strike;
  Emit(record);
  phase_ = Phase::LightningStrike;
  return strike;
}

void SetPlay::EndLightning() {
  if (phase_ == Phase::LightningStrike) phase_ = Phase::AwaitingHuman;
}

void SetPlay::SetWindOn(bool on) {
  // Logged before DrawWind, so the count is the one from before the draw.
  Emit(replay::WindChange{on, MsIntoTurn(), draws_.count});
  wind_ = on ? DrawWind(random_) : std::int16_t{0};
}

// Draws and discards numbers until the count is reached: from 40 to 45 takes five. A count already
// passed gives false, since the stream cannot go back. The first comparison also keeps the
// unsigned subtraction from wrapping.
bool SetPlay::SkipTo(std::uint64_t draws) {
  // Days of idle hazard ticks are far fewer; a larger count is a damaged log, not a wait.
  if (draws > draws_.count && draws - draws_.count > kLongestSkip) return false;
  while (draws_.count < draws) random_.Next();
  return draws_.count == draws;
}

replay::StateDigest SetPlay::Digest() const {
  replay::StateDigest d;
  d.round = roundNumber_;
  d.shot = s_.ShotsFired[1] + s_.ShotsFired[2];
  d.turn = turn_;
  for (int i = 1; i <= 2; ++i) {
    const auto n = static_cast<std::size_t>(i - 1);
    d.men[n] = menLeft_[i];
    d.kills[n] = s_.RoundKills[i];
    d.total[n] = s_.TotalKills[i];
    d.won[n] = s_.RoundsWon[i];
  }
  d.winner = s_.RoundWinner;
  d.wind = wind_;
  d.impact = {lastImpact_.x, lastImpact_.y};
  d.draws = draws_.count;
  // FNV-1a over the ground and the pieces: any change to a round's battlefield shows.
  std::uint64_t h = 14695981039346656037ull;
  // Feeds the low 16 bits, low byte first: 300 goes in as 44, then 1. Byte order and the order of
  // the calls below are part of the value, so changing either breaks comparison with saved logs.
  const auto mix = [&h](int v) {
    for (int byte = 0; byte < 2; ++byte) {
      h ^= static_cast<std::uint8_t>(static_cast<unsigned>(v) >> (8 * byte));
      h *= 1099511628211ull;
    }
  };
  for (int x = 1; x <= kFieldColumns; ++x) mix(field_.terrain(x));
  for (int i = 1; i <= 2; ++i) mix(field_.PieceX[i]), mix(field_.PieceY[i]);
  mix(field_.RidgeX);
  d.terrain = h;
  return d;
}

void SetPlay::Touch() { lastActivity_ = clock_.NowUtc(); }

// QuietMillisecondsLeft is also 0 before the first Touch, so the validity check is what holds
// hazards back until then.
bool SetPlay::IdleLongEnough() const { return lastActivity_.isValid() && QuietMillisecondsLeft() == 0; }

std::int64_t SetPlay::QuietMillisecondsLeft() const {
  if (!lastActivity_.isValid()) return 0;
  // Five seconds after the last activity 7000 ms are left; after twenty seconds the difference is
  // negative and becomes 0.
  return std::max<std::int64_t>(0, kQuietMilliseconds - lastActivity_.msecsTo(clock_.NowUtc()));
}

}  // namespace game
