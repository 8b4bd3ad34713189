#pragma once
// Whether a window can be opened at all. Without a display Qt's window-system plugin aborts
// the program with a core dump; this lets it say so in one line instead.

#include <QString>

namespace DisplayCheck {

// Empty when the platform Qt would pick can open windows; otherwise why not, in one line.
// `platform` and `display` are Qt's -platform and -display options when they were given.
QString MissingDisplay(const QString& platform = QString(), const QString& display = QString());

}  // namespace DisplayCheck
