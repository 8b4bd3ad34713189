/*
 * Turns Qt's key, button and modifier values into the small integers the button's events carry.
 * The functions are independent and keep no state. An unlisted key gives 0 and an unlisted flag
 * adds nothing to the sum.
 */
#include "button/KeyCodes.h"

#include <Qt>

namespace zor {

std::int16_t KeyCodeFor(int k) {
  // Qt numbers these keys by their ASCII codes, which are also the virtual key codes, so Key_A
  // passes through as 65 and Space as 32.
  if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space)
    return static_cast<std::int16_t>(k);
  // Both numberings run without gaps, so the offset from F1 is enough: F5 gives 112 + 4 = 116.
  if (k >= Qt::Key_F1 && k <= Qt::Key_F24) return static_cast<std::int16_t>(112 + (k - Qt::Key_F1));
  switch (k) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab: case Qt::Key_Backtab: return 9;
    case Qt::Key_Return: case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Pause: return 19;
    case Qt::Key_CapsLock: return 20;
    case Qt::Key_Escape: return 27;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Plus: return 107;
    case Qt::Key_Minus: return 109;
    default: return 0;
  }
}

std::int16_t MouseButtonsFor(unsigned b) {
  // Flags add up: left and middle together give 1 + 4 = 5.
  std::int16_t v = 0;
  if (b & Qt::LeftButton) v += 1;
  if (b & Qt::RightButton) v += 2;
  if (b & Qt::MiddleButton) v += 4;
  return v;
}

std::int16_t ShiftStateFor(unsigned m) {
  std::int16_t v = 0;
  if (m & Qt::ShiftModifier) v += 1;
  if (m & Qt::ControlModifier) v += 2;
  if (m & Qt::AltModifier) v += 4;
  return v;
}

}  // namespace zor
