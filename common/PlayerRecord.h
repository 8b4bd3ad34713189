#pragma once
#include <QString>
#include <cstdint>

// One 29-byte record of the player file, held decoded.
struct PlayerRecord {
  QString PlayerName;  // trimmed when read; 1..20 characters
  std::int16_t SetsPlayed = 0;
  std::int16_t SetsWon = 0;
  std::int16_t AverageScore = 0;
  std::int16_t Ranking = 0;
  std::uint8_t Reserved = 0;
};
