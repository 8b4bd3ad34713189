#pragma once
// The two seats of the next set as the Player List fills them. The set starts as soon as
// both hold a name; the computer always takes seat 2.

#include <QString>

#include "common/Players.h"

class PlayerSlots {
 public:
  static QString Computer() { return QString::fromLatin1(kComputerName); }

  const QString& Slot(int index) const { return index == 1 ? slot1_ : slot2_; }
  bool ComputerTicked() const { return computer_; }
  bool Ready() const { return !slot1_.isEmpty() && !slot2_.isEmpty(); }

  // A player row was double-clicked (or Enter pressed on it).
  void ChooseRow(const QString& name);
  // Seat 1's name was double-clicked: a chosen name is only released this way.
  void ReleaseSlot1();
  // The computer box was ticked or unticked.
  void SetComputer(bool ticked);

 private:
  QString slot1_;
  QString slot2_;
  bool computer_ = false;
};
