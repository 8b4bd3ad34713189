#pragma once
// Where the replays live: one file per set in the folder "replays" of the data folder, named
// by the set's start and its players, written by the player file's one-step replace, and only
// the newest ReplaysKept of them kept. Nothing here touches the player file.

#include <QDateTime>
#include <QString>
#include <vector>

#include "replay/MoveLog.h"

namespace replay {

inline constexpr const char* kReplaySuffix = ".replay";

QString ReplayFolder();

// "2026-12-19 13.20.00 Annika - Computer.replay": the name sorts by date, and the players'
// names keep only what is safe in a file name.
QString FileNameFor(const QDateTime& startedUtc, const QString& first, const QString& second);

// Writes the log of a finished or quit set and removes the oldest replays beyond `keep`.
// False, with the reason naming the file, when it could not be written.
bool SaveReplay(const std::string& text, const QDateTime& startedUtc, const QString& first, const QString& second,
                int keep, QString* why);

// Removes the oldest replays of `folder` until `keep` are left.
void Prune(const QString& folder, int keep);

// One replay as the Replays window lists it.
struct ReplayEntry {
  QString path;
  QDateTime started;  // UTC; invalid when unreadable
  QString first, second;
  int rounds = 0;  // played
  int roundsOfSet = 0;
  QString winner;  // empty for a set left before its end
  bool completed = false;
  QString error;  // empty for a readable replay: "line N: what"
};

// The replays of the folder, newest first; an unreadable file is listed with its error.
std::vector<ReplayEntry> ListReplays(const QString& folder);
// What the list says of one log.
ReplayEntry Describe(const QString& path, std::string_view text);

}  // namespace replay
