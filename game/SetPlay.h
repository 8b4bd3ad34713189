#pragma once
// One set between PlayerNames(1) and PlayerNames(2): the rounds, the turns, the men, the wind,
// the computer's memory and the phase the set is in. Plain logic; the game window shows it.
//
// The turn protocol:
//   StartSet            once, when the window comes up: no rounds won, no kills yet.
//   StartRound          a fresh battlefield, 100 men each; round 1 against the computer is
//                       the human's, between humans it is drawn; later rounds go to the loser.
//   BeginTurn           a player without men loses the round (NoMen: the window says so and
//                       calls EndRound); otherwise AwaitingHuman or ComputerThinking.
//   ComputerDecision    the computer's speed and angle from the model's own battlefield.
//   Fire                the shot of the player whose turn it is: ShellInFlight.
//   Resolve             after the shell (and its burst) has been drawn: NextTurn, after
//                       which the window calls BeginTurn, or EndRound.
//   EndRound            credits the round to RoundWinner: BetweenRounds. The window then
//                       shows the summary and calls StartRound, or EndSet after the last round.
//   EndSet              SetOver; Quit, from any phase, is Leaving. Abandon is a Quit after
//                       which the set does not count, even once it was over (a broken duel).
//   MeteorTick /        during a human's turn after 12 quiet seconds: a meteor or a lightning
//   LightningTick       strike may begin (MeteorFalling, LightningStrike); EndMeteor and
//                       EndLightning go back to AwaitingHuman. A tick in any other phase
//                       draws nothing.
// Everything the other windows read (RoundsWon, kills, shots, hit flags, RoundWinner,
// SetCompleted) is written here and nowhere else while the set lasts; after it the set summary
// puts the set's winner in RoundWinner.
//
// A set with a seed of its own (UseSeed) draws from that seed alone, and StartRecording hands
// every record of its move log to a sink as it happens: the shots with their digests, the
// hazards, the Wind box, a quit and the end. A replay drives the same operations from the
// records: SkipTo brings the random stream to an event's count, and ReplayMeteor and
// ReplayLightning start the hazard the record names, whatever the clock says.

#include <QDateTime>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "common/PerPlayer.h"
#include "game/Battlefield.h"
#include "game/ComputerAim.h"
#include "game/Flight.h"
#include "game/Impacts.h"
#include "game/Lightning.h"
#include "game/Meteor.h"
#include "replay/MoveLog.h"

class Clock;
class MersenneRandom;
namespace basVarnholt {
struct Session;
}

namespace game {

enum class Phase {
  NotStarted,
  AwaitingHuman,
  ComputerThinking,
  ShellInFlight,
  BetweenRounds,
  SetOver,
  Leaving,
  MeteorFalling,    // a human's turn, with a meteor being drawn
  LightningStrike,  // a human's turn, from the first bolt until the window takes input again
};

enum class TurnStart { Human, Computer, NoMen };

using RecordSink = std::function<void(const replay::Record&)>;

class SetPlay {
 public:
  SetPlay(basVarnholt::Session& session, RandomSource& random, const Clock& clock);
  ~SetPlay();

  // From now on every draw of the set comes from `seed` alone (call it before StartSet).
  void UseSeed(std::uint64_t seed);
  std::optional<std::uint64_t> Seed() const { return seed_; }
  // Writes the log's opening records (header, seed, options, players) to `sink` and then each
  // record as the set makes it. Needs a seed.
  void StartRecording(RecordSink sink, const replay::Header& header, const replay::SetOptions& options);

  void StartSet();
  // `windOn`: the Wind box is checked, so the round gets a fresh wind.
  void StartRound(bool windOn);
  TurnStart BeginTurn();
  AimResult ComputerDecision(AimSlider speed, AimSlider angle);
  Shot Fire(int speed, int angle);
  AfterShot Resolve();
  void EndRound();
  bool LastRound() const;
  void EndSet();
  void Quit();
  void Abandon();
  // The set may be left without asking: before round 2 and in the last round.
  bool QuitNeedsConfirmation() const;

  // The night-sky hazards; `colours` reads the field as it is shown.
  std::optional<Meteor> MeteorTick(const FieldColourReader& colours);
  void EndMeteor();
  std::optional<Lightning> LightningTick(bool soundOn);
  void EndLightning();

  // The Wind box: a fresh wind when it is checked, calm when not.
  void SetWindOn(bool on);

  // ---- Replays ----
  // Numbers the set's random stream has given so far.
  std::uint64_t Draws() const { return draws_.count; }
  // Draws until `draws` numbers have been given; false when more already have, or when that
  // would take more than kLongestSkip draws.
  static constexpr std::uint64_t kLongestSkip = 1'000'000;
  bool SkipTo(std::uint64_t draws);
  std::optional<Meteor> ReplayMeteor(const FieldColourReader& colours);
  std::optional<Lightning> ReplayLightning(bool soundOn);
  replay::StateDigest Digest() const;
  // A control was used: the hazards wait 12 quiet seconds from now.
  void Touch();
  bool IdleLongEnough() const;
  // Milliseconds of the clock until IdleLongEnough() can become true; 0 when it is, or when no
  // control has been used yet.
  std::int64_t QuietMillisecondsLeft() const;

  Phase phase() const { return phase_; }
  int RoundNumber() const { return roundNumber_; }
  std::int16_t Turn() const { return turn_; }
  std::int16_t MenLeft(int player) const { return menLeft_[player]; }
  std::int16_t Wind() const { return wind_; }
  QDateTime LastActivity() const { return lastActivity_; }
  const Battlefield& Field() const { return field_; }
  const ComputerAim& ComputerMemory() const { return aim_; }
  bool AgainstComputer() const;
  // Shots fired in the set so far, by both players.
  int ShotsInSet() const { return shotsInSet_; }
  bool IsComputerTurn() const { return turn_ == 2 && AgainstComputer(); }
  // The flags of the shot being resolved.
  const ShotFlags& Flags() const { return flags_; }

 private:
  // Counts what the set draws, so that a record can say where in the stream it happened.
  struct CountingRandom : RandomSource {
    RandomSource* source = nullptr;
    std::uint64_t count = 0;
    double Next() override {
      ++count;
      return source->Next();
    }
  };
  void Emit(const replay::Record& record) const;
  std::int64_t MsIntoTurn() const;
  std::optional<Meteor> StartMeteor(const FieldColourReader& colours);
  std::optional<Lightning> StartLightning(bool soundOn);

  basVarnholt::Session& s_;
  CountingRandom draws_;
  RandomSource& random_ = draws_;
  const Clock& clock_;
  std::unique_ptr<MersenneRandom> own_;
  std::optional<std::uint64_t> seed_;
  RecordSink sink_;
  QDateTime turnStarted_;
  std::optional<std::array<int, 2>> aimFrom_;
  std::uint64_t drawsBeforeAim_ = 0;
  FieldPoint lastImpact_;
  Phase phase_ = Phase::NotStarted;
  int roundNumber_ = 0;
  int shotsInSet_ = 0;
  std::int16_t turn_ = 1;
  PerPlayer<std::int16_t> menLeft_;
  std::int16_t wind_ = 0;
  QDateTime lastActivity_;
  std::int16_t moonShadowOffset_ = 40;
  Battlefield field_;
  ShotFlags flags_;
  ComputerAim aim_;
};

}  // namespace game
