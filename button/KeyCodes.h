#pragma once
// Key codes and mouse-button numbers as the button's events report them.

#include <cstdint>

namespace zor {

// The classic virtual key code of a Qt key; 0 when it has none.
std::int16_t KeyCodeFor(int qtKey);
// 1 left, 2 right, 4 middle, added together; from Qt's button flags.
std::int16_t MouseButtonsFor(unsigned qtButtons);
// 1 shift, 2 control, 4 alt; from Qt's modifier flags.
std::int16_t ShiftStateFor(unsigned qtModifiers);

}  // namespace zor
