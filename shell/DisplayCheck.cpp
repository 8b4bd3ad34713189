#include "shell/DisplayCheck.h"

#include <xcb/xcb.h>

namespace DisplayCheck {

QString MissingDisplay(const QString& platformOption, const QString& displayOption) {
  const QString platform =
      (platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption).section(QLatin1Char(':'), 0, 0);
  // Only the X11 platform, Qt's choice on a plain desktop, is checked; another one was asked for.
  if (!platform.isEmpty() && platform != QLatin1String("xcb")) return QString();
  const QByteArray display = displayOption.isEmpty() ? qgetenv("DISPLAY") : displayOption.toLocal8Bit();
  if (platform.isEmpty() && display.isEmpty() && !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) return QString();
  if (display.isEmpty())
    return QStringLiteral("Varnholt needs a graphical desktop, and no display is set (DISPLAY is empty).");
  xcb_connection_t* connection = xcb_connect(display.constData(), nullptr);
  const bool failed = xcb_connection_has_error(connection) != 0;
  xcb_disconnect(connection);
  if (failed)
    return QStringLiteral("Varnholt needs a graphical desktop, and the display \"%1\" could not be opened.")
        .arg(QString::fromLocal8Bit(display));
  return QString();
}

}  // namespace DisplayCheck
