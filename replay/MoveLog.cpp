/*
 * Writes and reads a replay as text, one JSON object per line. ToLine visits a Record with Writer,
 * which builds the line through Line. ParseLine goes the other way, handing the parsed object to
 * Read, whose Fields checks keys, types and ranges. ParseLog calls ParseLine line by line and
 * moves through the Slot states with Next, so a log is accepted only in the right order from
 * header to end. Fields keeps the first error, ParseLine returns it and ParseLog adds the line
 * number. A field added to Writer also needs its key in Read, since unknown keys are refused.
 */
#include "replay/MoveLog.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>
#include <charconv>
#include <cmath>
#include <initializer_list>

namespace replay {

namespace {

// Whole numbers up to 2^53 survive a JSON reader that keeps every number as a double.
constexpr double kLargestExact = 9007199254740992.0;

// ---- Writing ---------------------------------------------------------------------------------

class Line {
 public:
  // Opens the object without closing it; Done adds the brace and returns a copy. Keys are written
  // unescaped, so they must be plain literals.
  explicit Line(const char* kind) { text_ = "{\"rec\":\"" + std::string(kind) + "\""; }
  Line& Int(const char* key, long long v) { return Raw(key, std::to_string(v)); }
  Line& Bool(const char* key, bool v) { return Raw(key, v ? "true" : "false"); }
  Line& Pair(const char* key, const std::array<int, 2>& v) {
    return Raw(key, "[" + std::to_string(v[0]) + "," + std::to_string(v[1]) + "]");
  }
  Line& Str(const char* key, std::string_view v) { return Raw(key, Quoted(v)); }
  Line& Names(const char* key, const std::array<std::string, 2>& v) {
    return Raw(key, "[" + Quoted(v[0]) + "," + Quoted(v[1]) + "]");
  }
  Line& Hex(const char* key, std::uint64_t v) {
    char buffer[17];
    // to_chars drops leading zeros, so they are put back: 0xab gives "ab", and 14 zeros in front
    // make 16 digits. Text is used because a 64-bit value can exceed what a JSON number keeps
    // exactly.
    const auto end = std::to_chars(buffer, buffer + 16, v, 16).ptr;
    return Str(key, std::string(16 - static_cast<std::size_t>(end - buffer), '0') + std::string(buffer, end));
  }
  // Digest and End share this block, and Fields::State reads the same keys. A field added here
  // also belongs there, in the key lists of both records and in FirstDifference.
  Line& State(const StateDigest& d) {
    return Int("round", d.round)
        .Int("shot", d.shot)
        .Int("turn", d.turn)
        .Pair("men", d.men)
        .Pair("kills", d.kills)
        .Pair("total", d.total)
        .Pair("won", d.won)
        .Int("winner", d.winner)
        .Int("wind", d.wind)
        .Pair("impact", d.impact)
        .Int("draws", static_cast<long long>(d.draws))
        .Hex("terrain", d.terrain);
  }
  std::string Done() const { return text_ + "}"; }

 private:
  Line& Raw(const char* key, const std::string& value) {
    text_ += ",\"" + std::string(key) + "\":" + value;
    return *this;
  }
  static std::string Quoted(std::string_view v) {
    std::string out = "\"";
    for (const char c : v) {
      const auto u = static_cast<unsigned char>(c);
      if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
      } else if (u < 0x20 || u == 0x7f) {
        static const char* hex = "0123456789abcdef";
        out += "\\u00";
        out += hex[u >> 4];
        out += hex[u & 15];
      } else {
        out += c;
      }
    }
    return out + "\"";
  }
  std::string text_;
};

// std::visit needs an overload for each alternative of Record, so a new record type without one
// does not compile. The call order here fixes the key order, and net/Wire.cpp compares lines byte
// for byte with this output.
struct Writer {
  std::string operator()(const Header& r) const {
    return Line("header").Int("format", r.format).Str("program", r.program).Str("date", r.date).Done();
  }
  // A 64-bit seed can lie beyond 2^53, so it goes out as text.
  std::string operator()(const Seed& r) const { return Line("seed").Str("seed", std::to_string(r.seed)).Done(); }
  std::string operator()(const SetOptions& r) const {
    return Line("set")
        .Int("rounds", r.rounds)
        .Int("field", r.field)
        .Bool("wind", r.wind)
        .Bool("meteors", r.meteors)
        .Bool("lightning", r.lightning)
        .Bool("sound", r.sound)
        .Done();
  }
  std::string operator()(const Players& r) const {
    return Line("players").Names("names", r.names).Int("computer", r.computer).Int("skill", r.skill).Done();
  }
  std::string operator()(const Hazard& r) const {
    Line line(r.kind == HazardKind::Meteor ? "meteor" : "lightning");
    line.Int("ms", r.ms).Int("draws", static_cast<long long>(r.draws));
    // Only a lightning record carries "sound"; Read demands it there and refuses it on a meteor.
    if (r.kind == HazardKind::Lightning) line.Bool("sound", r.sound);
    return line.Done();
  }
  std::string operator()(const WindChange& r) const {
    return Line("wind").Bool("on", r.on).Int("ms", r.ms).Int("draws", static_cast<long long>(r.draws)).Done();
  }
  std::string operator()(const Shot& r) const {
    Line line("shot");
    line.Int("player", r.player).Int("speed", r.speed).Int("angle", r.angle).Int("ms", r.ms);
    line.Int("draws", static_cast<long long>(r.draws));
    if (r.aimFrom) line.Pair("from", *r.aimFrom);
    return line.Done();
  }
  std::string operator()(const Digest& r) const { return Line("digest").State(r.state).Done(); }
  std::string operator()(const Quit& r) const {
    return Line("quit").Int("ms", r.ms).Int("draws", static_cast<long long>(r.draws)).Done();
  }
  std::string operator()(const End& r) const { return Line("end").Bool("completed", r.completed).State(r.state).Done(); }
};

// ---- Reading ---------------------------------------------------------------------------------

// Reads the fields of one object; the first thing wrong is kept and every later read fails.
class Fields {
 public:
  explicit Fields(const QJsonObject& o) : o_(o) {}

  // Looks for unknown keys first and missing ones second; "rec" is allowed in every record. Values
  // are not looked at: a key of the wrong type passes here and fails in its own read.
  bool Keys(std::initializer_list<const char*> required, std::initializer_list<const char*> optional = {}) {
    for (auto it = o_.begin(); it != o_.end(); ++it) {
      const QByteArray key = it.key().toUtf8();
      bool known = key == "rec";
      for (const char* k : required) known = known || key == k;
      for (const char* k : optional) known = known || key == k;
      if (!known) return Fail("unknown field \"" + key.toStdString() + "\"");
    }
    for (const char* k : required)
      if (!o_.contains(QLatin1String(k))) return Fail(std::string("missing field \"") + k + "\"");
    return true;
  }

  long long Int(const char* key, long long lo, long long hi) {
    const std::optional<long long> v = Whole(o_.value(QLatin1String(key)));
    if (!v || *v < lo || *v > hi) {
      Fail(std::string("field \"") + key + "\" must be a whole number from " + std::to_string(lo) + " to " +
           std::to_string(hi));
      // lo lies within the range, so the caller's cast to int stays valid after a failure; the
      // stored error is what gets the record dropped.
      return lo;
    }
    return *v;
  }
  std::uint64_t Count(const char* key) {
    return static_cast<std::uint64_t>(Int(key, 0, static_cast<long long>(kLargestExact)));
  }
  bool Bool(const char* key) {
    const QJsonValue v = o_.value(QLatin1String(key));
    if (!v.isBool()) Fail(std::string("field \"") + key + "\" must be true or false");
    return v.toBool();
  }
  std::string Str(const char* key, std::size_t maxBytes) {
    const QJsonValue v = o_.value(QLatin1String(key));
    const std::string s = v.toString().toStdString();
    // The limit counts UTF-8 bytes, not characters: "é" takes two. A missing field is no string
    // and fails the same way.
    if (!v.isString() || s.size() > maxBytes)
      Fail(std::string("field \"") + key + "\" must be text of at most " + std::to_string(maxBytes) + " bytes");
    return s;
  }
  std::array<int, 2> Pair(const char* key, int lo, int hi) {
    const QJsonArray a = o_.value(QLatin1String(key)).toArray();
    std::array<int, 2> out{};
    bool good = o_.value(QLatin1String(key)).isArray() && a.size() == 2;
    for (qsizetype i = 0; good && i < 2; ++i) {
      const std::optional<long long> v = Whole(a[i]);
      good = v && *v >= lo && *v <= hi;
      if (good) out[static_cast<std::size_t>(i)] = static_cast<int>(*v);
    }
    if (!good)
      Fail(std::string("field \"") + key + "\" must be two whole numbers from " + std::to_string(lo) + " to " +
           std::to_string(hi));
    return out;
  }
  std::uint64_t Hex(const char* key) {
    const std::string s = Str(key, 16);
    std::uint64_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    // The length test is separate because from_chars is content with fewer digits: "00ab" parses
    // as 171 but is refused for having 4 characters.
    if (ec != std::errc() || end != s.data() + s.size() || s.size() != 16)
      Fail(std::string("field \"") + key + "\" must be 16 hexadecimal digits");
    return v;
  }
  StateDigest State() {
    StateDigest d;
    d.round = static_cast<int>(Int("round", 0, 20));
    d.shot = static_cast<int>(Int("shot", 0, 1000000));
    d.turn = static_cast<int>(Int("turn", 1, 2));
    d.men = Pair("men", 0, 100);
    d.kills = Pair("kills", 0, 100);
    d.total = Pair("total", 0, 2000);
    d.won = Pair("won", 0, 20);
    d.winner = static_cast<int>(Int("winner", 0, 2));
    d.wind = static_cast<int>(Int("wind", -39, 39));
    d.impact = Pair("impact", -32768, 32767);
    d.draws = Count("draws");
    d.terrain = Hex("terrain");
    return d;
  }

  // Returns false so that Keys can report and return in one statement. Later failures leave the
  // first text in place.
  bool Fail(std::string why) {
    if (error.empty()) error = std::move(why);
    return false;
  }
  std::string error;

 private:
  // JSON has one number type, so 5 and 5.0 both give 5 while 5.5 gives nothing. The size test
  // comes before the cast, which keeps the conversion to long long defined.
  static std::optional<long long> Whole(const QJsonValue& v) {
    if (!v.isDouble()) return std::nullopt;
    const double d = v.toDouble();
    if (std::floor(d) != d || std::fabs(d) > kLargestExact) return std::nullopt;
    return static_cast<long long>(d);
  }
  const QJsonObject& o_;
};

// Checks the keys before the values, except for the header's format. A bad key set gives
// std::nullopt, but a bad value can still yield a record, with the reason left in f.error;
// ParseLine must test that before it hands the record out.
std::optional<Record> Read(const std::string& kind, Fields& f) {
  if (kind == "header") {
    // The format comes first: a newer one may have fields this reader has never heard of.
    Header h;
    h.format = static_cast<int>(f.Int("format", 1, 1000000));
    if (f.error.empty() && h.format > kFormatVersion)
      f.Fail("written by a newer version of the program (format " + std::to_string(h.format) +
             "; this one reads format " + std::to_string(kFormatVersion) + ")");
    if (!f.error.empty() || !f.Keys({"format", "program", "date"})) return std::nullopt;
    h.program = f.Str("program", 40);
    h.date = f.Str("date", 40);
    return h;
  }
  if (kind == "seed") {
    if (!f.Keys({"seed"})) return std::nullopt;
    const std::string s = f.Str("seed", 20);
    Seed seed;
    // from_chars takes no sign for an unsigned type, reports overflow in ec and stops at the first
    // non-digit, which the end test catches: "12x" leaves end before the x. Leading zeros are
    // accepted.
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), seed.seed);
    if (ec != std::errc() || end != s.data() + s.size() || s.empty())
      f.Fail("field \"seed\" must be a whole number from 0 to 18446744073709551615, written as text");
    return seed;
  }
  if (kind == "set") {
    if (!f.Keys({"rounds", "field", "wind", "meteors", "lightning", "sound"})) return std::nullopt;
    SetOptions o;
    o.rounds = static_cast<int>(f.Int("rounds", 5, 20));
    if (f.error.empty() && o.rounds != 5 && o.rounds != 10 && o.rounds != 20)
      f.Fail("field \"rounds\" must be 5, 10 or 20");
    o.field = static_cast<int>(f.Int("field", 1, 3));
    o.wind = f.Bool("wind");
    o.meteors = f.Bool("meteors");
    o.lightning = f.Bool("lightning");
    o.sound = f.Bool("sound");
    return o;
  }
  if (kind == "players") {
    if (!f.Keys({"names", "computer", "skill"})) return std::nullopt;
    Players p;
    p.computer = static_cast<int>(f.Int("computer", 0, 2));
    if (f.error.empty() && p.computer == 1) f.Fail("field \"computer\" must be 0 or 2");
    p.skill = static_cast<int>(f.Int("skill", 0, 6));
    // Both must be zero or both nonzero: computer 2 with skill 5 passes, computer 0 with skill 5
    // fails. Skill 1 to 3 beside the computer passes here and is caught by the next test.
    if (f.error.empty() && (p.computer == 0) != (p.skill == 0))
      f.Fail("field \"skill\" must be 4, 5 or 6 with the computer and 0 without");
    if (f.error.empty() && p.skill != 0 && p.skill < 4) f.Fail("field \"skill\" must be 4, 5 or 6");
    // The names are not filled in yet; ParseLine does that from the same object.
    return p;
  }
  if (kind == "meteor" || kind == "lightning") {
    const bool meteor = kind == "meteor";
    if (!(meteor ? f.Keys({"ms", "draws"}) : f.Keys({"ms", "draws", "sound"}))) return std::nullopt;
    Hazard h;
    h.kind = meteor ? HazardKind::Meteor : HazardKind::Lightning;
    h.ms = f.Int("ms", 0, static_cast<long long>(kLargestExact));
    h.draws = f.Count("draws");
    if (!meteor) h.sound = f.Bool("sound");
    return h;
  }
  if (kind == "wind") {
    if (!f.Keys({"on", "ms", "draws"})) return std::nullopt;
    WindChange w;
    w.on = f.Bool("on");
    w.ms = f.Int("ms", 0, static_cast<long long>(kLargestExact));
    w.draws = f.Count("draws");
    return w;
  }
  if (kind == "shot") {
    if (!f.Keys({"player", "speed", "angle", "ms", "draws"}, {"from"})) return std::nullopt;
    Shot s;
    s.player = static_cast<int>(f.Int("player", 1, 2));
    s.speed = static_cast<int>(f.Int("speed", 100, 999));
    s.angle = static_cast<int>(f.Int("angle", 10, 90));
    s.ms = f.Int("ms", 0, static_cast<long long>(kLargestExact));
    s.draws = f.Count("draws");
    return s;
  }
  if (kind == "digest") {
    if (!f.Keys({"round", "shot", "turn", "men", "kills", "total", "won", "winner", "wind", "impact", "draws", "terrain"}))
      return std::nullopt;
    return Digest{f.State()};
  }
  if (kind == "quit") {
    if (!f.Keys({"ms", "draws"})) return std::nullopt;
    // Braces evaluate their parts from left to right, so a bad "ms" is reported before a bad
    // "draws".
    return Quit{f.Int("ms", 0, static_cast<long long>(kLargestExact)), f.Count("draws")};
  }
  if (kind == "end") {
    if (!f.Keys({"completed", "round", "shot", "turn", "men", "kills", "total", "won", "winner", "wind", "impact",
                 "draws", "terrain"}))
      return std::nullopt;
    End e;
    e.completed = f.Bool("completed");
    e.state = f.State();
    return e;
  }
  f.Fail("unknown record \"" + kind + "\"");
  return std::nullopt;
}

// Where a record may stand in a log.
enum class Slot { Header, Seed, Set, Players, Event, Digest, AfterQuit, AfterEnd };

const char* Expected(Slot slot) {
  switch (slot) {
    case Slot::Header: return "a header";
    case Slot::Seed: return "the seed";
    case Slot::Set: return "the set's options";
    case Slot::Players: return "the players";
    case Slot::Event: return "a shot, a hazard, a wind change, a quit or the end";
    case Slot::Digest: return "the digest of the shot before it";
    case Slot::AfterQuit: return "the end";
    case Slot::AfterEnd: return "nothing after the end";
  }
  return "";
}

// The slot after `record`, or std::nullopt when it may not stand in `slot`.
std::optional<Slot> Next(Slot slot, const Record& record) {
  const auto is = [&record]<typename T>(T*) { return std::holds_alternative<T>(record); };
  switch (slot) {
    case Slot::Header: return is(static_cast<Header*>(nullptr)) ? std::optional(Slot::Seed) : std::nullopt;
    case Slot::Seed: return is(static_cast<Seed*>(nullptr)) ? std::optional(Slot::Set) : std::nullopt;
    case Slot::Set: return is(static_cast<SetOptions*>(nullptr)) ? std::optional(Slot::Players) : std::nullopt;
    case Slot::Players: return is(static_cast<Players*>(nullptr)) ? std::optional(Slot::Event) : std::nullopt;
    // Hazards and wind changes may repeat freely between shots, but a shot leads to the Digest
    // slot, which takes its digest and nothing else. A quit has to be followed by the end, while
    // the end may also come without a quit.
    case Slot::Event:
      if (is(static_cast<Hazard*>(nullptr)) || is(static_cast<WindChange*>(nullptr))) return Slot::Event;
      if (is(static_cast<Shot*>(nullptr))) return Slot::Digest;
      if (is(static_cast<Quit*>(nullptr))) return Slot::AfterQuit;
      if (is(static_cast<End*>(nullptr))) return Slot::AfterEnd;
      return std::nullopt;
    case Slot::Digest: return is(static_cast<Digest*>(nullptr)) ? std::optional(Slot::Event) : std::nullopt;
    case Slot::AfterQuit: return is(static_cast<End*>(nullptr)) ? std::optional(Slot::AfterEnd) : std::nullopt;
    case Slot::AfterEnd: return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

// Returns the log's key for the first field that differs in this order, or an empty string when
// all agree. Two states that differ in both wind and men give "wind".
std::string FirstDifference(const StateDigest& a, const StateDigest& b) {
  if (a.round != b.round) return "round";
  if (a.shot != b.shot) return "shot";
  if (a.turn != b.turn) return "turn";
  // The battlefield and the wind first, where a changed seed shows; then where the shell fell,
// where a changed move shows.
  if (a.terrain != b.terrain) return "terrain";
  if (a.wind != b.wind) return "wind";
  if (a.impact != b.impact) return "impact";
  if (a.men != b.men) return "men";
  if (a.kills != b.kills) return "kills";
  if (a.total != b.total) return "total";
  if (a.won != b.won) return "won";
  if (a.winner != b.winner) return "winner";
  if (a.draws != b.draws) return "draws";
  return {};
}

std::string ToLine(const Record& record) { return std::visit(Writer{}, record); }

std::string ToText(const std::vector<Record>& records) {
  std::string text;
  for (const Record& r : records) text += ToLine(r) + "\n";
  return text;
}

// Handles size, syntax and the record's name, then leaves most fields to Read. The size is tested
// before the JSON parser runs, so an overlong line costs no parsing.
LineResult ParseLine(std::string_view line) {
  if (line.size() > kMaxLineBytes) return {std::nullopt, "longer than " + std::to_string(kMaxLineBytes) + " bytes"};
  if (line.empty()) return {std::nullopt, "empty line"};
  QJsonParseError parseError;
  const QJsonDocument doc =
      QJsonDocument::fromJson(QByteArray(line.data(), static_cast<qsizetype>(line.size())), &parseError);
  if (parseError.error != QJsonParseError::NoError)
    return {std::nullopt, "not JSON: " + parseError.errorString().toStdString() + " at byte " +
                              std::to_string(parseError.offset + 1)};
  if (!doc.isObject()) return {std::nullopt, "not a JSON object"};
  const QJsonObject o = doc.object();
  const QJsonValue rec = o.value(QLatin1String("rec"));
  if (!rec.isString()) return {std::nullopt, "missing field \"rec\""};
  Fields fields(o);
  std::optional<Record> record = Read(rec.toString().toStdString(), fields);
  // Read leaves the names to this block, which refuses an empty one as well as one over 80 bytes.
  if (record && std::holds_alternative<Players>(*record)) {
    const QJsonArray names = o.value(QLatin1String("names")).toArray();
    bool good = o.value(QLatin1String("names")).isArray() && names.size() == 2;
    for (qsizetype i = 0; good && i < 2; ++i) {
      const std::string name = names[i].toString().toStdString();
      good = names[i].isString() && !name.empty() && name.size() <= 80;
      std::get<Players>(*record).names[static_cast<std::size_t>(i)] = name;
    }
    if (!good) fields.Fail("field \"names\" must be two names of 1 to 80 bytes");
  }
  if (record && std::holds_alternative<Shot>(*record) && o.contains(QLatin1String("from")))
    std::get<Shot>(*record).aimFrom = fields.Pair("from", 10, 999);
  if (!fields.error.empty()) return {std::nullopt, fields.error};
  return {record, {}};
}

LogResult ParseLog(std::string_view text) {
  LogResult result;
  Slot slot = Slot::Header;
  int number = 0;
  std::size_t at = 0;
  // Empties the records so that a failed parse cannot pass for a shorter log, and returns a copy
  // of result.
  const auto fail = [&result](int line, std::string why) {
    result.records.clear();
    result.errorLine = line;
    result.error = std::move(why);
    return result;
  };
  while (at < text.size()) {
    ++number;
    std::size_t end = text.find('\n', at);
    // The last line may lack its newline. Then end is text.size() and at moves one past it, which
    // ends the loop. With a final newline at equals text.size(), so no empty extra line is parsed.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(at, end - at);
    at = end + 1;
    // Lets logs with CRLF line ends through; only one carriage return is removed.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    LineResult parsed = ParseLine(line);
    if (!parsed.record) {
      // This compares with the opening words of Read's message about newer formats, so that one is
      // shown as it is. Changing the wording there has to be matched here.
      if (number == 1 && parsed.error.rfind("written by a newer", 0) != 0)
        return fail(number, "not a replay (" + parsed.error + ")");
      return fail(number, parsed.error);
    }
    const std::optional<Slot> next = Next(slot, *parsed.record);
    if (!next) {
      if (number == 1) return fail(number, "not a replay (the first line is not a replay header)");
      return fail(number, std::string("expected ") + Expected(slot));
    }
    slot = *next;
    result.records.push_back(std::move(*parsed.record));
  }
  if (slot != Slot::AfterEnd)
    return fail(number + 1, number == 0 ? "empty file" : "the file ends early: expected " + std::string(Expected(slot)));
  return result;
}

}  // namespace replay
