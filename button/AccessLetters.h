#pragma once
// Bare access letters: in a window whose focused control takes no typed text, the underlined
// letter alone presses its button, as Alt with the letter does. A control that takes text
// (an entry, a list's type-to-find) accepts the key itself, so the key never reaches the
// window and stays with that control.

#include <QObject>

class QWidget;

class AccessLetters : public QObject {
  Q_OBJECT
 public:
  // Once per window; buttons call it whenever they may have come into a window.
  static void Watch(QWidget* window);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
