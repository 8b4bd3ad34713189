#include "common/ModuleSearch.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

QStringList ModuleFolders() {
  const QString bin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  return {bin, bin + QStringLiteral(VARNHOLT_MODULE_FROM_BIN "/")};
}

QFunctionPointer ResolveModuleEntry(const char* name, const char* symbol, const QStringList& folders,
                                    QStringList* why) {
  for (const QString& dir : folders) {
    QLibrary library(QDir(dir).filePath(QLatin1String(name)));
    if (QFunctionPointer entry = library.resolve(symbol)) return entry;
    if (why)
      *why << (library.isLoaded() ? library.fileName() + QStringLiteral(" has no ") + QLatin1String(symbol)
                                  : library.errorString());
  }
  return nullptr;
}
