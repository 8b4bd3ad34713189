#include "common/ModuleSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A module is loaded only from what nobody but the user or root can change: a copy of the
// program in a folder others may write must not run a library someone else put beside it. The
// user's own group counts as the user (a private group, as a user's files usually have).
QString WhyUntrusted(const QString& path) {
  const QString real = QFileInfo(path).canonicalFilePath();
  if (real.isEmpty()) return QString();  // missing: the loader says so
  struct stat st {};
  if (::stat(QFile::encodeName(real).constData(), &st) != 0) return QString();
  if (st.st_uid != ::getuid() && st.st_uid != 0) return real + QStringLiteral(" belongs to another user");
  if ((st.st_mode & S_IWOTH) || ((st.st_mode & S_IWGRP) && st.st_gid != ::getgid()))
    return real + QStringLiteral(" may be changed by other users");
  return QString();
}

}  // namespace

QStringList ModuleFolders() {
  const QString bin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  return {bin, bin + QStringLiteral(VARNHOLT_MODULE_FROM_BIN "/")};
}

QFunctionPointer ResolveModuleEntry(const char* name, const char* symbol, const QStringList& folders,
                                    QStringList* why) {
  for (const QString& dir : folders) {
    const QString file = QDir(dir).filePath(QStringLiteral("lib%1.so").arg(QLatin1String(name)));
    QString untrusted = WhyUntrusted(dir);
    if (untrusted.isEmpty()) untrusted = WhyUntrusted(file);
    if (!untrusted.isEmpty()) {
      if (why) *why << untrusted + QStringLiteral(", so its modules are not loaded");
      continue;
    }
    // The very file checked, not one of the variants QLibrary would try for a bare name.
    QLibrary library(file);
    if (QFunctionPointer entry = library.resolve(symbol)) return entry;
    if (why)
      *why << (library.isLoaded() ? library.fileName() + QStringLiteral(" has no ") + QLatin1String(symbol)
                                  : library.errorString());
  }
  return nullptr;
}

void ReportMissingModuleService(const char* missing, bool entryFound, QStringList why) {
  if (entryFound) why << QStringLiteral("its service could not be made");
  std::fprintf(stderr, "Varnholt: %s: %s\n", missing, qPrintable(why.join(QStringLiteral("; "))));
}
