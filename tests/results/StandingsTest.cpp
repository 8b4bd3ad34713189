/*
 * Checks how a finished set turns into standings. Kills and rounds become set points, the points
 * name a winner, and the result is written into the records of the two players. Each record then
 * gets a rating key from its sets played, sets won and average; a lower key lists higher.
 * Re-ranking sorts by that key and numbers the records, and UpdateStandings does the recording and
 * the re-ranking in one call.
 */
#include <gtest/gtest.h>

#include <QStringList>

#include "results/SetPoints.h"
#include "results/Standings.h"

namespace {

using Results::FormatKey;
using Results::RatingKey;

// Takes plain ints for readable tables and narrows them to the record's fields, so values must fit
// 16 bits, and 8 bits for reserved.
PlayerRecord Rec(const char* name, int played, int won, int average, int ranking = 0, int reserved = 0) {
  PlayerRecord r;
  r.PlayerName = QString::fromLatin1(name);
  r.SetsPlayed = static_cast<std::int16_t>(played);
  r.SetsWon = static_cast<std::int16_t>(won);
  r.AverageScore = static_cast<std::int16_t>(average);
  r.Ranking = static_cast<std::int16_t>(ranking);
  r.Reserved = static_cast<std::uint8_t>(reserved);
  return r;
}

// Seats are indexed 1 and 2, as in the game itself, not from 0.
PerPlayer<QString> Names(const char* one, const char* two) {
  PerPlayer<QString> n;
  n[1] = QString::fromLatin1(one);
  n[2] = QString::fromLatin1(two);
  return n;
}

PerPlayer<std::int16_t> Points(int one, int two) {
  PerPlayer<std::int16_t> p;
  p[1] = static_cast<std::int16_t>(one);
  p[2] = static_cast<std::int16_t>(two);
  return p;
}

// Reduces a sorted list to its names, so that one comparison checks the whole order.
QStringList NamesInOrder(const std::vector<PlayerRecord>& records) {
  QStringList names;
  for (const PlayerRecord& r : records) names << r.PlayerName;
  return names;
}

// Guards the previous total (at least 1, formed beyond 16 bits) and the integer average.
TEST(StandingsTest, AverageTakesTheSetIntoThePreviousTotal) {
  const struct {
    int played, average, points;
    int expectedPlayed, expectedAverage;
  } cases[] = {
      {0, 0, 40, 1, 41},       // a new player's previous total counts as 1
      {3, 50, 62, 4, 53},      // (150 + 62) / 4
      {1, 45, 0, 2, 22},       // 45 / 2 toward zero
      {400, 100, 50, 401, 99}, // 40000 does not fit 16 bits: (40000 + 50) / 401
      {-1, 10, 5, 1, 6},       // a damaged negative count starts from none instead of dividing by 0
  };
  for (const auto& c : cases) {
    // Ann is the record under test. Bob wins with 0 points, so her sets won play no part here.
    std::vector<PlayerRecord> records{Rec("Ann", c.played, 0, c.average), Rec("Bob", 0, 0, 0)};
    Results::RecordSetResult(records, Names("Ann", "Bob"), Points(c.points, 0), 2);
    EXPECT_EQ(records[0].SetsPlayed, c.expectedPlayed) << c.played << "/" << c.average << "+" << c.points;
    EXPECT_EQ(records[0].AverageScore, c.expectedAverage) << c.played << "/" << c.average << "+" << c.points;
  }
}

TEST(StandingsTest, OnlyTheSetWinnerGainsASetWonAndOnlyPlayersOfTheSetChange) {
  // Kept untouched as the reference for the records that must not change. Cy took no part in the
  // set, and "ann" differs from a player by case alone.
  const std::vector<PlayerRecord> before{Rec("Ann", 2, 1, 30), Rec("Cy", 5, 5, 80, 1, 7), Rec("Bob", 1, 0, 20),
                                         Rec("ann", 0, 0, 0)};
  // A tie in set points goes to player 2, and so does the set won.
  PerPlayer<std::int16_t> points = Points(52, 52);
  const std::int16_t winner = Results::SetWinner(points);
  ASSERT_EQ(winner, 2);
  std::vector<PlayerRecord> records = before;
  Results::RecordSetResult(records, Names("Ann", "Bob"), points, winner);
  EXPECT_EQ(records[0].SetsPlayed, 3);
  EXPECT_EQ(records[0].SetsWon, 1);
  // Two sets at 30 make a previous total of 60, so the new average is 112 / 3 = 37 after cutting
  // off the fraction. Bob gets (20 + 52) / 2 = 36.
  EXPECT_EQ(records[0].AverageScore, (60 + 52) / 3);
  EXPECT_EQ(records[2].SetsPlayed, 2);
  EXPECT_EQ(records[2].SetsWon, 1);
  EXPECT_EQ(records[2].AverageScore, (20 + 52) / 2);
  // Names compare exactly: "ann" is somebody else.
  for (int i : {1, 3}) {
    EXPECT_EQ(records[i].SetsPlayed, before[i].SetsPlayed) << i;
    EXPECT_EQ(records[i].AverageScore, before[i].AverageScore) << i;
    EXPECT_EQ(records[i].Reserved, before[i].Reserved) << i;
  }
}

// The computer wins but has no record, so nobody is credited with the set. Ann is still counted as
// having played, and Bob, who has a record but was not in the set, stays as he was.
TEST(StandingsTest, APlayerWithoutARecordIsNotRecorded) {
  std::vector<PlayerRecord> records{Rec("Ann", 0, 0, 0), Rec("Bob", 0, 0, 0)};
  Results::RecordSetResult(records, Names("Ann", "Computer"), Points(10, 30), 2);
  EXPECT_EQ(records[0].SetsPlayed, 1);
  EXPECT_EQ(records[0].SetsWon, 0);
  EXPECT_EQ(records[1].SetsPlayed, 0);
}

// The text is padded with zeros to four digits before the point, with a minus sign in front of the
// zeros. Halves round away from zero: 981.125 becomes 0981.13 and -28.125 becomes -0028.13. Both
// numbers are exact in binary, so these really are halves.
TEST(StandingsTest, KeysFormatToFourDigitsAndTwoDecimals) {
  const struct {
    int played, won, average;
    const char* text;
  } cases[] = {
      {4, 2, 40, "0986.03"},  // 986.025...
      {1, 1, 30, "0972.08"},
      {1, 0, 30, "1000.78"},
      {10, 5, 100, "0965.03"},
      {17, 13, 64, "0981.13"},  // exactly 981.125: a half goes up
      {0, 0, 0, "0999.99"},
      {0, 3, 500, "0999.99"},  // without a completed set the other figures do not count
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatKey(RatingKey(Rec("X", c.played, c.won, c.average))), QString::fromLatin1(c.text))
        << c.played << " " << c.won << " " << c.average;
  // Compared as floats without a tolerance: the key of an unranked player is this very constant
  // and not the result of a calculation.
  EXPECT_EQ(RatingKey(Rec("X", 0, 0, 0)), 999.99f);
  EXPECT_EQ(FormatKey(12345.678f), QStringLiteral("12345.68"));
  EXPECT_EQ(FormatKey(-28.5f), QStringLiteral("-0028.50"));
  EXPECT_EQ(FormatKey(-28.125f), QStringLiteral("-0028.13"));

  // 981.1235 lists before the exact 981.125, whatever their order in the file.
  std::vector<PlayerRecord> records{Rec("Half", 17, 13, 64), Rec("Below", 20, 19, 61)};
  // Half stands first in the file, so the expected order comes about only if the sort really moves
  // the records.
  Results::ReRank(records);
  EXPECT_EQ(NamesInOrder(records), QStringList({"Below", "Half"}));
}

// Players without a completed set share the key 999.99, which puts them between good and poor
// results. Bob and Eve therefore stay in file order in the middle, with Ann behind them.
TEST(StandingsTest, ReRankSortsByKeyKeepsEqualKeysInFileOrderAndNumbersRankings) {
  std::vector<PlayerRecord> records{
      Rec("Ann", 1, 0, 30, 1, 11),   // 1000.78: after the unranked
      Rec("Bob", 0, 0, 0, 0, 12),    // 0999.99
      Rec("Cy", 4, 2, 40, 2, 13),    // 0986.03
      Rec("Dee", 1, 1, 30, 3, 14),   // 0972.08
      Rec("Eve", 0, 0, 0, 0, 15),    // 0999.99
      Rec("Fay", 10, 5, 100, 4, 16), // 0965.03
  };
  Results::ReRank(records);
  EXPECT_EQ(NamesInOrder(records), QStringList({"Fay", "Dee", "Cy", "Bob", "Eve", "Ann"}));
  // Unranked players get 0 but still take up a place: Bob and Eve hold places 4 and 5, so Ann is
  // number 6 and not 4.
  const int rankings[] = {1, 2, 3, 0, 0, 6};
  // Each record carries its own mark in this field, which shows that whole records move and not
  // just names and figures.
  const int reserved[] = {16, 14, 13, 12, 15, 11};
  for (std::size_t k = 0; k < records.size(); ++k) {
    EXPECT_EQ(records[k].Ranking, rankings[k]) << k;
    EXPECT_EQ(records[k].Reserved, reserved[k]) << k;
  }
}

// Text order would put "10000.08" before "2000.07" and a negative key anywhere.
TEST(StandingsTest, KeysBeyondFourDigitsSortByTheirNumber) {
  std::vector<PlayerRecord> records{Rec("Huge", 9000, 0, 0), Rec("Big", 1000, 0, 0), Rec("Odd", 1, 1, 30000),
                                    Rec("New", 0, 0, 0)};
  // Makes sure that the keys really have four and five digits before the point; otherwise the
  // order below would prove nothing.
  ASSERT_EQ(FormatKey(RatingKey(records[0])), QStringLiteral("10000.08"));
  ASSERT_EQ(FormatKey(RatingKey(records[1])), QStringLiteral("2000.07"));
  Results::ReRank(records);
  EXPECT_EQ(NamesInOrder(records), QStringList({"Odd", "New", "Big", "Huge"}));
}

// Cy had no completed set and ranking 0 before. This set is his first, so afterwards all four
// records are ranked and each ranking must equal its place counted from 1.
TEST(StandingsTest, UpdateLeavesRankingEqualToRecordNumber) {
  std::vector<PlayerRecord> records{Rec("Ann", 3, 2, 60, 1), Rec("Bob", 3, 1, 50, 2), Rec("Cy", 0, 0, 0, 0),
                                    Rec("Dee", 2, 0, 10, 3)};
  Results::UpdateStandings(records, Names("Cy", "Dee"), Points(90, 10), 1);
  for (std::size_t k = 0; k < records.size(); ++k)
    EXPECT_EQ(records[k].Ranking, records[k].SetsPlayed >= 1 ? static_cast<int>(k) + 1 : 0) << k;
  EXPECT_EQ(records.size(), 4u);
}

// With one record there is nothing to sort, so the set is entered, with an average of (1 + 40) / 1
// = 41, while the ranking stays 0. An empty list is left empty.
TEST(StandingsTest, ASingleRecordIsRecordedButNotReRanked) {
  std::vector<PlayerRecord> records{Rec("Ann", 0, 0, 0, 0)};
  Results::UpdateStandings(records, Names("Ann", "Computer"), Points(40, 10), 1);
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].SetsPlayed, 1);
  EXPECT_EQ(records[0].SetsWon, 1);
  EXPECT_EQ(records[0].AverageScore, 41);
  EXPECT_EQ(records[0].Ranking, 0);

  std::vector<PlayerRecord> none;
  Results::UpdateStandings(none, Names("Ann", "Bob"), Points(1, 2), 2);
  EXPECT_TRUE(none.empty());
}

// Kills are divided by 3 with the remainder dropped: 2 kills give nothing and 299 give 99. Rounds
// add 7 each, so 30 kills and 6 rounds make 10 + 42 = 52.
TEST(SetPointsTest, AKillPointForEveryThreeKillsAndSevenPerRound) {
  const struct {
    int kills, rounds, points;
  } cases[] = {{2, 0, 0}, {3, 0, 1}, {30, 6, 52}, {72, 4, 52}, {0, 10, 70}, {299, 0, 99}};
  for (const auto& c : cases)
    EXPECT_EQ(Results::SetPointsFor(static_cast<std::int16_t>(c.kills), static_cast<std::int16_t>(c.rounds)), c.points)
        << c.kills << " kills, " << c.rounds << " rounds";
}

// Equal points go to player 2, even at 0 to 0.
TEST(SetPointsTest, PlayerOneWinsOnlyWithMorePoints) {
  const struct {
    int one, two, winner;
  } cases[] = {{52, 52, 2}, {53, 52, 1}, {0, 0, 2}, {10, 11, 2}};
  for (const auto& c : cases) EXPECT_EQ(Results::SetWinner(Points(c.one, c.two)), c.winner) << c.one << ":" << c.two;
}

}  // namespace
