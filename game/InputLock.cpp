/*
 * Swallows the input events of the watched widgets while locked and takes away their focus policy,
 * so that neither Tab nor a click focuses them.
 */
#include "game/InputLock.h"

#include <QEvent>
#include <QWidget>

namespace {

bool IsUserInput(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::ContextMenu:
      return true;
    default:
      return false;
  }
}

}  // namespace

void InputLock::Watch(QWidget* widget) {
  widget->installEventFilter(this);
  watched_.emplace_back(widget);
  // Unlocking puts this remembered policy back, overwriting one set in the meantime.
  policies_.push_back(widget->focusPolicy());
}

void InputLock::SetLocked(bool locked) {
  locked_ = locked;
  for (std::size_t i = 0; i < watched_.size(); ++i) {
    QWidget* w = watched_[i];
    // A deleted widget reads as null; its entry stays so that both vectors keep matching indexes.
    if (!w) continue;
    w->setFocusPolicy(locked ? Qt::NoFocus : policies_[i]);
    if (locked && w->hasFocus()) w->clearFocus();
  }
}

bool InputLock::eventFilter(QObject* watched, QEvent* event) {
  if (!locked_ || !IsUserInput(event->type())) return QObject::eventFilter(watched, event);
  // Accepting the event as well keeps Qt from offering it to the parent widget.
  event->accept();
  return true;
}
