/*
 * Listens to the application's focus changes and moves one QFocusFrame, created on first need,
 * onto the focused slider or check box of its window, hiding it for other focus.
 */
#include "game/FocusRing.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>

FocusRing::FocusRing(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Watch(QWidget* window) {
  // The ring is a direct child of its window, so this search keeps a second call from adding
  // another one.
  if (!window || window->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly)) return;
  (new FocusRing(window))->Follow(QApplication::focusWidget());
}

void FocusRing::Follow(QWidget* focused) {
  const bool framed = focused && focused->window() == window_ &&
                      (qobject_cast<QAbstractSlider*>(focused) || qobject_cast<QCheckBox*>(focused));
  if (!framed) {
    if (frame_) frame_->setWidget(nullptr);
    return;
  }
  if (!frame_) frame_ = new QFocusFrame(window_);
  frame_->setWidget(focused);
}
