#pragma once
// Words every part of the game shares about who plays.

#include <QCoreApplication>
#include <QString>
#include <cstdint>

// The name the computer opponent plays under; it always takes seat 2.
inline constexpr const char* kComputerName = QT_TRANSLATE_NOOP("Players", "Computer");

// A seat's name as the players read it: the computer's in their language, which the set itself
// never sees (it knows the computer by its English name).
inline QString ShownPlayerName(const QString& name) {
  return name == QLatin1String(kComputerName) ? QCoreApplication::translate("Players", kComputerName) : name;
}

// How well the computer shoots; the numbers are those stored in the session record.
enum class Skill : std::int16_t { Good = 4, Fair = 5, Poor = 6 };
