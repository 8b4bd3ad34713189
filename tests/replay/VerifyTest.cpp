// `--replay FILE --verify` from the real program without a display, the message each kind of
// damaged replay gets, and where replays are kept.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "TestSupport.h"
#include "game/ReplayStore.h"
#include "game/SetReplay.h"
#include "replay/LiveSet.h"
#include "shell/DataFolder.h"
#include "shell/ProgramRun.h"

namespace {

using namespace replay;
using namespace replay_test;

// Splits at newlines and leaves them out. Text after the last newline is dropped, so "a\nb" gives
// only "a"; a complete log ends in a newline and loses nothing.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find('\n', at)) != std::string::npos; at = end + 1)
    lines.push_back(text.substr(at, end - at));
  return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string t;
  for (const auto& l : lines) t += l + "\n";
  return t;
}

// The first line of kind `rec` with `from` replaced by `to`.
std::string Edited(const std::string& text, const char* rec, const std::string& from, const std::string& to) {
  std::vector<std::string> lines = Lines(text);
  for (std::string& l : lines) {
    if (l.find(std::string("\"rec\":\"") + rec + "\"") == std::string::npos) continue;
    const std::size_t at = l.find(from);
    // If the text to replace is missing, the log would come back unchanged and its case would test
    // nothing, so that counts as a failure here.
    EXPECT_NE(at, std::string::npos) << l;
    if (at != std::string::npos) l.replace(at, from.size(), to);
    // Later records of the same kind stay as they were, so the first difference lies where the
    // edit was made.
    break;
  }
  return Joined(lines);
}

// The file is closed when f goes out of scope, so its bytes are on disk before the program is
// started on the path.
QString Write(const QTemporaryDir& dir, const char* name, const std::string& bytes) {
  const QString path = dir.filePath(QString::fromLatin1(name));
  QFile f(path);
  EXPECT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(bytes.data(), static_cast<qint64>(bytes.size()));
  return path;
}

TEST(VerifyTest, ExitCodesFromTheProgramWithoutADisplay) {
  QTemporaryDir dir;
  const std::string good = ShortLog();
  const std::string speed = Edited(good, "shot", "\"speed\":300", "\"speed\":301");
  // Exit code 0 means that the digests agree, 1 that the replay went another way, and 2 that the
  // file could not be read as a replay. The junk entry gives its length because a plain C string
  // would end at the first zero byte, and it is split after \x7f because the E of ELF would be
  // read as another hex digit.
  const struct {
    QString path;
    int exitCode;
    const char* says;
  } table[] = {
      {Write(dir, "good.replay", good), 0, "every digest agrees (a whole set)"},
      {Write(dir, "speed.replay", speed), 1, "round 1, shot 1: impact differs"},
      {Write(dir, "junk.replay", std::string("\x7f" "ELF\x02\x01\x01\0\0\0", 10)), 2, "line 1: not a replay"},
      {dir.filePath("missing.replay"), 2, "cannot be read (no such file)"},
  };
  for (const auto& c : table) {
    const ProgramRun run = RunProgram({"--replay", c.path, "--verify"});
    SCOPED_TRACE(c.path.toStdString());
    EXPECT_EQ(run.exitStatus, QProcess::NormalExit);
    EXPECT_EQ(run.exitCode, c.exitCode);
    // Agreement is reported on standard output and trouble on standard error, so the line is
    // looked for in only one of them.
    const QString said = c.exitCode == 0 ? run.out : run.err;
    EXPECT_TRUE(said.startsWith(QDir::toNativeSeparators(c.path) + ": ")) << said.toStdString();
    EXPECT_TRUE(said.contains(QString::fromLatin1(c.says))) << said.toStdString();
    // The newline that ends the message is the only one, which lets a script read one result per
    // file.
    EXPECT_EQ(said.count('\n'), 1) << "one line";
  }
  EXPECT_EQ(RunProgram({"--verify"}).exitCode, 2) << "--verify alone is a usage mistake";
  // Watching a damaged replay stops before any display is needed, with the same line.
  const ProgramRun watch = RunProgram({"--replay", table[2].path});
  EXPECT_EQ(watch.exitCode, 2);
  EXPECT_TRUE(watch.err.contains("line 1: not a replay")) << watch.err.toStdString();
}

// Damage that breaks the form of the log must be Unreadable and name the line; damage that leaves
// a well-formed log must be Disagree and name the round and shot. The table covers both.
TEST(VerifyTest, EveryDamagedReplayIsNamedByLineAndNothingCrashes) {
  const std::string good = ShortLog();
  const std::vector<std::string> lines = Lines(good);
  // The loop below makes one case per line, so the log must be long enough to contain shots and
  // short enough to keep the cases few.
  ASSERT_GE(lines.size(), 10u);
  ASSERT_LE(lines.size(), 20u) << "a short replay";
  struct Case {
    std::string name, bytes;
    int status;
    std::string says;
  };
  std::vector<Case> table;
  // Cut after every line: each is a replay whose end is missing.
  for (std::size_t n = 0; n < lines.size(); ++n) {
    const std::vector<std::string> head(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(n));
    table.push_back({"cut after line " + std::to_string(n), Joined(head), ReplayOutcome::Unreadable,
                     n == 0 ? "line 1: empty file" : "line " + std::to_string(n + 1) + ": the file ends early"});
  }
  // Cut inside the last line.
  table.push_back({"cut mid-line", good.substr(0, good.size() - 9), ReplayOutcome::Unreadable,
                   "line " + std::to_string(lines.size()) + ": not JSON"});
  table.push_back({"changed speed", Edited(good, "shot", "\"speed\":300", "\"speed\":640"), ReplayOutcome::Disagree,
                   "round 1, shot 1: impact differs"});
  // Seed 78 is as valid as 77, so the log parses and the fault shows only when the first shot is
  // played.
  table.push_back({"changed seed", Edited(good, "seed", "\"seed\":\"77\"", "\"seed\":\"78\""), ReplayOutcome::Disagree,
                   "round 1, shot 1: draws differs"});
  // The 9 goes in front of the first number, so 100 men become 9100. That is out of range, and the
  // parser refuses it before anything is played.
  table.push_back({"changed men", Edited(good, "digest", "\"men\":[", "\"men\":[9"), ReplayOutcome::Unreadable,
                   "field \"men\" must be two whole numbers"});
  // The digits go in front of the count, so 40 draws become 900000040. The number is still well
  // formed, so it is the replay that has to notice it and end.
  table.push_back({"a skip of years", Edited(good, "shot", "\"draws\":", "\"draws\":9000000"), ReplayOutcome::Disagree,
                   "round 1, shot 1: draws differs"});
  table.push_back({"future version", Edited(good, "header", "\"format\":1", "\"format\":2"), ReplayOutcome::Unreadable,
                   "line 1: written by a newer version of the program (format 2; this one reads format 1)"});
  // The length is given because the bytes contain zeros. They also contain newlines, so the first
  // line is just the start of the signature, and that is the line reported.
  table.push_back({"binary junk", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), ReplayOutcome::Unreadable,
                   "line 1: not a replay"});
  // This is valid JSON, but its first line is no header record. The user is told that it is not a
  // replay, not which field is missing.
  table.push_back({"another JSON file", "{\"name\":\"varnholt\",\"version\":\"1.0.0\"}\n", ReplayOutcome::Unreadable,
                   "line 1: not a replay"});
  for (const Case& c : table) {
    const ReplayOutcome out = Verify(c.bytes);
    EXPECT_EQ(out.status, c.status) << c.name << ": " << out.message;
    EXPECT_NE(out.message.find(c.says), std::string::npos) << c.name << "\n  said: " << out.message;
  }
}

// Points the program's data folder at a temporary directory for one test. The setting is shared by
// the whole process, so TearDown has to move it off dir_ before the directory goes away with the
// fixture.
class ReplayStoreTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    DataFolder::Use(dir_.path());
  }
  void TearDown() override {
    DataFolder::Use(DataFolder::Resolve(QString()));
    VarnholtTest::TearDown();
  }
  QTemporaryDir dir_;
};

TEST_F(ReplayStoreTest, ASetIsKeptUnderItsDateAndPlayersAndOnlyTheNewestStay) {
  const QDateTime start(QDate(2026, 12, 19), QTime(13, 20, 5), Qt::UTC);
  QString why;
  const std::string log = ShortLog();
  // The second name holds characters that a path or a file system could take amiss. Each of ../
  // and *? becomes an underscore, so the name cannot lead out of the replays folder. The 3 is the
  // number of replays to keep.
  ASSERT_TRUE(SaveReplay(log, start, "Annika", "../Computer*?", 3, &why)) << why.toStdString();
  const QString folder = dir_.filePath("replays");
  EXPECT_EQ(QDir(folder).entryList(QDir::Files), QStringList{"2026-12-19 13.20.05 Annika - ___Computer__.replay"});
  ASSERT_TRUE(SaveReplay(log, start, "Annika", "../Computer*?", 3, &why)) << "the same second keeps both";
  // These three are newer than the two saved at 13.20.05. Five replays exceed the limit of 3, so
  // both older ones are removed.
  for (int m = 1; m <= 3; ++m) ASSERT_TRUE(SaveReplay(log, start.addSecs(60 * m), "Annika", "Bertil", 3, &why));
  EXPECT_EQ(QDir(folder).entryList(QDir::Files),
            (QStringList{"2026-12-19 13.21.05 Annika - Bertil.replay", "2026-12-19 13.22.05 Annika - Bertil.replay",
                         "2026-12-19 13.23.05 Annika - Bertil.replay"}));
  EXPECT_FALSE(QFile::exists(dir_.filePath("Varnholt.Data"))) << "a replay never touches the player file";
  // No temporary file may stay behind after a save.
  EXPECT_FALSE(QFile::exists(folder + "/TempFile.$$$"));
}

TEST_F(ReplayStoreTest, TheListIsNewestFirstAndNamesWhatItCannotRead) {
  const QDateTime start(QDate(2026, 12, 19), QTime(13, 20, 5), Qt::UTC);
  QString why;
  ASSERT_TRUE(SaveReplay(ShortLog(), start, "Annika", "Computer", 200, &why));
  // An hour later by its file name, but ShortLog writes the same header date into every log; the
  // check on started relies on this.
  ASSERT_TRUE(SaveReplay(ShortLog(5), start.addSecs(3600), "Annika", "Computer", 200, &why));
  QFile junk(dir_.filePath("replays/2026-12-20 00.00.00 X - Y.replay"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a replay\n");
  junk.close();

  const std::vector<ReplayEntry> list = ListReplays(dir_.filePath("replays"));
  ASSERT_EQ(list.size(), 3u);
  // A file that cannot be read keeps its place in the list and carries the reason, so the user
  // sees it and the others still load.
  EXPECT_TRUE(list[0].error.startsWith("line 1: not a replay")) << list[0].error.toStdString();
  EXPECT_TRUE(list[1].error.isEmpty());
  // The file name says 14.20.05, while the header inside says 13:20:00, and the header is what
  // counts.
  EXPECT_EQ(list[1].started, QDateTime(QDate(2026, 12, 19), QTime(13, 20, 0), Qt::UTC)) << "the log's own date";
  EXPECT_EQ(list[2].first, "Annika");
  EXPECT_EQ(list[2].second, "Computer");
  EXPECT_EQ(list[2].rounds, 5);
  EXPECT_EQ(list[2].roundsOfSet, 5);
  EXPECT_TRUE(list[2].completed);
  EXPECT_EQ(list[2].winner, "Computer") << "Annika shot herself every round";
}

}  // namespace
