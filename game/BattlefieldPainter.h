#pragma once
// Draws a generated battlefield into the persistent image of the field: stars, the moon and
// its shadow, then the ground filled in from both edges towards the middle.

#include "game/Battlefield.h"

class FieldSurface;

namespace game {

void PaintBattlefield(FieldSurface& surface, const Battlefield& field, int penWidth);

}  // namespace game
