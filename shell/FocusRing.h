#pragma once
// A visible frame around the focused control of a window where the control shows no focus
// mark of its own: the style draws none on a scroll bar, a check box's own mark hugs a
// caption that a small layout shortens to one letter, and a picture button whose stored look
// has no focus rectangle, or a link label, would otherwise look the same focused or not. The frame stands
// outside the control instead. Every window the registry makes is watched.

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

class FocusRing : public QObject {
  Q_OBJECT
 public:
  static void Watch(QWidget* window);
  // Whether the ring frames `control` when it has the focus.
  static bool Frames(const QWidget* control);

 private:
  explicit FocusRing(QWidget* window);
  void Follow(QWidget* focused);

  QWidget* window_;
  QPointer<QFocusFrame> frame_;
};
