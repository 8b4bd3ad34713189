#pragma once
// Where the player file lives: the folder given with --data-dir, else $VARNHOLT_DATA_DIR,
// else the per-user data folder ($XDG_DATA_HOME/Varnholt, normally ~/.local/share/Varnholt).

#include <QString>

namespace DataFolder {

// The folder for a --data-dir value (empty when none was given), as an absolute path.
QString Resolve(const QString& fromCommandLine);

// The folder this run uses; Resolve("") until Use() chooses another.
QString Current();
void Use(const QString& folder);

// A file of the data folder by name.
QString PathOf(const QString& fileName);

// Creates the folder when it is missing. False, with the reason naming the folder, when it
// does not exist and cannot be made.
bool Ensure(QString* why);

}  // namespace DataFolder
