/*
 * Checks how the summary window's remark is picked after a round or set. A situation made of
 * names, winner, shots and flags gives a category; the category gives the caption and a range of
 * text ids, and a random draw picks one id from that range. The seconds of the time decide whether
 * a sound goes with it. The later tests compare the id ranges with the string table, so that a
 * draw cannot land on a missing or repeated text.
 */
#include <gtest/gtest.h>

#include <QSet>

#include "Fakes.h"
#include "common/StringTable.h"
#include "results/Remarks.h"

namespace {

using Results::RemarkCategory;

// Builds a situation for seats 1 and 2. The winner must be 1 or 2, because the loser's seat is
// worked out as 3 - winner: 3 - 1 = 2 and 3 - 2 = 1.
Results::RemarkSituation Situation(const char* one, const char* two, int winner, int winnerShots, bool selfHit = false,
                                   bool set = false) {
  Results::RemarkSituation s;
  s.PlayerNames[1] = QString::fromLatin1(one);
  s.PlayerNames[2] = QString::fromLatin1(two);
  s.RoundWinner = static_cast<std::int16_t>(winner);
  s.ShotsFired[winner] = static_cast<std::int16_t>(winnerShots);
  s.ShotsFired[3 - winner] = 9;  // the loser's shots never choose the row
  s.SelfHit = selfHit;
  s.SetCompleted = set;
  return s;
}

// The order of the rules matters: a set that ends with a self-hit still counts as the end of a
// set, and a self-hit comes before the shot count. Seat 2 is the computer only when its name is
// exactly "Computer"; "computer" is an ordinary winner and is addressed as such.
TEST(RemarksTest, FirstMatchingRowChoosesCategoryAndAddressee) {
  const struct {
    const char* what;
    Results::RemarkSituation situation;
    RemarkCategory category;
    const char* caption;
  } cases[] = {
      {"end of set wins over a self-hit", Situation("Ann", "Computer", 2, 1, true, true), RemarkCategory::EndOfSet, ""},
      {"self-hit addresses the loser", Situation("Ann", "Bob", 1, 3, true), RemarkCategory::SelfHit, " Hey Bob,"},
      {"human hit himself against the computer", Situation("Ann", "Computer", 2, 5, true), RemarkCategory::SelfHit,
       " Hey Ann,"},
      {"computer lost by hitting itself", Situation("Ann", "Computer", 1, 2, true), RemarkCategory::SelfHit,
       " Hey Computer,"},
      {"computer won", Situation("Ann", "Computer", 2, 1), RemarkCategory::ComputerWon, " Hey Ann,"},
      {"computer lost", Situation("Ann", "Computer", 1, 1), RemarkCategory::ComputerLost, " Hey Ann,"},
      {"the name must be exact", Situation("Ann", "computer", 2, 1), RemarkCategory::OneShot, " Hey computer,"},
      {"computer in seat 1 is a player", Situation("Computer", "Bob", 1, 2), RemarkCategory::TwoShots,
       " Hey Computer,"},
      {"three shots", Situation("Ann", "Bob", 2, 3), RemarkCategory::ThreeShots, " Hey Bob,"},
      {"four shots", Situation("Ann", "Bob", 1, 4), RemarkCategory::FourOrMoreShots, " Hey Ann,"},
      {"many shots", Situation("Ann", "Bob", 1, 17), RemarkCategory::FourOrMoreShots, " Hey Ann,"},
      {"won without a shot", Situation("Ann", "Bob", 2, 0), RemarkCategory::NoShot, " Hey Bob,"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Results::CategoryFor(c.situation), c.category) << c.what;
    // The caption is asked for with the expected category, so a wrong category above does not also
    // spoil this check.
    EXPECT_EQ(Results::FrameCaptionFor(c.category, c.situation), QString::fromLatin1(c.caption)) << c.what;
  }
}

// The pairs sit on both sides of each limit. After a computer win, 9 seconds still gives
// "gameover", 10 gives "woody", 20 gives "beep" and 30 gives silence; after a computer loss, 4
// gives "contempt" and 5 nothing.
TEST(RemarksTest, SoundFollowsTheSecondsOfTheTime) {
  const struct {
    RemarkCategory category;
    int seconds;
    const char* sound;
  } cases[] = {
      {RemarkCategory::ComputerWon, 0, "gameover"}, {RemarkCategory::ComputerWon, 5, "gameover"},
      {RemarkCategory::ComputerWon, 9, "gameover"}, {RemarkCategory::ComputerWon, 10, "woody"},
      {RemarkCategory::ComputerWon, 19, "woody"},   {RemarkCategory::ComputerWon, 20, "beep"},
      {RemarkCategory::ComputerWon, 29, "beep"},    {RemarkCategory::ComputerWon, 30, ""},
      {RemarkCategory::ComputerWon, 35, ""},        {RemarkCategory::ComputerWon, 59, ""},
      {RemarkCategory::ComputerLost, 4, "contempt"}, {RemarkCategory::ComputerLost, 5, ""},
      {RemarkCategory::SelfHit, 0, ""},             {RemarkCategory::OneShot, 0, ""},
      {RemarkCategory::EndOfSet, 0, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Results::SoundAfterRemark(c.category, c.seconds), QString::fromLatin1(c.sound))
        << static_cast<int>(c.category) << " at " << c.seconds;
}

TEST(RemarksTest, DrawCoversTheWholeRangeAndNoShotDrawsNothing) {
  ScriptedRandom random;
  // The two ends of the draw. The range 2100 to 2134 holds 35 ids, and 0.999999 × 35 is just under
  // 35, which cuts down to 34 and gives 2134.
  random.values = {0.0, 0.999999};
  const auto computerWon = Situation("Ann", "Computer", 2, 1);
  const Results::Remark first = Results::ChooseRemark(computerWon, random, 5);
  EXPECT_EQ(first.id, 2100);
  EXPECT_EQ(first.sound, QStringLiteral("gameover"));
  EXPECT_EQ(Results::ChooseRemark(computerWon, random, 35).id, 2134);
  EXPECT_TRUE(Results::ChooseRemark(computerWon, random, 35).sound.isEmpty());
  // Three calls, three draws: each remark uses up exactly one random number.
  EXPECT_EQ(random.draws, 3);

  // A win without a shot has no text to draw. The id stays 0 and the draw count stays at 3, yet
  // the caption is still filled in.
  const Results::Remark none = Results::ChooseRemark(Situation("Ann", "Bob", 1, 0), random, 0);
  EXPECT_EQ(none.id, 0);
  EXPECT_EQ(none.frameCaption, QStringLiteral(" Hey Ann,"));
  EXPECT_EQ(random.draws, 3);
}

// Every id a draw can give has its own text, and the tables hold nothing else in 2000..2799.
TEST(RemarksTest, EveryDrawableIdHasADistinctText) {
  QSet<QString> texts;
  int count = 0;
  // Relies on NoShot being the last category; one added after it would not be visited.
  for (int c = 0; c <= static_cast<int>(RemarkCategory::NoShot); ++c) {
    const Results::RemarkRange range = Results::RangeOf(static_cast<RemarkCategory>(c));
    for (int id = range.first; id <= range.last; ++id, ++count) {
      const QString text = LoadResString(id);
      EXPECT_FALSE(text.isEmpty()) << id;
      texts.insert(text);
    }
  }
  // One term for each range of texts, 169 in all. An equal number of distinct texts then means
  // that no two ids share one.
  EXPECT_EQ(count, 24 + 35 + 20 + 14 + 19 + 22 + 23 + 12);
  EXPECT_EQ(texts.size(), count);
  int stored = 0;
  // Looks from the other side: walks the whole block and counts what is stored, so a text outside
  // the ranges makes the totals differ.
  for (int id = 2000; id < 2800; ++id) stored += LoadResString(id).isEmpty() ? 0 : 1;
  EXPECT_EQ(stored, count);
}

// Swapped or reworded texts would still pass the counts above. Ids such as 2000 and 2023, the two
// ends of a range of 24, also reveal a table shifted by one.
TEST(RemarksTest, TextsAreKeptExactlyAsWritten) {
  const struct {
    int id;
    const char* text;
  } cases[] = {
      {2000, "You just shot yourself. (Thought you'd want to know...)"},
      {2023, "Take some medication and chill out!"},
      {2113, "Maybe you should lower my skill level down to `Total Dufus'!"},
      {2115, "This hurts me more than it hurts you...  NOT!!!"},
      {2301, "Hole in one!  Not bad at all!!"},
      {2521, "C'mon, now... you can get better use out of my CPU than this!"},
      {2622, "Is your last name `Gump'?"},
      {2711, "Don't you want to play one more set?"},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadResString(c.id), QString::fromLatin1(c.text)) << c.id;
}

}  // namespace
