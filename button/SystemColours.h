#pragma once
// The platform's colours for the classic system-colour indices a ZorButton refers to.

#include <QColor>

#include "button/ButtonPalette.h"

namespace zor {

Colour FromQColor(const QColor& c);
QColor ToQColor(Colour c);
// From the application palette; unknown indices give the button face colour.
Colour SystemColour(int index);

}  // namespace zor
