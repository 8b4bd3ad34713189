/*
 * Listens to the application's focus changes and moves one QFocusFrame, made on first need, onto
 * the focused control or takes it off. Watch makes the ring a child of its window, so both end
 * together.
 */
#include "shell/FocusRing.h"

#include <QAbstractSlider>
#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QLabel>

#include "button/ZorButton.h"

FocusRing::FocusRing(QWidget* window) : QObject(window), window_(window) {
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { Follow(now); });
}

void FocusRing::Watch(QWidget* window) {
  // A ring already among the direct children means the window is watched; a second call adds none.
  if (!window || window->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly)) return;
  (new FocusRing(window))->Follow(QApplication::focusWidget());
}

bool FocusRing::Frames(const QWidget* control) {
  if (auto* button = qobject_cast<const ZorButton*>(control)) return !button->ShowFocusRect();
  if (qobject_cast<const QLabel*>(control)) return control->focusPolicy() & Qt::TabFocus;  // a link
  return qobject_cast<const QAbstractSlider*>(control) || qobject_cast<const QCheckBox*>(control);
}

void FocusRing::Follow(QWidget* focused) {
  // Focus that went to another window, or nowhere, clears the frame too.
  if (!focused || focused->window() != window_ || !Frames(focused)) {
    if (frame_) frame_->setWidget(nullptr);
    return;
  }
  if (!frame_) frame_ = new QFocusFrame(window_);
  frame_->setWidget(focused);
}
