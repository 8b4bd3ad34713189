#pragma once
// Arrow keys for the game's horizontal sliders. A scroll bar keeps the keys of a scrolled view
// (PageDown and Down raise the value, PageUp and Up lower it), but its Left key then raises
// the value too; here Right raises it and Left lowers it, as the slider's arrow buttons do.

#include <QObject>

class QScrollBar;

class SliderKeys : public QObject {
  Q_OBJECT
 public:
  static void Install(QScrollBar* slider);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using QObject::QObject;
};
