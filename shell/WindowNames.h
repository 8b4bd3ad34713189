/*
 * Gives callers constants for the names WindowRegistry looks up. Each must match, letter for
 * letter, the class name that VARNHOLT_REGISTER_WINDOW registers, or Instance() stops the program.
 */
#pragma once
// The names windows are registered and reached under.

namespace WindowNames {
inline constexpr const char* kGetPlayers = "frmGetPlayers";
inline constexpr const char* kHostDuel = "frmHostDuel";
inline constexpr const char* kJoinDuel = "frmJoinDuel";
inline constexpr const char* kGetSkillLevel = "frmGetSkillLevel";
inline constexpr const char* kManual = "frmManual";
inline constexpr const char* kNewUser = "frmNewUser";
inline constexpr const char* kPlayGame = "frmPlayGame";
inline constexpr const char* kSummary = "frmSummary";
inline constexpr const char* kReplays = "frmReplays";
inline constexpr const char* kTitlePage = "frmTitlePage";
}  // namespace WindowNames
