/*
 * Turns Message values into lines of JSON and back. Encode picks the fields by kind and hands them
 * to a Writer, which appends them in call order. Parse looks up the kind, draws the fields through
 * a Reader that remembers the first failure, then encodes the result again to compare it with the
 * input. The two switches therefore have to list the same fields for a kind. Records inside a
 * message pass through replay::ParseLine and replay::ToLine, which ties them to the move log's
 * format.
 */
#include "net/Wire.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <cmath>
#include <initializer_list>
#include <utility>


namespace net {
namespace {

struct KindEntry {
  Kind kind;
  const char* name;
};
// Both directions use this table: KindName for writing and Parse for reading. A Kind without an
// entry is written with an empty name, which Parse refuses as an unknown kind.
constexpr KindEntry kKinds[] = {
    {Kind::Hello, "hello"},         {Kind::Refuse, "refuse"},   {Kind::Commit, "commit"}, {Kind::Reveal, "reveal"},
    {Kind::Options, "options"},     {Kind::Player, "player"},   {Kind::Shot, "shot"},     {Kind::Shoot, "shoot"},
    {Kind::Hazard, "hazard"},       {Kind::Digest, "digest"},   {Kind::Differ, "differ"}, {Kind::Quit, "quit"},
    {Kind::Done, "done"},           {Kind::Ping, "ping"},
};

constexpr std::pair<RefuseReason, const char*> kReasons[] = {
    {RefuseReason::Code, "code"}, {RefuseReason::Version, "version"}, {RefuseReason::Busy, "busy"}};

const char* ReasonName(RefuseReason r) {
  for (const auto& [reason, name] : kReasons)
    if (reason == r) return name;
  return "";
}

// Qt's own spelling of a JSON string, so that a parsed string encodes back to the same bytes.
QByteArray Quoted(const QString& text) {
  // QJsonDocument holds an array or an object, not a bare string, so the text goes into a
  // one-element array and the brackets are cut off: ["ab"] is 6 bytes, and mid(1, 4) leaves "ab"
  // with its quotes.
  const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
  return array.mid(1, array.size() - 2);
}

class Writer {
 public:
  explicit Writer(Kind kind) { out_ = QByteArrayLiteral("{\"k\":\"") + KindName(kind) + '"'; }
  Writer& Str(const char* key, const QString& value) { return Field(key, Quoted(value)); }
  // Puts the value between quotes without escaping it, so it is only for text that cannot hold a
  // quote, backslash or control character, such as hex digits and the names in kReasons.
  Writer& Latin(const char* key, const QByteArray& value) { return Field(key, '"' + value + '"'); }
  Writer& Int(const char* key, int value) { return Field(key, QByteArray::number(value)); }
  Writer& Bool(const char* key, bool value) { return Field(key, value ? "true" : "false"); }
  QByteArray Line() const { return out_ + "}\n"; }

 private:
  Writer& Field(const char* key, const QByteArray& value) {
    out_ += QByteArrayLiteral(",\"") + key + "\":" + value;
    return *this;
  }
  QByteArray out_;
};

bool IsHex(const QString& s, qsizetype length) {
  if (s.size() != length) return false;
  for (QChar c : s)
    if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'))) return false;
  return true;
}

bool IsCode(const QString& s) {
  if (s.size() != 4) return false;
  for (QChar c : s)
    if (c < u'0' || c > u'9') return false;
  return true;
}

bool IsProgram(const QString& s) {
  if (s.isEmpty() || s.size() > kMaxProgramLength) return false;
  for (QChar c : s)
    if (c.unicode() < 0x21 || c.unicode() > 0x7e) return false;
  return true;
}

// What a player file can hold as a name: 1 to 20 characters of Windows-1252, no control
// characters, no spaces at either end.
bool IsName(const QString& s) {
  // These are the characters Windows-1252 keeps at 0x80 to 0x9f. Their Unicode values lie above
  // 0xff, so the range test below cannot admit them; the euro sign, for one, is U+20AC.
  static const QString kWindows1252Extra = QString::fromUtf8("€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ");
  if (s.isEmpty() || s.size() > 20 || s.front() == u' ' || s.back() == u' ') return false;
  for (QChar c : s) {
    const char16_t u = c.unicode();
    const bool latin = (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
    if (!latin && !kWindows1252Extra.contains(c)) return false;
  }
  return true;
}

// Callers turn the accepted text into Latin-1 bytes, which loses nothing since each character is
// below 0x7f.
bool IsAscii(const QString& s) {
  if (s.isEmpty() || s.size() > kMaxLine) return false;
  for (QChar c : s)
    if (c.unicode() < 0x20 || c.unicode() > 0x7e) return false;
  return true;
}

// The record inside an event: one of the kinds that event carries, with values the game can
// take, and written exactly as the move log writes it.
bool ReadRecord(Message& m) {
  const replay::LineResult read = replay::ParseLine(std::string_view(m.rec.constData(), m.rec.size()));
  // Comparing with ToLine's output refuses records that parse but are spelled differently, such as
  // "speed":500.0 for "speed":500.
  if (!read.record || replay::ToLine(*read.record) != m.rec.toStdString()) return false;
  const replay::Record& r = *read.record;
  bool fits = false;
  if (m.kind == Kind::Shot) {
    // ParseLine's own limits already cover player, speed and angle, but a shot with a "from" pair
    // is legal in the log and refused here.
    if (const auto* shot = std::get_if<replay::Shot>(&r))
      fits = (shot->player == 1 || shot->player == 2) && shot->speed >= kMinSpeed && shot->speed <= kMaxSpeed &&
             shot->angle >= kMinAngle && shot->angle <= kMaxAngle && !shot->aimFrom;
  } else if (m.kind == Kind::Hazard) {
    fits = std::holds_alternative<replay::Hazard>(r);
  } else {
    fits = std::holds_alternative<replay::Digest>(r);
  }
  if (fits) m.record = r;
  return fits;
}

// Reads the fields of one object; the first failure sticks and names the field.
class Reader {
 public:
  // Keeps a reference, so the object must outlive the Reader; in Parse both are locals and the
  // object is declared first.
  explicit Reader(const QJsonObject& o) : o_(o) {}
  int Int(const char* key, int lo, int hi) {
    const QJsonValue v = o_.value(QLatin1String(key));
    const double d = v.toDouble(std::nan(""));
    // The range is checked before the cast, so the conversion to int cannot overflow. With 5 to 20
    // allowed, 10 and 10.0 pass here, while 10.5 fails on floor and 21 on the limit.
    if (!v.isDouble() || d != std::floor(d) || d < lo || d > hi) Fail(key);
    // Once a field has failed this returns 0, even for a good value, so callers must look at ok()
    // before using the results.
    return ok() ? static_cast<int>(d) : 0;
  }
  bool Bool(const char* key) {
    const QJsonValue v = o_.value(QLatin1String(key));
    if (!v.isBool()) Fail(key);
    return v.toBool();
  }
  QString Str(const char* key, bool (*valid)(const QString&)) {
    const QJsonValue v = o_.value(QLatin1String(key));
    if (!v.isString() || !valid(v.toString())) Fail(key);
    return v.toString();
  }
  QByteArray Hex(const char* key, qsizetype length) {
    const QJsonValue v = o_.value(QLatin1String(key));
    if (!v.isString() || !IsHex(v.toString(), length)) Fail(key);
    return v.toString().toLatin1();
  }
  bool ok() const { return error_.isEmpty(); }
  const QString& error() const { return error_; }
  void Fail(const char* key) {
    if (ok()) error_ = QStringLiteral("bad field \"%1\"").arg(QLatin1String(key));
  }

 private:
  const QJsonObject& o_;
  QString error_;
};

}  // namespace

// Sets the text and the parsed record from the same source so that they agree; kind, event, round
// and shot remain the caller's to fill in.
Message WithRecord(Message message, const replay::Record& record) {
  message.rec = QByteArray::fromStdString(replay::ToLine(record));
  message.record = record;
  return message;
}

const char* KindName(Kind kind) {
  for (const KindEntry& e : kKinds)
    if (e.kind == kind) return e.name;
  return "";
}

// Writes what the message holds without checking ranges; that is left to Parse. A Shoot with round
// 3, shot 7, speed 500 and angle 45 becomes
// {"k":"shoot","round":3,"shot":7,"speed":500,"angle":45}.
QByteArray Encode(const Message& m) {
  Writer w(m.kind);
  switch (m.kind) {
    case Kind::Hello:
      w.Str("program", m.program).Int("protocol", m.protocol);
      if (!m.code.isEmpty()) w.Str("code", m.code);
      break;
    case Kind::Refuse: w.Latin("why", ReasonName(m.reason)).Str("program", m.program).Int("protocol", m.protocol); break;
    case Kind::Commit:
    case Kind::Reveal: w.Latin("hex", m.hex); break;
    case Kind::Options:
      w.Int("rounds", m.rounds).Bool("wind", m.wind).Bool("meteors", m.meteors).Bool("lightning", m.lightning);
      break;
    case Kind::Player: w.Str("name", m.name); break;
    case Kind::Shot:
    case Kind::Hazard:
      w.Int("event", m.event).Int("round", m.round).Int("shot", m.shot).Str("rec", QString::fromLatin1(m.rec));
      break;
    case Kind::Shoot: w.Int("round", m.round).Int("shot", m.shot).Int("speed", m.speed).Int("angle", m.angle); break;
    case Kind::Digest: w.Int("shot", m.shot).Str("rec", QString::fromLatin1(m.rec)); break;
    case Kind::Differ:
    case Kind::Quit:
    case Kind::Done:
    case Kind::Ping: break;
  }
  return w.Line();
}

ParseResult Parse(const QByteArray& line) {
  // The newline counts towards the limit: 511 bytes plus the newline make 512, and 512 without it
  // is one too many.
  if (line.size() >= kMaxLine) return {std::nullopt, QStringLiteral("message too long")};
  QJsonParseError error;
  const QJsonDocument doc = QJsonDocument::fromJson(line, &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return {std::nullopt, QStringLiteral("not a JSON object")};
  const QJsonObject o = doc.object();
  const QString kindName = o.value(QLatin1String("k")).toString();
  const KindEntry* entry = nullptr;
  for (const KindEntry& e : kKinds)
    if (kindName == QLatin1String(e.name)) entry = &e;
  if (!entry) return {std::nullopt, QStringLiteral("unknown kind")};

  Message m;
  m.kind = entry->kind;
  Reader r(o);
  switch (m.kind) {
    case Kind::Hello:
      m.program = r.Str("program", IsProgram);
      m.protocol = r.Int("protocol", 0, kMaxCounter);
      // Asking contains first keeps an absent code legal, while a present but empty one fails
      // IsCode. Encode mirrors this by leaving out an empty code.
      if (o.contains(QLatin1String("code"))) m.code = r.Str("code", IsCode);
      break;
    case Kind::Refuse: {
      const QString why = o.value(QLatin1String("why")).toString();
      bool known = false;
      for (const auto& [reason, name] : kReasons)
        if (why == QLatin1String(name)) m.reason = reason, known = true;
      if (!known) r.Fail("why");
      m.program = r.Str("program", IsProgram);
      m.protocol = r.Int("protocol", 0, kMaxCounter);
      break;
    }
    case Kind::Commit: m.hex = r.Hex("hex", kHashHex); break;
    case Kind::Reveal: m.hex = r.Hex("hex", kHalfHex); break;
    case Kind::Options:
      m.rounds = r.Int("rounds", 5, kMaxRounds);
      // The range alone would let 7 through. If Int has already failed, it returned 0 and the
      // second Fail changes nothing, because the first error is kept.
      if (m.rounds != 5 && m.rounds != 10 && m.rounds != 20) r.Fail("rounds");
      m.wind = r.Bool("wind");
      m.meteors = r.Bool("meteors");
      m.lightning = r.Bool("lightning");
      break;
    case Kind::Player: m.name = r.Str("name", IsName); break;
    case Kind::Shot:
    case Kind::Hazard:
      m.event = r.Int("event", 0, kMaxCounter);
      m.round = r.Int("round", 1, kMaxRounds);
      m.shot = r.Int("shot", 0, kMaxCounter);
      m.rec = r.Str("rec", IsAscii).toLatin1();
      if (r.ok() && !ReadRecord(m)) r.Fail("rec");
      break;
    case Kind::Shoot:
      m.round = r.Int("round", 1, kMaxRounds);
      m.shot = r.Int("shot", 0, kMaxCounter);
      m.speed = r.Int("speed", kMinSpeed, kMaxSpeed);
      m.angle = r.Int("angle", kMinAngle, kMaxAngle);
      break;
    case Kind::Digest:
      m.shot = r.Int("shot", 0, kMaxCounter);
      m.rec = r.Str("rec", IsAscii).toLatin1();
      if (r.ok() && !ReadRecord(m)) r.Fail("rec");
      break;
    case Kind::Differ:
    case Kind::Quit:
    case Kind::Done:
    case Kind::Ping: break;
  }
  if (!r.ok()) return {std::nullopt, r.error()};
  // Anything the fields above do not account for (an extra or repeated field, another order,
  // spaces, another spelling of a number or a string) makes the line differ from its encoding.
  if (Encode(m) != line + '\n') return {std::nullopt, QStringLiteral("not in the one accepted form")};
  return {m, QString()};
}

}  // namespace net
