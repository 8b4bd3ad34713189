#include "shell/basVarnholt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPrinterInfo>
#include <QStandardPaths>

#include "common/Services.h"
#include "shell/InstanceLock.h"
#include "shell/WindowRegistry.h"

namespace basVarnholt {
namespace {

Session g_session;

void PreparePrinter() {
  // Printing positions text in inches on its own; here we only make sure that asking the
  // print system about its printers works, and any trouble is ignored.
  (void)QPrinterInfo::defaultPrinter().isNull();
}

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

QString FirstWindowName() {
  for (const char* name : {"frmTitlePage", "frmGetPlayers", "frmPlayGame"})
    if (WindowRegistry::IsRegistered(name)) return QString::fromLatin1(name);
  return QString();
}

std::unique_ptr<QLockFile> Main() {
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  InstanceLock::Attempt attempt = InstanceLock::Take(InstanceLockPath(), program);
  if (attempt.outcome == InstanceLock::Outcome::AnotherCopyRuns) {
    services().prompter->Message(
        nullptr, {QStringLiteral("Terminating..."),
                  QString::fromLatin1(kAppTitle) + QStringLiteral(" is already loaded\nand running on your computer!"),
                  PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
    return nullptr;
  }
  // A lock that cannot be made must not keep the user from playing: say why and go on.
  std::unique_ptr<QLockFile> lock = std::move(attempt.lock);
  if (attempt.outcome == InstanceLock::Outcome::Unusable) {
    services().prompter->Message(
        nullptr, {QString::fromLatin1(kAppTitle),
                  QString::fromLatin1(kAppTitle) + QStringLiteral(" cannot make sure that only one copy of it runs.\n\n") +
                      attempt.problem + QStringLiteral("\n\nIt starts anyway; please start no second copy meanwhile."),
                  PromptIcon::Exclamation, PromptButtons::Ok, std::nullopt});
    lock = std::make_unique<QLockFile>(InstanceLockPath());
  }

  Session& s = session();
  s.DataFile = QString::fromLatin1(kAppTitle) + QStringLiteral(".Data");
  s.OldDataFile = QString::fromLatin1(kAppTitle) + QStringLiteral(".Dat");
  AdoptOldDataFile(s.OldDataFile, s.DataFile);

  PreparePrinter();

  WindowRegistry::Show(FirstWindowName());
  return lock;
}

}  // namespace basVarnholt
