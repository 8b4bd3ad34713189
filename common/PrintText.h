#pragma once
// Plain text on printed pages: an optional heading, word wrap at a right margin, page breaks
// at a bottom margin and "(page N)" at the foot of every page after the first. Positions are
// single-precision inches, as the page layout has always been measured.

#include <QString>

#include "common/Services.h"

class QWidget;

namespace Standard {

enum class PrintResult { Printed, NothingToPrint, NotStarted, NotFinished };

// Lays `text` out on `surface` in the font the caller has chosen. A carriage return followed
// by a line feed ends a line; a lone one is printed like any character.
PrintResult PrintPages(PageSurface& surface, const QString& text, const QString& heading, bool underlineHeading,
                       bool headingOnEveryPage);

// PrintPages with `window` disabled and a busy pointer for as long as it takes; both are back
// whatever the outcome.
PrintResult PrintText(QWidget* window, PageSurface& surface, const QString& text, const QString& heading,
                      bool underlineHeading, bool headingOnEveryPage);

}  // namespace Standard
