#pragma once
// Names and settings values are text, never markup: shown with Qt's automatic format, a
// player called "<img src=/dev/zero>" would make the label read that file until memory runs
// out. Every label that can show such a string is made plain where it is created.

#include <QLabel>

inline QLabel* PlainLabel(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}
