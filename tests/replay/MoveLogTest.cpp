// The move log's text form: every record survives a line of its own, lines stay short, and the
// strict reader names the line and the fault of a damaged log.

#include <gtest/gtest.h>

#include "replay/MoveLog.h"

namespace {

using namespace replay;

// Neighbouring fields mostly get different values, and the two players' numbers differ within each
// pair, so a writer or reader that swaps them is noticed. The wind and one impact coordinate are
// negative to cover the sign.
StateDigest SomeState() {
  StateDigest d;
  d.round = 3;
  d.shot = 7;
  d.turn = 2;
  d.men = {100, 0};
  d.kills = {12, 0};
  d.total = {240, 33};
  d.won = {2, 0};
  d.winner = 1;
  d.wind = -39;
  d.impact = {-1200, 431};
  // 2^53, the point from which a double can no longer tell every whole number from the next.
  d.draws = 9007199254740992ull;
  // The top bit is set, so a reader that went through a signed 64-bit number would fail on this
  // value.
  d.terrain = 0xfedcba9876543210ull;
  return d;
}

// One record of every kind in an order ParseLog accepts: header, seed, options and players first,
// then the events with a digest straight after each shot, and the end last.
// ALogOutOfOrderNamesTheLine picks lines by index (7 a shot, 8 its digest, 11 the quit, 12 the
// end), so a record added in the middle shifts those cases. The seed is the largest 64-bit number.
std::vector<Record> ShortLog() {
  return {Header{1, "1.0.0", "2026-12-19T13:20:00Z"},
          Seed{18446744073709551615ull},
          SetOptions{5, 3, true, true, false, true},
          Players{{"Annika \"Ann\" \\o/", "Computer"}, 2, 6},
          Hazard{HazardKind::Meteor, 12345, 41, false},
          Hazard{HazardKind::Lightning, 0, 42, true},
          WindChange{true, 99, 43},
          Shot{1, 999, 10, 5230, 44, std::nullopt},
          Digest{SomeState()},
          Shot{2, 100, 90, 1250, 60, std::array<int, 2>{300, 75}},
          Digest{[] {
            // Only the round and the turn are set; the rest keep their defaults, which must
            // survive the text form too.
            StateDigest first;
            first.round = 1;
            first.turn = 1;
            return first;
          }()},
          Quit{17, 61},
          End{false, SomeState()}};
}

TEST(MoveLogTest, EveryRecordComesBackFromItsOwnShortLine) {
  for (const Record& r : ShortLog()) {
    const std::string line = ToLine(r);
    EXPECT_LT(line.size(), 400u) << line;
    // ParseLog splits its text at newlines, so one inside a record would break it into two damaged
    // lines.
    EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    const LineResult back = ParseLine(line);
    ASSERT_TRUE(back.record.has_value()) << line << ": " << back.error;
    EXPECT_EQ(*back.record, r) << line;
  }
  // The same records once more as a whole text, which also puts them through the rules on order
  // that ParseLine, seeing one line at a time, cannot apply.
  const LogResult log = ParseLog(ToText(ShortLog()));
  ASSERT_TRUE(log.ok()) << log.errorLine << ": " << log.error;
  EXPECT_EQ(log.records, ShortLog());
}

TEST(MoveLogTest, NamesWithControlAndForeignCharactersSurvive) {
  // The zeros after the names stand for no computer and no skill and must go together: the table
  // further down refuses a computer whose skill is 0.
  const Players p{{"Åsa\tÖberg\x01", "Zoë 李"}, 0, 0};
  const std::string line = ToLine(p);
  // A tab in a name has to be written as an escape, since JSON allows no raw control character
  // inside a string.
  EXPECT_EQ(line.find('\t'), std::string::npos);
  const LineResult back = ParseLine(line);
  ASSERT_TRUE(back.record) << back.error;
  EXPECT_EQ(std::get<Players>(*back.record), p);
}

TEST(MoveLogTest, TheTextIsReadableAndStartsWithTheKind) {
  // The exact text is compared, so a change in field order or spacing fails here. A shot without a
  // starting slider position leaves out "from" altogether instead of writing null.
  EXPECT_EQ(ToLine(Shot{1, 640, 48, 5230, 40, std::nullopt}),
            R"({"rec":"shot","player":1,"speed":640,"angle":48,"ms":5230,"draws":40})");
  // The seed is written as a string because many JSON readers turn numbers into doubles, which
  // lose digits above 2^53. The bare number 42 is refused below.
  EXPECT_EQ(ToLine(Seed{42}), R"({"rec":"seed","seed":"42"})");
}

TEST(MoveLogTest, ALineThatIsWrongSaysWhat) {
  // The error is only part of the expected message, which leaves the wording around it free. The
  // last entry has both a newer format and an unknown field, and must be told of the format: the
  // version is judged before the fields.
  const struct {
    const char* line;
    const char* error;
  } table[] = {
      {"", "empty line"},
      {"[1,2]", "not a JSON object"},
      {R"({"rec":"shot","player":1,"speed":640)", "not JSON"},
      {R"({"player":1})", "missing field \"rec\""},
      {R"({"rec":"volley"})", "unknown record \"volley\""},
      {R"({"rec":"shot","player":1,"speed":640,"angle":48,"ms":5,"draws":40,"power":3})", "unknown field \"power\""},
      {R"({"rec":"shot","player":1,"speed":640,"angle":48,"ms":5})", "missing field \"draws\""},
      {R"({"rec":"shot","player":3,"speed":640,"angle":48,"ms":5,"draws":40})", "field \"player\" must be a whole number from 1 to 2"},
      {R"({"rec":"shot","player":1,"speed":64.5,"angle":48,"ms":5,"draws":40})", "field \"speed\" must be a whole number"},
      {R"({"rec":"shot","player":1,"speed":"640","angle":48,"ms":5,"draws":40})", "field \"speed\" must be a whole number"},
      {R"({"rec":"shot","player":1,"speed":640,"angle":91,"ms":5,"draws":40})", "field \"angle\""},
      {R"({"rec":"shot","player":1,"speed":640,"angle":48,"ms":-1,"draws":40})", "field \"ms\""},
      {R"({"rec":"shot","player":2,"speed":640,"angle":48,"ms":5,"draws":40,"from":[300]})", "field \"from\""},
      {R"({"rec":"seed","seed":42})", "field \"seed\""},
      {R"({"rec":"seed","seed":"18446744073709551616"})", "field \"seed\""},
      {R"({"rec":"seed","seed":"-1"})", "field \"seed\""},
      {R"({"rec":"set","rounds":7,"field":2,"wind":true,"meteors":true,"lightning":true,"sound":true})", "field \"rounds\" must be 5, 10 or 20"},
      {R"({"rec":"set","rounds":5,"field":2,"wind":1,"meteors":true,"lightning":true,"sound":true})", "field \"wind\" must be true or false"},
      {R"({"rec":"players","names":["Annika"],"computer":0,"skill":0})", "field \"names\""},
      {R"({"rec":"players","names":["Annika",""],"computer":0,"skill":0})", "field \"names\""},
      {R"({"rec":"players","names":["Annika","Computer"],"computer":2,"skill":0})", "field \"skill\""},
      {R"({"rec":"players","names":["Annika","Bertil"],"computer":1,"skill":5})", "field \"computer\""},
      {R"({"rec":"digest","round":1,"shot":1,"turn":2,"men":[100,93],"kills":[0,0],"total":[0,0],"won":[0,0],"winner":0,"wind":0,"impact":[3,4],"draws":4,"terrain":"xyz"})", "field \"terrain\""},
      {R"({"rec":"header","format":2,"program":"9.0.0","date":"2030-01-01T00:00:00Z","extra":1})", "written by a newer version of the program (format 2; this one reads format 1)"},
  };
  for (const auto& c : table) {
    const LineResult r = ParseLine(c.line);
    EXPECT_FALSE(r.record.has_value()) << c.line;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << c.line << "\n  said: " << r.error;
  }
  // One byte over the limit. The line holds nothing but spaces, so the complaint about its length
  // shows that the size is tested before the content.
  EXPECT_NE(ParseLine(std::string(kMaxLineBytes + 1, ' ')).error.find("longer than"), std::string::npos);
}

TEST(MoveLogTest, ALogOutOfOrderNamesTheLine) {
  const std::vector<std::string> lines = [] {
    std::vector<std::string> out;
    for (const Record& r : ShortLog()) out.push_back(ToLine(r));
    return out;
  }();
  const auto join = [](const std::vector<std::string>& ls) {
    std::string t;
    for (const auto& l : ls) t += l + "\n";
    return t;
  };
  const struct {
    std::vector<std::string> lines;
    int line;
    const char* error;
  } table[] = {
      {{}, 1, "empty file"},
      {{lines[1]}, 1, "not a replay"},
      {{"GIF89a"}, 1, "not a replay"},
      {{lines[0], lines[2]}, 2, "expected the seed"},
      {{lines[0], lines[1], lines[2], lines[3], lines[7], lines[7]}, 6, "expected the digest of the shot before it"},
      {{lines[0], lines[1], lines[2], lines[3], lines[8]}, 5, "expected a shot, a hazard"},
      {{lines[0], lines[1], lines[2], lines[3], lines[11], lines[7]}, 6, "expected the end"},
      {{lines[0], lines[1], lines[2], lines[3], lines[12], lines[7]}, 6, "nothing after the end"},
      {{lines[0], lines[1], lines[2], lines[3]}, 5, "the file ends early"},
      {{lines[0], lines[1], "", lines[2]}, 3, "empty line"},
  };
  for (const auto& c : table) {
    const LogResult r = ParseLog(join(c.lines));
    EXPECT_FALSE(r.ok());
    // A log with a fault gives no records at all, not even the good ones before it, so a caller
    // cannot play half a log by mistake.
    EXPECT_TRUE(r.records.empty());
    EXPECT_EQ(r.errorLine, c.line) << r.error;
    EXPECT_NE(r.error.find(c.error), std::string::npos) << "line " << c.line << " said: " << r.error;
  }
  // A log written on another system may end its lines with CR LF.
  std::string crlf;
  for (const auto& l : lines) crlf += l + "\r\n";
  EXPECT_TRUE(ParseLog(crlf).ok());
}

TEST(MoveLogTest, DigestsNameTheFirstFieldThatDiffers) {
  const StateDigest a = SomeState();
  EXPECT_EQ(FirstDifference(a, a), "");
  StateDigest b = a;
  // Two fields differ, and the one named is "men", because the fields are compared in a fixed
  // order that has it before the draws.
  b.men[1] = 5;
  b.draws = 1;
  EXPECT_EQ(FirstDifference(a, b), "men");
  b = a;
  // Flipping the lowest bit is enough; the copy just above has put the other fields back.
  b.terrain ^= 1;
  EXPECT_EQ(FirstDifference(a, b), "terrain");
}

}  // namespace
