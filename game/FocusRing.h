#pragma once
// A visible frame around the slider or check box of a window that has the keyboard focus.
// The style draws no focus mark on a scroll bar, and a check box's own mark hugs a caption
// that a small layout shortens to one letter; the frame stands outside the control instead.

#include <QObject>
#include <QPointer>

class QFocusFrame;
class QWidget;

class FocusRing : public QObject {
  Q_OBJECT
 public:
  static void Watch(QWidget* window);

 private:
  explicit FocusRing(QWidget* window);
  void Follow(QWidget* focused);

  QWidget* window_;
  QPointer<QFocusFrame> frame_;
};
