/*
 * Settles the data folder as one absolute, cleaned path. Use stores its choice in a function-local
 * static; until then Current resolves the folder anew at each call. PathOf and Ensure both go
 * through Current, so Use has to run before them to have an effect.
 */
#include "shell/DataFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>
#include <optional>

namespace DataFolder {
namespace {

std::optional<QString>& Chosen() {
  static std::optional<QString> chosen;
  return chosen;
}

}  // namespace

QString Resolve(const QString& fromCommandLine) {
  QString dir = fromCommandLine;
  if (dir.isEmpty()) dir = qEnvironmentVariable("VARNHOLT_DATA_DIR");
  // Not AppDataLocation: with an organisation name set that adds a second "Varnholt" level.
  if (dir.isEmpty())
    dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/Varnholt");
  // A relative folder is resolved against the working directory at the time of the call.
  return QDir::cleanPath(QFileInfo(dir).absoluteFilePath());
}

QString Current() { return Chosen() ? *Chosen() : Resolve(QString()); }

void Use(const QString& folder) { Chosen() = QDir::cleanPath(QFileInfo(folder).absoluteFilePath()); }

QString PathOf(const QString& fileName) { return Current() + QLatin1Char('/') + fileName; }

bool Ensure(QString* why) {
  const QString dir = Current();
  const QFileInfo info(dir);
  if (info.isDir()) return true;
  if (info.exists()) {
    *why = QCoreApplication::translate("DataFolder", "%1: is not a folder").arg(QDir::toNativeSeparators(dir));
    return false;
  }
  // mkpath only answers true or false, so the reason is read from errno. Clearing it first keeps
  // an older error out of the message; if it is still 0, the general text is used.
  errno = 0;
  if (QDir().mkpath(dir)) return true;
  const int error = errno;
  *why = QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(dir),
                                      error ? QString::fromLocal8Bit(std::strerror(error))
                                            : QCoreApplication::translate("DataFolder", "could not be created"));
  return false;
}

}  // namespace DataFolder
