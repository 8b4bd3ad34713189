#pragma once
// Start-up: one copy only, the player file's name, the title page.

#include <QString>
#include <memory>

#include "shell/Session.h"

class QApplication;
class QLockFile;

namespace basVarnholt {

// Renames an old player file to the current name when only the old one exists. False, with
// the reason, when that rename was due and failed.
bool AdoptOldDataFile(const QString& oldName, const QString& newName, QString* why = nullptr);

// Path of the per-user lock that keeps a second copy from running; empty when the user has no
// private folder for it.
QString InstanceLockPath();

// Start-up in the order of the rules: refuse a second copy, fix the player file's name,
// show the title page. Returns the instance lock (not held when it
// could not be made, which the user has then been told), or nullptr when another copy runs
// and the program must end at once.
// `firstWindow` instead of the title page (a replay asked for on the command line).
std::unique_ptr<QLockFile> Main(const QString& firstWindow = QString());

}  // namespace basVarnholt
