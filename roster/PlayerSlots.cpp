/*
 * Holds both seats: a double-clicked name fills an empty one, while ticking the computer box
 * overwrites seat 2 and unticking empties it.
 */
#include "roster/PlayerSlots.h"

void PlayerSlots::ChooseRow(const QString& name) {
  if (name.isEmpty()) return;
  if (name == Computer()) {
    if (!computer_) SetComputer(true);
    return;
  }
  if (slot1_.isEmpty()) slot1_ = name;
  // Comparing after seat 1 is filled keeps one pick from taking both seats.
  if (slot2_.isEmpty() && name != slot1_) slot2_ = name;
}

void PlayerSlots::ReleaseSlot1() { slot1_.clear(); }

void PlayerSlots::SetComputer(bool ticked) {
  computer_ = ticked;
  if (ticked) {
    slot2_ = Computer();
  } else {
    slot2_.clear();
  }
}
