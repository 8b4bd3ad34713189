#include "shell/basVarnholt.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "common/Services.h"
#include "shell/WindowRegistry.h"

namespace basVarnholt {
namespace {

Session g_session;

}  // namespace

Session& session() { return g_session; }

void ResetSession() { g_session = Session{}; }

void AdoptOldDataFile(const QString& oldName, const QString& newName) {
  if (QFileInfo(oldName).isFile() && !QFileInfo::exists(newName)) QFile::rename(oldName, newName);
}

QString InstanceLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir + QStringLiteral("/Varnholt.lock");
}

std::unique_ptr<QLockFile> Main() {
  auto lock = std::make_unique<QLockFile>(InstanceLockPath());
  // Only a lock whose process is gone counts as stale, however long the first copy has run.
  lock->setStaleLockTime(0);
  if (!lock->tryLock(0)) {
    services().prompter->Message(
        nullptr, {QStringLiteral("Terminating..."),
                  QString::fromLatin1(kAppTitle) + QStringLiteral(" is already loaded\nand running on your computer!"),
                  PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
    return nullptr;
  }

  Session& s = session();
  s.DataFile = QString::fromLatin1(kAppTitle) + QStringLiteral(".Data");
  s.OldDataFile = QString::fromLatin1(kAppTitle) + QStringLiteral(".Dat");
  AdoptOldDataFile(s.OldDataFile, s.DataFile);

  // The printer is not asked about here: the manual's printing measures its page in inches
  // once printing begins, so start-up neither loads the print system nor contacts a print
  // server.

  WindowRegistry::Show(QStringLiteral("frmTitlePage"));
  return lock;
}

}  // namespace basVarnholt
