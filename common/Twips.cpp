/*
 * Turns a screen's logical dpi into pixels per twip, assuming 96 dpi when none is known.
 */
#include "common/Twips.h"

#include <QGuiApplication>
#include <QScreen>

double PixelsPerTwip(const QScreen* screen) {
  if (!screen) screen = QGuiApplication::primaryScreen();
  const double dpi = screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
  return dpi / 1440.0;
}
