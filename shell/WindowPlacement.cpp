/*
 * Centres a window over its owner, or over the screen without one, then shifts it into the
 * available area.
 */
#include "shell/WindowPlacement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

void PlaceOverOwner(QWidget* w) {
  const QWidget* owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
  const QScreen* shown = owner && owner->screen() ? owner->screen() : w->screen();
  const QRect area = shown ? shown->availableGeometry() : QRect();
  const QRect around = owner ? owner->frameGeometry() : area;
  QRect placed(QPoint(0, 0), w->frameGeometry().size());
  placed.moveCenter(around.center());
  if (area.isValid()) {
    // right() is left + width - 1, hence the + 1. With max outermost, a window wider than the area
    // keeps its left edge visible.
    placed.moveLeft(std::max(area.left(), std::min(placed.left(), area.right() + 1 - placed.width())));
    placed.moveTop(std::max(area.top(), std::min(placed.top(), area.bottom() + 1 - placed.height())));
  }
  w->move(placed.topLeft());
}
