#pragma once
// For a widget that looks the same enabled or disabled (the game window's own background, the
// battlefield, the pieces on it): what QWidget does when the state changes, but the repaint,
// which for the first two is most of the window. Their children still repaint themselves.

#include <QAccessible>
#include <QEvent>
#include <QWidget>

// True when `event` was an enabled change and has been handled.
inline bool EnabledChangeWithoutRepaint(QWidget* widget, QEvent* event) {
  if (event->type() != QEvent::EnabledChange) return false;
#if QT_CONFIG(accessibility)
  QAccessible::State state;
  state.disabled = true;
  QAccessibleStateChangeEvent change(widget, state);
  QAccessible::updateAccessibility(&change);
#endif
  return true;
}
