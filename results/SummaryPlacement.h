#pragma once
// Where the summary window goes: a fixed distance below the top of the game window and
// centred across it, or in the middle of the screen when there is no game window.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <optional>

namespace Results {

// Positions and sizes are of the windows' outer frames; the result is kept on `screenArea`.
QPoint SummaryPosition(const std::optional<QRect>& gameFrame, QSize summaryFrame, QRect screenArea, int belowGameTop);

}  // namespace Results
