#pragma once
// The computer's turn on a game window: it aims with the window's memory and moves player 2's
// sliders itself, one change after the other, as a person would. Pressing Shoot stays with
// the window.

#include "game/ComputerAim.h"

class frmPlayGame;

namespace ComputerOpponent {

// Aims the next shot of player 2 at `skillLevel` and applies it to the window's sliders
// (their change handlers update the labels). The window's ComputerMiss, ComputerLastImpact
// and ComputerMinAngle are read and written back.
AimResult Aim(frmPlayGame& window, int skillLevel);

}  // namespace ComputerOpponent
