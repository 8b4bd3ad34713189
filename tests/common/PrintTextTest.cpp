#include <gtest/gtest.h>

#include <QWidget>

#include "RecordingPage.h"
#include "common/PrintText.h"

namespace {

using Standard::PrintPages;
using Standard::PrintResult;

// The last line ends with a break too, so Lines(64) holds 64 breaks and no text after the last of
// them.
QString Lines(int count, const QString& line = QStringLiteral("x")) {
  QString s;
  for (int i = 1; i <= count; ++i) s += line + QStringLiteral("\r\n");
  return s;
}

// Returns each page number as "page:text", so that one printed on the wrong page shows. The text
// itself is printed character by character and cannot be taken for one. The place is checked here
// as well, so any test that calls this also fails on a page number out of position.
QStringList Footers(const RecordingPage& page) {
  QStringList out;
  for (const PrintedText& p : page.printed)
    if (p.text.startsWith(QStringLiteral("(page"))) {
      EXPECT_FLOAT_EQ(p.x, 6.0f) << qPrintable(p.text);
      EXPECT_FLOAT_EQ(p.y, 9.2f) << qPrintable(p.text);
      out << QStringLiteral("%1:%2").arg(p.page).arg(p.text);
    }
  return out;
}

TEST(PrintPagesTest, AnEmptyTextPrintsNothingNotEvenTheHeading) {
  RecordingPage page;
  EXPECT_EQ(PrintPages(page, QString(), QStringLiteral("Heading"), true, true), PrintResult::NothingToPrint);
  EXPECT_FALSE(page.begun);
  EXPECT_FALSE(page.ended);
  EXPECT_TRUE(page.printed.isEmpty());
}

TEST(PrintPagesTest, OnePageCarriesTheUnderlinedHeadingAndNoPageNumber) {
  RecordingPage page;
  ASSERT_EQ(PrintPages(page, QStringLiteral("ab\r\ncd"), QStringLiteral("Head"), true, false), PrintResult::Printed);
  // The heading and four characters; the line break itself is not printed.
  ASSERT_EQ(page.printed.size(), 5);
  const PrintedText& heading = page.printed[0];
  EXPECT_EQ(heading.text, "Head");
  EXPECT_TRUE(heading.underlined);
  EXPECT_FLOAT_EQ(heading.x, 1.0f);
  EXPECT_FLOAT_EQ(heading.y, 1.0f);
  // The second character stands 0.125 to the right of the first, and the second line at 1.5 + 0.25
  // = 1.75.
  const struct { int at; const char* text; float x, y; } chars[] = {
      {1, "a", 1.0f, 1.5f}, {2, "b", 1.125f, 1.5f}, {3, "c", 1.0f, 1.75f}, {4, "d", 1.125f, 1.75f}};
  for (const auto& c : chars) {
    const PrintedText& p = page.printed[c.at];
    EXPECT_EQ(p.text, c.text);
    EXPECT_FLOAT_EQ(p.x, c.x) << c.text;
    EXPECT_FLOAT_EQ(p.y, c.y) << c.text;
    EXPECT_FALSE(p.underlined) << c.text;
  }
  EXPECT_EQ(page.pages, 1);
  EXPECT_TRUE(page.ended);
  EXPECT_TRUE(Footers(page).isEmpty());
}

TEST(PrintPagesTest, LaterPagesStartAtOneInchOrUnderARepeatedHeading) {
  // 0.25-inch lines: page 1 holds the heading and 30 lines (y 1.5 .. 9.0), later pages 32.
  const struct { bool everyPage; float firstTextY; bool headingOnPage2; } cases[] = {
      {false, 1.0f, false}, {true, 1.5f, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.everyPage ? "heading on every page" : "heading on the first page only");
    RecordingPage page;
    // Four pages either way: 30 + 32 + 32 lines leave 6 for the last page, and with a heading on
    // each page 30 + 30 + 30 leave 10.
    ASSERT_EQ(PrintPages(page, Lines(100), QStringLiteral("H"), false, c.everyPage), PrintResult::Printed);
    ASSERT_GE(page.pages, 3);
    const QList<PrintedText> second = page.OnPage(2);
    ASSERT_FALSE(second.isEmpty());
    EXPECT_EQ(second.first().text == "H", c.headingOnPage2);
    const PrintedText& firstText = c.headingOnPage2 ? second[1] : second[0];
    EXPECT_EQ(firstText.text, "x");
    EXPECT_FLOAT_EQ(firstText.x, 1.0f);
    EXPECT_FLOAT_EQ(firstText.y, c.firstTextY);
    QStringList expected;
    // Numbers start with page 2, and the last page has one although it is not full.
    for (int p = 2; p <= page.pages; ++p) expected << QStringLiteral("%1:(page %1)").arg(p);
    EXPECT_EQ(Footers(page), expected);
    // The heading and 30 characters, with no page number among them.
    EXPECT_EQ(page.OnPage(1).size(), 1 + 30);
  }
}

TEST(PrintPagesTest, ATextEndingWithALineBreakEndsTheLastPageRightThere) {
  // Without heading a page holds 32 lines; the 64th line break ends page 2 and the document,
  // with no empty third page.
  RecordingPage page;
  ASSERT_EQ(PrintPages(page, Lines(64), QString(), false, false), PrintResult::Printed);
  EXPECT_EQ(page.pages, 2);
  EXPECT_EQ(page.TextOfPage(1), QString(32, 'x'));
  EXPECT_EQ(Footers(page), QStringList{"2:(page 2)"});
  // Nothing follows the page number, so the final break has not opened another line.
  EXPECT_EQ(page.printed.last().text, "(page 2)");
  EXPECT_TRUE(page.ended);
}

// Where a line of 0.125-inch characters starting at 1 inch ends: the characters printed on the
// first line, for texts around the 6.5 and 8 inch marks.
TEST(PrintPagesTest, WrapsAtSpacesPastSixAndAHalfAndBreaksLongWordsPastEight) {
  // After n characters x is 1 + n / 8. The long word reaches 8.0 with 56 characters, which is not
  // yet past the mark, and 8.125 with 57. A space after 44 letters ends at 6.625 and wraps, after
  // 43 letters it ends at 6.5 and does not. In the fourth case the four b's run to 7.0 and the
  // next space, ending at 7.125, closes the line.
  const struct { const char* fault; QString text; QString firstLine; } cases[] = {
      {"a word longer than the line breaks once x passes 8", QString(60, 'a'), QString(57, 'a')},
      {"the space past 6.5 ends the line and stays on it", QString(44, 'a') + " bb", QString(44, 'a') + " "},
      {"a space ending exactly at 6.5 does not wrap", QString(43, 'a') + " bb", QString(43, 'a') + " bb"},
      {"letters past 6.5 run on to the next space", QString(43, 'a') + " bbbb cc", QString(43, 'a') + " bbbb "},
      {"a lone CR or LF prints as a character", QStringLiteral("a\rb\nc"), QStringLiteral("a\rb\nc")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    RecordingPage page;
    ASSERT_EQ(PrintPages(page, c.text, QString(), false, false), PrintResult::Printed);
    QString firstLine;
    for (const PrintedText& p : page.printed)
      if (p.y == 1.0f) firstLine += p.text;
    EXPECT_EQ(firstLine, c.firstLine);
    QString all;
    for (const PrintedText& p : page.printed) all += p.text;
    // Holds because these texts contain no CR LF pair and fit on one page, so no break is
    // swallowed and no page number is added.
    EXPECT_EQ(all, c.text) << "every character is printed once";
  }
}

TEST(PrintPagesTest, ABottomOfExactlyEightPointEightDoesNotEndThePage) {
  // One line after the heading takes y from 1.5 to 8.8 (or just past it).
  const struct { double lineHeight; int pageOfB; } cases[] = {{8.8f - 1.5f, 1}, {7.31, 2}};
  // The first case means something only if the float sum gives 8.8f to the last bit, so that is
  // made sure of first.
  ASSERT_EQ(1.5f + (8.8f - 1.5f), 8.8f);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lineHeight);
    RecordingPage page;
    page.lineHeight = c.lineHeight;
    ASSERT_EQ(PrintPages(page, QStringLiteral("a\r\nb\r\nc"), QStringLiteral("H"), false, false),
              PrintResult::Printed);
    for (const PrintedText& p : page.printed) {
      if (p.text != "b") continue;
      EXPECT_EQ(p.page, c.pageOfB);
    }
  }
}

TEST(PrintPagesTest, TheOutcomeSaysWhetherTheDocumentWasStartedAndFinished) {
  RecordingPage refused;
  refused.beginSucceeds = false;
  EXPECT_EQ(PrintPages(refused, QStringLiteral("abc"), QString(), false, false), PrintResult::NotStarted);
  EXPECT_TRUE(refused.printed.isEmpty());
  // A document that was never started must not be ended either.
  EXPECT_FALSE(refused.ended);

  RecordingPage lost;
  lost.endSucceeds = false;
  EXPECT_EQ(PrintPages(lost, QStringLiteral("abc"), QString(), false, false), PrintResult::NotFinished);
}

TEST(PrintTextTest, TheWindowIsDisabledAndBusyWhilePrintingAndBackAfterwards) {
  for (bool starts : {true, false}) {
    SCOPED_TRACE(starts ? "printed" : "printer refused");
    QWidget window;
    RecordingPage page;
    page.beginSucceeds = starts;
    int looked = 0;
    // Runs while the page is being drawn, the only time at which the disabled window and the wait
    // cursor can be seen.
    page.whileDrawing = [&] {
      ++looked;
      EXPECT_FALSE(window.isEnabled());
      EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    };
    Standard::PrintText(&window, page, QStringLiteral("ab"), QString(), false, false);
    // One look for each of the two characters, and none if the printer refuses. Without this count
    // the checks in the callback could be skipped unnoticed.
    EXPECT_EQ(looked, starts ? 2 : 0);
    // The window must come back after a refusal as well as after a finished print.
    EXPECT_TRUE(window.isEnabled());
    EXPECT_EQ(window.cursor().shape(), Qt::ArrowCursor);
  }
}

}  // namespace
