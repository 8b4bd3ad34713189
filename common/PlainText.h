#pragma once
// Names and settings values are text, never markup: shown with Qt's automatic format, a
// player called "<img src=/dev/zero>" would make the label read that file until memory runs
// out. Every label that can show such a string is made plain where it is created.

#include <QLabel>
#include <QString>

inline QLabel* PlainLabel(QLabel* label) {
  label->setTextFormat(Qt::PlainText);
  return label;
}

// Group box titles and labels with a buddy mark their access key with "&"; this keeps a
// name's own "&" as it is.
inline QString LiteralAmpersands(QString text) { return text.replace(QLatin1Char('&'), QStringLiteral("&&")); }
