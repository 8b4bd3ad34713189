// The message lines: every kind reads back as written, and anything else is refused.

#include <gtest/gtest.h>

#include "net/SeedCommitment.h"
#include "net/Wire.h"

namespace {

using net::Kind;
using net::Message;

// Sixty-four lowercase hex digits, a length and a case that a Commit accepts. The Reveal in the
// table below carries only thirty-two.
const QByteArray kHash(64, 'a');

// A digest late in a long set, its numbers at their widest.
replay::StateDigest LargeDigest() {
  // The braces fill the fields by position, so a change to the order of the fields in StateDigest
  // would put these numbers in the wrong places.
  replay::StateDigest d{20, 999, 2, {100, 100}, {100, 100}, {2000, 2000}, {20, 20}, 2, -20, {1000, 1000}};
  // 2^53 - 1, the top of the range in which a double holds every whole number exactly, so a reader
  // that goes through doubles still returns this count unchanged.
  d.draws = 9007199254740991ull;
  d.terrain = ~0ull;
  return d;
}

// Each message goes through Encode, loses its newline and goes through Parse. It must come back
// equal in every compared field, so a field that Encode drops or Parse misreads fails here.
TEST(WireTest, EveryKindReadsBackAsWritten) {
  // Fields not named in an entry keep their defaults, so the comparison also shows that Parse
  // leaves them alone; the second Hello, for one, has no code and must come back without one. The
  // check after the table picks the Shot by its index, 7, so a new entry belongs behind it or the
  // index must move too.
  const Message messages[] = {
      {.kind = Kind::Hello, .program = "1.0.0", .protocol = 1, .code = "0042"},
      {.kind = Kind::Hello, .program = "1.0.0", .protocol = 7},
      {.kind = Kind::Refuse, .program = "2.3.4", .protocol = 2, .reason = net::RefuseReason::Version},
      {.kind = Kind::Commit, .hex = kHash},
      {.kind = Kind::Reveal, .hex = QByteArray(32, '0')},
      {.kind = Kind::Options, .rounds = 20, .wind = true, .meteors = false, .lightning = true},
      {.kind = Kind::Player, .name = QString::fromUtf8("Jos\u00e9 \"the gun\" & co")},
      net::WithRecord({.kind = Kind::Shot, .event = 12, .round = 3, .shot = 40}, replay::Shot{2, 999, 10, 4100, 77, std::nullopt}),
      {.kind = Kind::Shoot, .round = 20, .shot = 0, .speed = 100, .angle = 90},
      net::WithRecord({.kind = Kind::Hazard, .event = 0, .round = 1, .shot = 0},
                      replay::Hazard{replay::HazardKind::Meteor, 13000, 5, false}),
      net::WithRecord({.kind = Kind::Hazard, .event = 5, .round = 2, .shot = 9},
                      replay::Hazard{replay::HazardKind::Lightning, 12500, 900, true}),
      net::WithRecord({.kind = Kind::Digest, .shot = 17}, replay::Digest{LargeDigest()}),
      {.kind = Kind::Differ}, {.kind = Kind::Quit}, {.kind = Kind::Done}, {.kind = Kind::Ping},
  };
  // A shot record as the event carries it reads as one (the refusals below depend on it).
  ASSERT_TRUE(net::Parse(net::Encode(messages[7]).chopped(1)).message);
  for (const Message& m : messages) {
    const QByteArray line = net::Encode(m);
    // Encode ends a line with the newline and Parse wants it without, hence the chopped(1) two
    // lines down.
    ASSERT_TRUE(line.endsWith('\n'));
    // The size still counts the newline here, so even the widest digest, with its terminator,
    // stays below the cap.
    EXPECT_LT(line.size(), net::kMaxLine);
    const net::ParseResult back = net::Parse(line.chopped(1));
    ASSERT_TRUE(back.message) << line.constData() << back.error.toStdString();
    EXPECT_EQ(*back.message, m) << line.constData();
  }
}

// Many of these lines differ from an accepted one in a single point, so each shows one rule at
// work. JSON that means the same but is spelled differently is refused as well: 300.0 and 3e2 are
// both 300, yet only the digits 300 pass.
TEST(WireTest, RefusesEverythingButTheOneForm) {
  const char* refused[] = {
      "",
      "{}",
      "[]",
      "null",
      "{\"k\":\"ping\"} ",
      "{\"k\": \"ping\"}",
      "{\"k\":\"pong\"}",
      "{\"k\":\"ping\",\"x\":1}",                                                     // an extra field
      "{\"k\":\"quit\",\"k\":\"quit\"}",                                               // a repeated field
      "{\"k\":\"shoot\",\"round\":1,\"shot\":0,\"angle\":45,\"speed\":300}",           // another order
      "{\"k\":\"shoot\",\"round\":1,\"shot\":0,\"speed\":300.0,\"angle\":45}",         // another spelling
      "{\"k\":\"shoot\",\"round\":1,\"shot\":0,\"speed\":3e2,\"angle\":45}",
      "{\"k\":\"shoot\",\"round\":1,\"shot\":0,\"speed\":\"300\",\"angle\":45}",       // a string for a number
      "{\"k\":\"shoot\",\"round\":1,\"shot\":0,\"speed\":1000,\"angle\":45}",          // beyond the slider
      "{\"k\":\"shoot\",\"round\":1,\"shot\":0,\"speed\":300,\"angle\":9}",
      "{\"k\":\"shoot\",\"round\":0,\"shot\":0,\"speed\":300,\"angle\":45}",
      "{\"k\":\"shoot\",\"round\":1,\"shot\":-1,\"speed\":300,\"angle\":45}",
      "{\"k\":\"shoot\",\"round\":1,\"shot\":0,\"speed\":300}",                        // a field missing
      // events whose move-log record is of the wrong kind, out of range, or not as the log writes it
      "{\"k\":\"shot\",\"event\":0,\"round\":1,\"shot\":0,\"rec\":\"{\\\"rec\\\":\\\"quit\\\",\\\"ms\\\":0,\\\"draws\\\":0}\"}",
      "{\"k\":\"shot\",\"event\":0,\"round\":1,\"shot\":0,\"rec\":\"{\\\"rec\\\":\\\"shot\\\",\\\"player\\\":3,\\\"speed\\\":300,\\\"angle\\\":45,\\\"ms\\\":0,\\\"draws\\\":0}\"}",
      "{\"k\":\"shot\",\"event\":0,\"round\":1,\"shot\":0,\"rec\":\"{\\\"rec\\\":\\\"shot\\\",\\\"player\\\":1,\\\"speed\\\":300,\\\"angle\\\":45,\\\"ms\\\":0, \\\"draws\\\":0}\"}",
      "{\"k\":\"options\",\"rounds\":7,\"wind\":true,\"meteors\":true,\"lightning\":true}",
      "{\"k\":\"options\",\"rounds\":5,\"wind\":1,\"meteors\":true,\"lightning\":true}",
      "{\"k\":\"hello\",\"program\":\"1.0.0\",\"protocol\":1,\"code\":\"123\"}",
      "{\"k\":\"hello\",\"program\":\"1.0.0\",\"protocol\":1,\"code\":\"12a4\"}",
      "{\"k\":\"hello\",\"program\":\"1.0 0\",\"protocol\":1}",
      "{\"k\":\"commit\",\"hex\":\"ABCDEF\"}",
      "{\"k\":\"reveal\",\"hex\":\"000000000000000000000000000000000\"}",
      "{\"k\":\"player\",\"name\":\"\"}",
      "{\"k\":\"player\",\"name\":\" Ann\"}",
      "{\"k\":\"player\",\"name\":\"Ann\\u0007\"}",
      "{\"k\":\"player\",\"name\":\"A name far longer than twenty\"}",
      "{\"k\":\"player\",\"name\":\"\\u0041nn\"}",                                     // another spelling of "Ann"
      "{\"k\":\"refuse\",\"why\":\"bored\",\"program\":\"1.0.0\",\"protocol\":1}",
      "{\"k\":\"digest\",\"shot\":1,\"rec\":\"\"}",
      "\xff\xfe{\"k\":\"ping\"}",
  };
  for (const char* line : refused) {
    const net::ParseResult r = net::Parse(QByteArray(line));
    EXPECT_FALSE(r.message) << line;
    // A refusal has to give a reason too; an empty message with an empty error would leave the
    // caller nothing to report.
    EXPECT_FALSE(r.error.isEmpty()) << line;
  }
  // The cap holds before any parsing: a well-formed name cannot carry a line past it.
  const QByteArray big = "{\"k\":\"player\",\"name\":\"" + QByteArray(600, 'x') + "\"}";
  // Six hundred characters also break the limit on a name, so the exact text matters: it shows
  // that the length of the line was tested first.
  EXPECT_EQ(net::Parse(big).error, QStringLiteral("message too long"));
}

// A player sends the commitment first and the half later. The test checks that a half fits its own
// commitment and no other half's, and that both halves together give one seed.
TEST(WireTest, SeedHalvesAreCheckedAgainstTheirCommitment) {
  const QByteArray a = net::DrawHalf(), b = net::DrawHalf();
  EXPECT_EQ(a.size(), net::kHalfHex);
  // Two draws are random, so equal halves are possible in principle but far too unlikely to
  // disturb the test.
  EXPECT_NE(a, b);
  EXPECT_TRUE(net::Matches(a, net::Commitment(a)));
  EXPECT_FALSE(net::Matches(b, net::Commitment(a)));
  EXPECT_EQ(net::SharedSeed(a, b), net::SharedSeed(a, b));
  // The order of the halves counts, so both ends must pass them in the same order or they would
  // play different sets.
  EXPECT_NE(net::SharedSeed(a, b), net::SharedSeed(b, a));
}

}  // namespace
