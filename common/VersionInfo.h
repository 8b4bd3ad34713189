#pragma once
// What the program says about itself beside its version number.

namespace Version {

inline constexpr const char* kDescription = "A night-time artillery duel for one or two players.";
// The legal notice, without its sign.
inline constexpr const char* kLegalNotice = "2026 Zor Software. All rights reserved.";

}  // namespace Version
