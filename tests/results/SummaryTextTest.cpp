/*
 * Checks the fixed wording and the placement of the summary window without opening one. The date,
 * heading and caption are plain text functions, and the position is worked out from rectangles.
 */
#include <gtest/gtest.h>

#include "results/SummaryPlacement.h"
#include "results/SummaryText.h"

namespace {

// Hours 0 and 12 both show as 12, with am and pm telling them apart, and 13 becomes 1. Month, day
// and minutes keep two digits, the hour does not, and seconds are dropped.
TEST(SummaryTextTest, DateAndTimeUseTwelveHourClockWithoutLeadingZero) {
  const struct {
    QDateTime when;
    const char* text;
  } cases[] = {
      {QDateTime(QDate(2026, 12, 18), QTime(12, 0, 30)), "12/18/26 - 12:00pm"},
      {QDateTime(QDate(2026, 1, 5), QTime(0, 7)), "01/05/26 - 12:07am"},
      {QDateTime(QDate(2009, 7, 4), QTime(9, 59)), "07/04/09 - 9:59am"},
      {QDateTime(QDate(2030, 10, 31), QTime(23, 1)), "10/31/30 - 11:01pm"},
      {QDateTime(QDate(2000, 2, 29), QTime(13, 5)), "02/29/00 - 1:05pm"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Results::FormatSummaryDateTime(c.when), QString::fromLatin1(c.text)) << c.text;
}

TEST(SummaryTextTest, HeadingCaptionAndConfirmation) {
  EXPECT_EQ(Results::HeadingFor(Results::SummaryKindFor(false)), QStringLiteral("Round Summary"));
  EXPECT_EQ(Results::HeadingFor(Results::SummaryKindFor(true)), QStringLiteral("Set Summary"));
  EXPECT_EQ(Results::CaptionFor("Ann", "Set"), QStringLiteral("Ann wins this Set!"));
  PerPlayer<QString> names;
  names[1] = "Ann";
  names[2] = "Bob";
  EXPECT_EQ(Results::PlayersUpdateText(names),
            QStringLiteral("Ann & Bob--\nYour overall rating and standing among other players\n"
                           "have been updated and recorded in the Player List."));
}

TEST(SummaryPlacementTest, BelowTheGameWindowsTopOrCentredOnTheScreen) {
  const QRect screen(0, 0, 1280, 1024);
  const QSize summary(408, 163);
  // Centred across the game window, 100 + (800 - 408) / 2 = 296, and 200 below its top, 50 + 200 =
  // 250.
  EXPECT_EQ(Results::SummaryPosition(QRect(100, 50, 800, 600), summary, screen, 200), QPoint(296, 250));
  // Without a game window, (1280 - 408) / 2 = 436 and (1024 - 163) / 2 = 430, the half dropped.
  EXPECT_EQ(Results::SummaryPosition(std::nullopt, summary, screen, 200), QPoint(436, 430));
  // Kept on the screen when the game window hangs over its edge.
  EXPECT_EQ(Results::SummaryPosition(QRect(-700, 900, 800, 600), summary, screen, 200), QPoint(0, 861));
}

}  // namespace
