/*
 * Sets the font and Window colour on the widget; auto-fill makes even a child widget paint that
 * colour.
 */
#include "shell/PlayerListLook.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QWidget>

void UsePlayerListLook(QWidget* window) {
  window->setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  QPalette pal = window->palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 255));
  window->setPalette(pal);
  window->setAutoFillBackground(true);
}
