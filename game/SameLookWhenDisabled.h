#pragma once
// For a widget that looks the same enabled or disabled (the game window's own background, the
// battlefield, the pieces on it): what QWidget does when the state changes, but the repaint,
// which for the first two is most of the window. Their children still repaint themselves.

#include <QAccessible>
#include <QApplication>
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

// While it lives, every widget of `window` but the window itself takes an enabled change that
// way, so disabling the window and enabling it again leaves every control's look as it was
// and repaints none of them.
class SameLookWhileDisabled : public QObject {
 public:
  explicit SameLookWhileDisabled(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
  ~SameLookWhileDisabled() override { qApp->removeEventFilter(this); }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::EnabledChange || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    if (widget == window_ || widget->window() != window_) return false;
    return EnabledChangeWithoutRepaint(widget, event);
  }

 private:
  QWidget* window_;
};
