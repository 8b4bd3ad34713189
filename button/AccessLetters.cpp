/*
 * Gives a window one key filter that presses the first enabled, visible button whose access key
 * matches a typed character. The filter is the window's child, so it goes when the window does,
 * and finding it there is how Watch avoids adding a second.
 */
#include "button/AccessLetters.h"

#include <QKeyEvent>
#include <QWidget>

#include "button/ZorButton.h"

void AccessLetters::Watch(QWidget* window) {
  if (!window || window->findChild<AccessLetters*>(QString(), Qt::FindDirectChildrenOnly)) return;
  window->installEventFilter(new AccessLetters(window));
}

bool AccessLetters::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress || watched != parent()) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  if (key->isAutoRepeat() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  const QList<uint> typed = key->text().toLower().toUcs4();
  if (typed.size() != 1) return false;
  auto* window = static_cast<QWidget*>(watched);
  for (ZorButton* button : window->findChildren<ZorButton*>()) {
    // findChildren also descends into child dialogs, whose buttons belong to another window and
    // are skipped.
    if (button->window() != window || button->AccessKey() != typed[0]) continue;
    if (!button->isEnabled() || !button->isVisible()) continue;
    button->PressFromKeyboard();
    return true;
  }
  return false;
}
