#pragma once
// Plays a move log through game::SetPlay without a window, at full speed, and checks each
// digest the log holds against the state the set reaches. The set plays on a session record
// of its own, so nothing the other windows read (and no standings) changes.

#include <QString>
#include <functional>
#include <string>
#include <vector>

#include "replay/MoveLog.h"
#include "shell/Session.h"

namespace game {
class SetPlay;
}

namespace replay {

struct ReplayOutcome {
  enum Status { Agree = 0, Disagree = 1, Unreadable = 2 };
  Status status = Agree;
  // Where the set first went another way: the round and shot (in that round) and the field of
  // the digest, or the record that could not be repeated.
  int round = 0, shot = 0;
  std::string field;
  int line = 0;  // 1-based line of the record; 0 with none
  std::string message;
  bool completed = false;  // the set was played to its end
  basVarnholt::Session session;  // the set's results as the replay left them
};

// The options and players of a log, applied to a session record as a set starts with them.
void ApplyPlayers(const std::vector<Record>& records, basVarnholt::Session& session);

// `roundStarted` sees the set's model each time a round's battlefield is made.
ReplayOutcome PlayModel(const std::vector<Record>& records,
                        const std::function<void(const game::SetPlay&)>& roundStarted = {});

// Reads `text` and plays it; Unreadable names the line and what is wrong.
ReplayOutcome Verify(std::string_view text);

// The check of a replay file as the command line reports it: the exit status (the outcome's
// status) and one line naming the file.
struct FileCheck {
  int exitCode = 2;
  QString text;
};
FileCheck VerifyFile(const QString& path);

}  // namespace replay
