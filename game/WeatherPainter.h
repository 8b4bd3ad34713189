#pragma once
// Draws planned meteors and bolts on the field's screen layer, which the next refresh from the
// persistent picture clears; and reads the field's colours for the planning.

#include "game/Lightning.h"
#include "game/Meteor.h"

class FieldSurface;

namespace game {

// The colours `surface` shows (screen layer over the picture), for PlanMeteor.
FieldColourReader ColoursOf(const FieldSurface& surface);

// One frame of a meteor: the points the frame restores, then its yellow point.
void PaintMeteorFrame(FieldSurface& surface, const Meteor& meteor, const MeteorFrame& frame);

// A whole bolt in yellow, at the field's present drawing width.
void PaintBolt(FieldSurface& surface, const Bolt& bolt, int penWidth);

}  // namespace game
