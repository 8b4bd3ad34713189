#pragma once
// A computer memory as a test describes it, without the shots that would have made it.

#include <cstdint>

#include "game/ComputerAim.h"

struct ComputerAimRecall {
  static void Set(ComputerAim& aim, std::int16_t miss, std::int16_t lastImpact, std::int16_t minAngle) {
    aim.miss_ = miss;
    aim.lastImpact_ = lastImpact;
    aim.minAngle_ = minAngle;
  }
};
