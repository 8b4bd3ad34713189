/*
 * Asks for the font families and drops the result; only the loading counts.
 */
#include "shell/FontWarmUp.h"

#include <QFontDatabase>
#include <QStringList>

FontWarmUp::FontWarmUp() : thread_([] { QFontDatabase::families(); }) {}

FontWarmUp::~FontWarmUp() {
  if (thread_.joinable()) thread_.join();
}
