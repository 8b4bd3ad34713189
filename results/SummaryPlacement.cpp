/*
 * Computes the top left corner of the summary window, then pulls it inside the screen area if
 * there is one.
 */
#include "results/SummaryPlacement.h"

#include <algorithm>

namespace Results {

QPoint SummaryPosition(const std::optional<QRect>& gameFrame, QSize summaryFrame, QRect screenArea, int belowGameTop) {
  QPoint at;
  if (gameFrame) {
    at = QPoint(gameFrame->left() + (gameFrame->width() - summaryFrame.width()) / 2, gameFrame->top() + belowGameTop);
  } else {
    at = QPoint(screenArea.left() + (screenArea.width() - summaryFrame.width()) / 2,
                screenArea.top() + (screenArea.height() - summaryFrame.height()) / 2);
  }
  if (screenArea.isEmpty()) return at;
  // A game window partly off the screen must not push the summary out of reach.
  const int maxX = std::max(screenArea.left(), screenArea.right() + 1 - summaryFrame.width());
  // QRect's bottom is its last row, hence the + 1: rows 0 to 1079 and a height of 200 give 880. A
  // taller window gets the top edge, which keeps clamp's bounds in order.
  const int maxY = std::max(screenArea.top(), screenArea.bottom() + 1 - summaryFrame.height());
  return QPoint(std::clamp(at.x(), screenArea.left(), maxX), std::clamp(at.y(), screenArea.top(), maxY));
}

}  // namespace Results
