#pragma once
// Words every part of the game shares about who plays.

#include <cstdint>

// The name the computer opponent plays under; it always takes seat 2.
inline constexpr const char* kComputerName = "Computer";

// How well the computer shoots; the numbers are those stored in the session record.
enum class Skill : std::int16_t { Good = 4, Fair = 5, Poor = 6 };
