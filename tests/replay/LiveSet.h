#pragma once
// One set played through the model as the game window plays it, with a fake clock: players who
// aim at random, dawdle so that the hazards come, now and then turn the wind round, and may
// quit. Its move log is what the window would have written.

#include <array>
#include <optional>
#include <vector>

#include <QDateTime>

#include "common/Players.h"
#include "common/Random.h"
#include "common/Standard.h"
#include "game/SetPlay.h"
#include "replay/MoveLog.h"
#include "shell/Session.h"

namespace replay_test {

using namespace replay;

// Moved on by the players' waits; the model reads the turn's times from it.
struct TickingClock : Clock {
  QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(12, 0, 30), Qt::UTC);
  QDateTime Now() const override { return now; }
};

struct SetRules {
  std::uint64_t seed = 1;
  int skill = 5;        // 0: two humans
  SetOptions options;
  bool quitEarly = false;
  // Every human shot at this speed and angle instead of at random.
  std::optional<std::array<int, 2>> aim;
};

inline std::vector<std::int16_t> Ground(const game::SetPlay& play) {
  std::vector<std::int16_t> g;
  for (int x = 1; x <= game::kFieldColumns; ++x) g.push_back(play.Field().terrain(x));
  g.push_back(play.Field().PieceX[1]);
  g.push_back(play.Field().PieceX[2]);
  return g;
}

struct LiveSet {
  basVarnholt::Session s;
  TickingClock clock;
  MersenneRandom notUsed{0};
  game::SetPlay play{s, notUsed, clock};
  std::vector<Record> log;
  std::vector<std::vector<std::int16_t>> grounds;
  int hazards = 0;

  explicit LiveSet(const SetRules& rules) : moves_(rules.seed * 7919 + 13), rules_(rules) {
    s.PlayerNames[1] = "Annika";
    s.PlayerNames[2] = rules.skill ? kComputerName : "Bertil";
    s.SkillLevel = static_cast<std::int16_t>(rules.skill);
    s.NumRounds = static_cast<std::int16_t>(rules.options.rounds);
    play.UseSeed(rules.seed);
    play.StartRecording([this](const Record& r) { log.push_back(r); }, Header{kFormatVersion, "1.0.0", "2026-12-19T13:20:00Z"},
                        rules.options);
    windOn_ = rules.options.wind;
    play.StartSet();
    StartRound();
    while (play.phase() != game::Phase::SetOver && play.phase() != game::Phase::Leaving) Turn();
  }

 private:
  int Roll(int lo, int hi) { return Standard::RandomInt(moves_, static_cast<std::int16_t>(lo), static_cast<std::int16_t>(hi)); }

  void StartRound() {
    play.StartRound(windOn_);
    grounds.push_back(Ground(play));
    sliders_ = {300, 75};
    BeginTurn();
  }
  void BeginTurn() {
    if (play.BeginTurn() == game::TurnStart::NoMen) EndRound();
  }
  void EndRound() {
    play.EndRound();
    if (play.LastRound()) {
      play.EndSet();
    } else {
      StartRound();
    }
  }
  void Turn() {
    if (play.IsComputerTurn()) {
      clock.now = clock.now.addMSecs(1250);
      const AimResult aim = play.ComputerDecision({sliders_[0], 100, 999}, {sliders_[1], 10, 90});
      sliders_ = {aim.speed, aim.angle};
      return Shoot(aim.speed, aim.angle);
    }
    // The hazard timers tick every third and every half second while the player waits.
    const int waited = Roll(0, 25000);
    for (int ms = 0; ms < waited && play.phase() == game::Phase::AwaitingHuman; ms += 167) {
      clock.now = clock.now.addMSecs(167);
      if (rules_.options.meteors && ms % 333 < 167 && play.MeteorTick([](int, int) { return game::Rgb{}; })) {
        ++hazards;
        play.EndMeteor();
      }
      if (rules_.options.lightning && ms % 500 < 167 && play.LightningTick(rules_.options.sound)) {
        ++hazards;
        play.EndLightning();
      }
    }
    if (Roll(1, 12) == 1) {
      windOn_ = !windOn_;
      play.SetWindOn(windOn_);
    }
    if (rules_.quitEarly && play.RoundNumber() == 2 && Roll(1, 3) == 1) return play.Quit();
    if (rules_.aim) return Shoot((*rules_.aim)[0], (*rules_.aim)[1]);
    Shoot(Roll(100, 999), Roll(10, 90));
  }
  void Shoot(int speed, int angle) {
    play.Fire(speed, angle);
    if (play.Resolve() == game::AfterShot::EndRound) return EndRound();
    BeginTurn();
  }

  MersenneRandom moves_;
  SetRules rules_;
  bool windOn_ = false;
  std::array<int, 2> sliders_{300, 75};
};

// A log of a few lines: against the computer, every shot of the human goes straight up.
inline std::string ShortLog(std::uint64_t seed = 77) {
  SetRules rules;
  rules.seed = seed;
  rules.options = {5, 2, false, false, false, true};
  rules.aim = std::array<int, 2>{300, 90};
  return ToText(LiveSet(rules).log);
}

}  // namespace replay_test
