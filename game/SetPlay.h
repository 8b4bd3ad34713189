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
//   EndSet              SetOver; Quit, from any phase, is Leaving.
//   MeteorTick /        during a human's turn after 12 quiet seconds: a meteor or a lightning
//   LightningTick       strike may begin (MeteorFalling, LightningStrike); EndMeteor and
//                       EndLightning go back to AwaitingHuman. A tick in any other phase
//                       draws nothing.
// Everything the other windows read (RoundsWon, kills, shots, hit flags, RoundWinner,
// SetCompleted) is written here and nowhere else.

#include <QDateTime>
#include <cstdint>
#include <optional>

#include "common/PerPlayer.h"
#include "game/Battlefield.h"
#include "game/ComputerAim.h"
#include "game/Flight.h"
#include "game/Impacts.h"
#include "game/Lightning.h"
#include "game/Meteor.h"

class Clock;
class RandomSource;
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

class SetPlay {
 public:
  SetPlay(basVarnholt::Session& session, RandomSource& random, const Clock& clock);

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
  // The set may be left without asking: before round 2 and in the last round.
  bool QuitNeedsConfirmation() const;

  // The night-sky hazards; `colours` reads the field as it is shown.
  std::optional<Meteor> MeteorTick(const FieldColourReader& colours);
  void EndMeteor();
  std::optional<Lightning> LightningTick(bool soundOn);
  void EndLightning();
  // A meteor or a strike decided elsewhere (the host of a network duel): no chance drawn and
  // no idle gate, only the phase. A strike always draws its thunder, so that both games draw
  // alike whatever each one's sound is.
  std::optional<Meteor> StartMeteor(const FieldColourReader& colours);
  std::optional<Lightning> StartLightning();

  // The Wind box: a fresh wind when it is checked, calm when not.
  void SetWindOn(bool on);
  // A control was used: the hazards wait 12 quiet seconds from now.
  void Touch();
  bool IdleLongEnough() const;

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
  basVarnholt::Session& s_;
  RandomSource& random_;
  const Clock& clock_;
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
