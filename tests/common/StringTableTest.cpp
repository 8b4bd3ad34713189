/*
 * Feeds a small table to the parser and checks which lines become entries and how their escapes
 * are read, then looks up an id that has no text.
 */
#include <gtest/gtest.h>

#include "common/StringTable.h"

namespace {

TEST(StringTableTest, ParsesIdsEscapesAndSkipsWhatIsNoEntry) {
  const QString text = QStringLiteral(
      "# a comment\r\n"
      "\n"
      "1000\tFirst line\\nsecond line\r\n"
      "1001\tTab\\there, backslash \\\\n stays, odd \\q kept\n"
      "1002\t\n"
      "no id\there\n"
      "1003 without a tab\n"
      "1004\tlast\\");
  const QHash<int, QString> table = StringTable::ParseTable(text);
  EXPECT_EQ(table.value(1000), QStringLiteral("First line\nsecond line"));
  // A double backslash is consumed as a pair, so the "n" after it stays a letter and makes no line
  // break.
  EXPECT_EQ(table.value(1001), QStringLiteral("Tab\there, backslash \\n stays, odd \\q kept"));
  EXPECT_TRUE(table.contains(1002));
  EXPECT_TRUE(table.value(1002).isEmpty());
  EXPECT_EQ(table.value(1004), QStringLiteral("last\\"));
  // The ids 1000, 1001, 1002 and 1004 count, the empty text included.
  EXPECT_EQ(table.size(), 4);
}

TEST(StringTableTest, UnknownIdGivesEmptyText) { EXPECT_TRUE(LoadResString(-5).isEmpty()); }

}  // namespace
