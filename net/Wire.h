#pragma once
// The messages two games exchange in a network duel: one JSON object on one line, at most
// kMaxLine bytes with its newline. Each kind has a fixed set of fields in a fixed order, and a
// line is accepted only when it is exactly what Encode would write for the message it reads
// as: no extra or repeated fields, no spaces, no other spelling of a number. Everything else
// is refused, so a message is either understood completely or not acted on at all.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

#include "replay/MoveLog.h"

namespace net {

inline constexpr int kProtocolVersion = 1;
inline constexpr qsizetype kMaxLine = 512;

enum class Kind {
  Hello,      // program and protocol version; the joiner adds the join code
  Refuse,     // why the other side will not play, then it hangs up
  Commit,     // the hash of this side's half of the seed
  Reveal,     // the half itself, once the other side's commitment has arrived
  Options,    // the host's rounds, Wind, Meteors, Lightning
  Player,     // the name of the player this side has picked
  Shot,       // host to joiner: the set's shot record, event `event` in the host's order
  Shoot,      // joiner to host: the joiner's shot, applied once the host reaches that turn
  Hazard,     // host to joiner: the set's record of a meteor or a strike that starts now
  Digest,     // the set's digest record after shot number `shot` (of the set) was resolved
  Differ,     // the two digests of a shot differ: the set is abandoned on both sides
  Quit,       // the player left the set
  Done,       // the set is over on this side
  Ping,       // nothing to say; keeps the connection alive
};

enum class RefuseReason { Code, Version, Busy };

struct Message {
  Kind kind = Kind::Ping;
  // Hello, Refuse
  QString program{};
  int protocol = 0;
  QString code{};  // Hello from the joiner: four digits; empty from the host
  RefuseReason reason = RefuseReason::Code;
  // Commit, Reveal, Digest: lowercase hexadecimal
  QByteArray hex{};
  // Options
  int rounds = 10;
  bool wind = false, meteors = false, lightning = false;
  // Player
  QString name{};
  // Shot, Shoot, Hazard, Digest
  int event = 0;   // Shot, Hazard: place in the host's order of events
  int round = 1;
  int shot = 0;    // shots fired in the set before this one (Digest: the shot just resolved)
  int speed = 0, angle = 0;  // Shoot
  // Shot, Hazard, Digest: the move log's line for the event (replay/MoveLog.h), read back.
  QByteArray rec{};
  std::optional<replay::Record> record{};

  friend bool operator==(const Message&, const Message&) = default;
};

// Bounds of the fields, shared with the game: the sliders' ranges and the longest set.
inline constexpr int kMinSpeed = 100, kMaxSpeed = 999;
inline constexpr int kMinAngle = 10, kMaxAngle = 90;
inline constexpr int kMaxRounds = 20;
inline constexpr int kMaxCounter = 1'000'000;
inline constexpr int kMaxProgramLength = 32;
inline constexpr int kHashHex = 64, kHalfHex = 32;

// The line for `message`, newline included.
QByteArray Encode(const Message& message);
// `message` carrying the move log's `record`.
Message WithRecord(Message message, const replay::Record& record);

struct ParseResult {
  std::optional<Message> message;
  QString error;  // why the line was refused, for the log; never shown as if it were the peer's words
};

// `line` without its newline.
ParseResult Parse(const QByteArray& line);

const char* KindName(Kind kind);

}  // namespace net
