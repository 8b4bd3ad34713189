/*
 * Draws a round's wind and words its caption.
 */
#include "game/Wind.h"

#include <cstdlib>

#include "common/Standard.h"

namespace game {

std::int16_t DrawWind(RandomSource& random) {
  std::int16_t wind;
  // Values from -5 to 5 are drawn again, so one wind can use several random numbers.
  do {
    wind = Standard::RandomInt(random, -39, 39);
  } while (wind >= -5 && wind <= 5);
  return wind;
}

std::string WindCaption(std::int16_t wind) {
  if (wind == 0) return "Wind";
  const std::string magnitude = std::to_string(std::abs(static_cast<int>(wind)));
  return wind < 0 ? "Wind  <--" + magnitude : "Wind  " + magnitude + "-->";
}

}  // namespace game
