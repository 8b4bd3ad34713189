/*
 * Takes the session's runtime folder where Qt names one, and otherwise makes a folder under the
 * cache, handed out only once MakePrivate() accepts it.
 */
#include "shell/RuntimeFolder.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <sys/stat.h>
#include <unistd.h>

namespace RuntimeFolder {

bool MakePrivate(const QString& dir) {
  const QByteArray name = QFile::encodeName(dir);
  if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat st {};
  // lstat() looks at the entry itself, so a link standing in the folder's place fails S_ISDIR;
  // stat() would follow it to its target.
  if (::lstat(name.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != ::getuid()) return false;
  return (st.st_mode & 077) == 0 || ::chmod(name.constData(), 0700) == 0;
}

QString Path() {
  // Qt gives none when XDG_RUNTIME_DIR is unset and its own fallback belongs to someone else.
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  if (cache.isEmpty() || !QDir().mkpath(cache + QStringLiteral("/Varnholt"))) return QString();
  const QString own = cache + QStringLiteral("/Varnholt/runtime");
  return MakePrivate(own) ? own : QString();
}

}  // namespace RuntimeFolder
