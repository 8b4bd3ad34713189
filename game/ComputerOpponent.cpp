/*
 * Turns the battlefield and player 2's scroll bars into plain values, lets a ComputerAim choose
 * the shot and plays its changes back on those bars. The aim object hangs on the window as a named
 * child, so it is found again each turn. The window's own aim fields are copied in before the
 * turn, so they override what that object held.
 */
#include "game/ComputerOpponent.h"

#include <QObject>
#include <QScrollBar>
#include <vector>

#include "common/Services.h"
#include "game/frmPlayGame.h"

namespace {

const char* const kMemoryName = "ComputerAimMemory";

// What the aim remembers beyond the window's three fields (the shots already fired on the
// present battlefield); it lives and dies with the window.
class AimMemory : public QObject {
 public:
  explicit AimMemory(QObject* parent) : QObject(parent) { setObjectName(QLatin1String(kMemoryName)); }
  ComputerAim aim;
};

// Created on the first call and owned by the window. AimMemory lacks Q_OBJECT, so the search is by
// name as a plain QObject, and the cast relies on no other direct child bearing that name.
ComputerAim& MemoryOf(frmPlayGame& window) {
  auto* memory = window.findChild<QObject*>(QLatin1String(kMemoryName), Qt::FindDirectChildrenOnly);
  if (!memory) memory = new AimMemory(&window);
  return static_cast<AimMemory*>(memory)->aim;
}

AimSlider StateOf(const QScrollBar* slider) { return {slider->value(), slider->minimum(), slider->maximum()}; }

}  // namespace

namespace ComputerOpponent {

AimResult Aim(frmPlayGame& window, int skillLevel) {
  const game::Battlefield& field = window.Battlefield();
  std::vector<std::int16_t> heights(game::kFieldColumns);
  for (int x = 1; x <= game::kFieldColumns; ++x) heights[static_cast<std::size_t>(x - 1)] = field.terrain(x);
  // The view only spans the heights, so the vector must outlive the turn.
  const AimField view{heights,         field.PieceX[1], field.PieceY[1], field.PieceX[2],
                      field.PieceY[2], field.RidgeX,    window.Wind()};

  ComputerAim& aim = MemoryOf(window);
  aim.ComputerMiss = window.ComputerMiss;
  aim.ComputerLastImpact = window.ComputerLastImpact;
  aim.ComputerMinAngle = window.ComputerMinAngle;
  QScrollBar* speed = window.SpeedSlider(2);
  QScrollBar* angle = window.AngleSlider(2);
  AimResult result = aim.ComputerTurn(view, StateOf(speed), StateOf(angle), skillLevel, *services().random);
  // The last impact is input only; these two go back.
  window.ComputerMiss = aim.ComputerMiss;
  window.ComputerMinAngle = aim.ComputerMinAngle;

  // Replayed in order, so the bar passes through intermediate values.
  for (const AimChange& change : result.changes)
    (change.slider == AimChange::Speed ? speed : angle)->setValue(change.value);
  return result;
}

}  // namespace ComputerOpponent
