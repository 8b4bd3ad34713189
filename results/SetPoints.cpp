/*
 * Scores a set and picks its winner, clamping the points to 16 bits.
 */
#include "results/SetPoints.h"

#include <algorithm>

namespace Results {

std::int16_t SetPointsFor(std::int16_t totalKills, std::int16_t roundsWon) {
  // 10 kills and 2 rounds won give 3 + 14 = 17.
  const std::int32_t points = totalKills / 3 + 7 * static_cast<std::int32_t>(roundsWon);
  return static_cast<std::int16_t>(std::clamp<std::int32_t>(points, INT16_MIN, INT16_MAX));
}

std::int16_t SetWinner(const PerPlayer<std::int16_t>& setPoints) { return setPoints[1] > setPoints[2] ? 1 : 2; }

}  // namespace Results
