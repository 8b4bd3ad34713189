#pragma once
// The score that decides a set: a point for every three kills and seven for every round won.

#include <cstdint>

#include "shell/Session.h"

namespace Results {

std::int16_t SetPointsFor(std::int16_t totalKills, std::int16_t roundsWon);

// Player 1 wins only with more points; a tie goes to player 2.
std::int16_t SetWinner(const PerPlayer<std::int16_t>& setPoints);

}  // namespace Results
