#pragma once
// The round's wind: never weaker than 6 either way; positive blows to the right.

#include <cstdint>
#include <string>

#include "common/Services.h"

namespace game {

std::int16_t DrawWind(RandomSource& random);

// The Wind box's caption for a wind: "Wind" when calm, else "Wind  <--12" or "Wind  7-->".
std::string WindCaption(std::int16_t wind);

}  // namespace game
