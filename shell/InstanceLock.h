#pragma once
// The per-user lock that keeps a second copy of the program from running. A lock file only
// keeps the program out while a live copy of this program holds it; whatever a crash, a full
// folder or an older version left behind is cleared, so the lock can never lock a user out.

#include <QString>
#include <memory>

class QLockFile;

namespace InstanceLock {

enum class Outcome { Taken, AnotherCopyRuns, Unusable };

struct Attempt {
  Outcome outcome = Outcome::Unusable;
  std::unique_ptr<QLockFile> lock;  // held when Taken
  QString problem;                  // for Unusable: what is wrong, naming the path
};

// True when the lock file at `path` belongs to a live copy of the program named `program`
// (the executable's file name): someone holds its file lock, or it names a running process
// of that name. Empty, unreadable, random and old-format files belong to nobody.
bool HeldByLiveCopy(const QString& path, const QString& program);

// Takes the lock at `path`, clearing a stale lock file first.
Attempt Take(const QString& path, const QString& program);

}  // namespace InstanceLock
