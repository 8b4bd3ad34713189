#pragma once
// The record of state that all windows share.

#include <QString>
#include <cstdint>

#include "common/PerPlayer.h"
#include "common/PlayerRecord.h"

namespace basVarnholt {

inline constexpr const char* kAppTitle = "Varnholt";

struct Session {
  QString DataFile;
  QString OldDataFile;
  std::int16_t PlayerFileNum = 0;
  std::int16_t TempFileNum = 0;
  std::int16_t NumPlayers = 0;
  PlayerRecord PlayerRec;
  std::int16_t ManualTopic = 0;
  std::int16_t ScreenSize = 0;
  std::int16_t NumRounds = 0;
  PerPlayer<QString> PlayerNames;
  PerPlayer<std::int16_t> RoundsWon;
  PerPlayer<std::int16_t> RoundKills;
  PerPlayer<std::int16_t> TotalKills;
  PerPlayer<std::int16_t> ShotsFired;
  std::int16_t RoundWinner = 0;
  bool SelfHit = false;
  bool DirectHit = false;
  bool NearMiss = false;
  bool SetCompleted = false;
  std::int32_t GameSpeed = 0;
  std::int16_t SkillLevel = 0;
  bool FadeEnabled = false;
  // 0 when both players sit at this machine; in a network duel the slot (1 or 2) of the
  // player at this one: the other player's record is kept by the other machine.
  std::int16_t LocalPlayer = 0;
  // A replay is being watched: its set changes no standings.
  bool Watching = false;
};

Session& session();
// Back to the state at program start (tests start each case from it).
void ResetSession();

}  // namespace basVarnholt
