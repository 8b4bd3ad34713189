#include "shell/DisplayCheck.h"

#include <xcb/xcb.h>

namespace DisplayCheck {

QString MissingDisplay() {
  const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
  // Other platforms (offscreen, wayland, ...) report their own failures without aborting.
  if (!platform.isEmpty() && platform != QLatin1String("xcb")) return QString();
  const QByteArray display = qgetenv("DISPLAY");
  if (platform.isEmpty() && display.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return QString();
  if (display.isEmpty()) return QStringLiteral("Varnholt needs a graphical desktop, and no display is set (DISPLAY is empty).");
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed)
    return QStringLiteral("Varnholt needs a graphical desktop, and the display \"%1\" could not be opened.")
        .arg(QString::fromLocal8Bit(display));
  return QString();
}

}  // namespace DisplayCheck
