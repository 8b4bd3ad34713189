/*
 * Filters key presses on a horizontal scroll bar so that Left and Right step its value; other
 * events pass through.
 */
#include "game/SliderKeys.h"

#include <QKeyEvent>
#include <QScrollBar>

void SliderKeys::Install(QScrollBar* slider) { slider->installEventFilter(new SliderKeys(slider)); }

bool SliderKeys::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return false;
  auto* slider = qobject_cast<QScrollBar*>(watched);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (!slider || slider->orientation() != Qt::Horizontal || (key != Qt::Key_Left && key != Qt::Key_Right))
    return false;
  // In a right-to-left slider the two keys swap, so Right lowers the value.
  const bool raise = (key == Qt::Key_Right) != slider->isRightToLeft();
  slider->triggerAction(raise ? QAbstractSlider::SliderSingleStepAdd : QAbstractSlider::SliderSingleStepSub);
  return true;
}
