/*
 * Tries the X11 display before Qt does and records the outcome, which Missing later puts into
 * words. A connection that opened is held until Release or the destructor.
 */
#include "shell/DisplayCheck.h"

#include <QCoreApplication>
#include <xcb/xcb.h>

namespace DisplayCheck {

Probe::Probe(const QString& platformOption, const QString& displayOption) {
  // The option outranks the environment, and anything from the first colon on is cut off, leaving
  // the bare platform name.
  const QString platform =
      (platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption).section(QLatin1Char(':'), 0, 0);
  // Only the X11 platform, Qt's choice on a plain desktop, is checked; another one was asked for.
  if (!platform.isEmpty() && platform != QLatin1String("xcb")) return;
  const QByteArray display = displayOption.isEmpty() ? qgetenv("DISPLAY") : displayOption.toLocal8Bit();
  // With no platform named, a Wayland session without DISPLAY is left unchecked; if xcb was named,
  // the same session is reported as NoDisplay.
  if (platform.isEmpty() && display.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return;
  if (display.isEmpty()) {
    problem_ = Problem::NoDisplay;
    return;
  }
  connection_ = xcb_connect(display.constData(), nullptr);
  // xcb_connect returns an object even when it fails, and that too must be disconnected.
  if (xcb_connection_has_error(connection_) != 0) {
    Release();
    problem_ = Problem::NotOpened;
    display_ = QString::fromLocal8Bit(display);
  }
}

Probe::~Probe() { Release(); }

QString Probe::Missing() const {
  switch (problem_) {
    case Problem::None: return {};
    case Problem::NoDisplay:
      return QCoreApplication::translate("DisplayCheck",
                                         "Varnholt needs a graphical desktop, and no display is set (DISPLAY is empty).");
    case Problem::NotOpened:
      return QCoreApplication::translate("DisplayCheck",
                                         "Varnholt needs a graphical desktop, and the display \"%1\" could not be opened.")
          .arg(display_);
  }
  return {};
}

// Clearing the pointer lets the destructor follow an earlier Release without disconnecting twice.
void Probe::Release() {
  if (connection_) xcb_disconnect(connection_);
  connection_ = nullptr;
}

}  // namespace DisplayCheck
