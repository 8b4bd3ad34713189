/*
 * Carries the program from launch to its first window. Main tries for the instance lock, listens
 * for later copies, settles which file holds the players, records it in the session and shows a
 * window. The player files are touched only after a second copy has been turned away. Other
 * troubles are reported and start-up goes on.
 */
#include "shell/basVarnholt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include "common/Services.h"
#include "shell/DataFolder.h"
#include "shell/RunningCopy.h"
#include "shell/RuntimeFolder.h"
#include "shell/WindowNames.h"
#include "shell/InstanceLock.h"
#include "shell/WindowRegistry.h"

namespace basVarnholt {
namespace {

void Warn(const QString& text) {
  services().prompter->Message(nullptr, {QString::fromLatin1(kAppTitle), text, PromptIcon::Exclamation,
                                         PromptButtons::Ok, std::nullopt});
}

}  // namespace

// True means that nothing stands in the way, not that a rename took place: it is also the answer
// when there is no old file, or when the new name is already taken and the old file stays where it
// is. The reason is written only on failure, and only if the caller gave a place for it.
bool AdoptOldDataFile(const QString& oldName, const QString& newName, QString* why) {
  if (!QFileInfo(oldName).isFile() || QFileInfo::exists(newName)) return true;
  QFile old(oldName);
  if (old.rename(newName)) return true;
  if (why) *why = old.errorString();
  return false;
}

QString InstanceLockPath() {
  // An empty folder has to stay an empty path; with the file name added it would point into the
  // root directory.
  const QString dir = RuntimeFolder::Path();
  return dir.isEmpty() ? QString() : dir + QStringLiteral("/Varnholt.lock");
}

std::unique_ptr<QLockFile> Main(const QString& firstWindow) {
  const QString program = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
  const QString lockPath = InstanceLockPath();
  InstanceLock::Attempt attempt;
  if (lockPath.isEmpty())
    attempt.problem = QStringLiteral("There is no runtime folder, and no folder of the user's own under %1 could be made "
                                     "for its lock file.")
                          .arg(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation));
  else
    attempt = InstanceLock::Take(lockPath, program);
  // This return comes before the player files are looked at, so a second copy never renames a file
  // the first one is using.
  if (attempt.outcome == InstanceLock::Outcome::AnotherCopyRuns) {
    RunningCopy::AskToRaise();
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
    // Constructing a QLockFile locks nothing. It only gives the caller something other than
    // nullptr, which would mean that the program must end.
    lock = std::make_unique<QLockFile>(lockPath);
  }

  if (!lockPath.isEmpty()) RunningCopy::Listen();

  Session& s = session();
  QString why;
  if (!DataFolder::Ensure(&why))
    Warn(QStringLiteral("The folder for the Player List could not be created:\n%1\n\n"
                        "Players cannot be saved until it can.")
             .arg(why));
  s.DataFile = DataFolder::PathOf(QString::fromLatin1(kAppTitle) + QStringLiteral(".Data"));
  s.OldDataFile = DataFolder::PathOf(QString::fromLatin1(kAppTitle) + QStringLiteral(".Dat"));
  if (!AdoptOldDataFile(s.OldDataFile, s.DataFile, &why)) {
    // Keep showing the players of the old file rather than an empty list.
    Warn(QStringLiteral("The Player List of an older version\n%1\ncould not be renamed to\n%2:\n%3\n\n"
                        "It is used under its old name.")
             .arg(QDir::toNativeSeparators(s.OldDataFile), QDir::toNativeSeparators(s.DataFile), why));
    // The old file still has its old name, so the next start tries the rename again.
    s.DataFile = s.OldDataFile;
  }

  // The printer is not asked about here: the manual's printing measures its page in inches
  // once printing begins, so start-up neither loads the print system nor contacts a print
  // server.

  WindowRegistry::Show(firstWindow.isEmpty() ? QString::fromLatin1(WindowNames::kTitlePage) : firstWindow);
  // The caller must keep this object while the program runs, because destroying a QLockFile
  // releases its lock.
  return lock;
}

}  // namespace basVarnholt
