#pragma once
// Which remark the computer makes about a round or a set, whom it addresses, and the sound
// that goes with it.

#include <QString>
#include <cstdint>

#include "common/Players.h"
#include "common/Services.h"
#include "shell/Session.h"

namespace Results {

// First matching row wins, in this order.
enum class RemarkCategory {
  EndOfSet,
  SelfHit,
  ComputerWon,
  ComputerLost,
  OneShot,
  TwoShots,
  ThreeShots,
  FourOrMoreShots,
  NoShot,
};

struct RemarkSituation {
  PerPlayer<QString> PlayerNames;
  PerPlayer<std::int16_t> ShotsFired;
  std::int16_t RoundWinner = 1;
  bool SelfHit = false;
  bool SetCompleted = false;
};

struct RemarkRange {
  std::int16_t first = 0;
  std::int16_t last = -1;
  bool empty() const { return last < first; }
};

struct Remark {
  RemarkCategory category = RemarkCategory::NoShot;
  QString frameCaption;  // caption of the remark's group
  std::int16_t id = 0;   // string resource of the remark; 0 for none
  QString sound;         // played after the remark; empty for none
};

inline constexpr const char* kRemarkFrameCaption = " Hey ";

RemarkCategory CategoryFor(const RemarkSituation& situation);
RemarkRange RangeOf(RemarkCategory category);
// `seconds` is the seconds field of the time of day, the game's cheap chance.
QString SoundAfterRemark(RemarkCategory category, int seconds);
// The group caption: empty at the end of a set, else " Hey " and the addressee with a comma.
QString FrameCaptionFor(RemarkCategory category, const RemarkSituation& situation);

// Draws one number from `random` when the category has remarks, none otherwise.
Remark ChooseRemark(const RemarkSituation& situation, RandomSource& random, int seconds);

}  // namespace Results
