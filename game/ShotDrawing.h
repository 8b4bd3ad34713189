#pragma once
// The drawing steps of a shell's flight and of a burst, appended to a timeline and drawn on
// the field's screen-only overlay as the timeline plays them.

#include <QColor>
#include <QString>
#include <functional>

#include "game/Flight.h"
#include "game/Impacts.h"

class FieldSurface;
class Timeline;

namespace ShotDrawing {

// Each point of the flight shows the shell (yellow) for `waitNs`, then `trail` of that point,
// asked for just before the shell covers it; the last point is left black.
void AppendFlight(Timeline& timeline, FieldSurface& field, const game::Shot& shot, double waitNs,
                  std::function<QColor(game::FieldPoint)> trail);

// The burst grows dot by dot in yellow and white and leaves a black crater; `play` gets the
// burst's sound, if it has one, as the burst begins.
void AppendBurst(Timeline& timeline, FieldSurface& field, const game::BurstLook& burst, double waitNs,
                 std::function<void(const QString&)> play);

}  // namespace ShotDrawing
