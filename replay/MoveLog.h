#pragma once
// The move log of one set: everything that decides it, one JSON object a line. With the seed
// the set's random draws repeat, so the options and the moves are all a replay needs; the
// digests after each shot and at the end let a reader check that it got the same set. A record
// is one short line on its own, so two machines can also send a set to each other record by
// record.
//
// A whole log: header, seed, set, players, then the events of the set in the order they
// happened (meteor, lightning, wind, shot followed by its digest), quit when the set was left
// before its end, and end. `draws` in an event is how many numbers the set's random stream had
// given before the event: between events only the hazards' chances draw (a meteor or a strike
// that did not come), so a reader skips to that count and then repeats the event.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace replay {

inline constexpr int kFormatVersion = 1;
// Longer lines are refused before they are parsed: no record comes near it.
inline constexpr std::size_t kMaxLineBytes = 1024;
// A whole log: a 20-round set of long rounds stays far below it.
inline constexpr long long kMaxReplayBytes = 8 * 1024 * 1024;

// The state of a set that both sides of a replay (or of a duel) compute for themselves.
struct StateDigest {
  int round = 0;
  int shot = 0;  // shots fired in this round by both players
  int turn = 0;
  std::array<int, 2> men{};
  std::array<int, 2> kills{};  // this round's
  std::array<int, 2> total{};  // the set's
  std::array<int, 2> won{};
  int winner = 0;
  int wind = 0;
  std::array<int, 2> impact{};  // where the last shot ended; 0, 0 before the first
  std::uint64_t draws = 0;
  std::uint64_t terrain = 0;  // hash of the ground and the pieces' places
  friend bool operator==(const StateDigest&, const StateDigest&) = default;
};
// The name of the first field in which `a` and `b` differ (the battlefield, the wind and the
// impact before the men and the scores); empty when equal.
std::string FirstDifference(const StateDigest& a, const StateDigest& b);

struct Header {
  int format = kFormatVersion;
  std::string program;  // the version of the program that wrote it
  std::string date;     // when the set started, ISO 8601 in UTC
  friend bool operator==(const Header&, const Header&) = default;
};

struct Seed {
  std::uint64_t seed = 0;
  friend bool operator==(const Seed&, const Seed&) = default;
};

struct SetOptions {
  int rounds = 10;  // 5, 10 or 20
  int field = 2;    // 1 Small, 2 Normal, 3 Large
  bool wind = false, meteors = false, lightning = false, sound = false;
  friend bool operator==(const SetOptions&, const SetOptions&) = default;
};

struct Players {
  std::array<std::string, 2> names;  // UTF-8
  int computer = 0;                  // 0, or the number of the player the computer plays (2)
  int skill = 0;                     // the computer's: 4 Good, 5 Fair, 6 Poor; 0 without it
  friend bool operator==(const Players&, const Players&) = default;
};

enum class HazardKind { Meteor, Lightning };

struct Hazard {
  HazardKind kind = HazardKind::Meteor;
  std::int64_t ms = 0;  // since the turn started
  std::uint64_t draws = 0;
  bool sound = false;  // lightning only: thunder is chosen only with the sound on
  friend bool operator==(const Hazard&, const Hazard&) = default;
};

struct WindChange {
  bool on = false;
  std::int64_t ms = 0;
  std::uint64_t draws = 0;
  friend bool operator==(const WindChange&, const WindChange&) = default;
};

struct Shot {
  int player = 1;
  int speed = 0;
  int angle = 0;
  std::int64_t ms = 0;
  std::uint64_t draws = 0;
  // The computer's shots: where its sliders stood before it aimed.
  std::optional<std::array<int, 2>> aimFrom;
  friend bool operator==(const Shot&, const Shot&) = default;
};

struct Digest {
  StateDigest state;
  friend bool operator==(const Digest&, const Digest&) = default;
};

struct Quit {
  std::int64_t ms = 0;
  std::uint64_t draws = 0;
  friend bool operator==(const Quit&, const Quit&) = default;
};

struct End {
  bool completed = false;
  StateDigest state;
  friend bool operator==(const End&, const End&) = default;
};

using Record = std::variant<Header, Seed, SetOptions, Players, Hazard, WindChange, Shot, Digest, Quit, End>;

// One record as one line, without the line break.
std::string ToLine(const Record& record);

// One line back into a record, or what is wrong with it.
struct LineResult {
  std::optional<Record> record;
  std::string error;
};
LineResult ParseLine(std::string_view line);

// A whole log, in order, one record a line.
std::string ToText(const std::vector<Record>& records);

// A whole log read strictly: every line a record, in the order above, nothing after the end.
struct LogResult {
  std::vector<Record> records;
  int errorLine = 0;  // 1-based; 0 when the log was read
  std::string error;
  bool ok() const { return errorLine == 0; }
};
LogResult ParseLog(std::string_view text);

}  // namespace replay
