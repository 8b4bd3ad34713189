/*
 * Checks the roster code that works on plain values, with no window and no player file: cleaning
 * and judging typed names, turning records into grid cells, sizing the name column and building
 * the mail link for a friend. The tests share no state and can run in any order.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "shell/Links.h"
#include "roster/FriendMail.h"
#include "roster/NameEntry.h"
#include "roster/PlayerGrid.h"

TEST(NameEntry, TypedNamesAreTrimmedAndCutTo20) {
  struct Case {
    QString typed, clean;
  } cases[] = {
      {"  Gunner  ", "Gunner"},
      {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrst"},
      {"   ", ""},
      {"", ""},
      // A cut that ends in a space cannot keep it: the file would drop it and a second
      // "Abcdefghijklmnopqrs" could be added.
      {"Abcdefghijklmnopqrs tuvw", "Abcdefghijklmnopqrs"},
      {"Gun  ner", "Gun  ner"},
  };
  for (const Case& c : cases) EXPECT_EQ(NameEntry::CleanEntry(c.typed), c.clean) << c.typed.toStdString();
}

// The split fits Windows-1252: Œ, € and – have a place there, Ł, Chinese characters and emoji have
// none, and 0x81 is unassigned. A tab has a code but is refused all the same.
TEST(NameEntry, OnlyNamesTheFileCanHoldAreStorable) {
  struct Case {
    QString name;
    bool storable;
  } cases[] = {
      {"Gunner", true},
      {QString::fromUtf8("Zoë Ångström"), true},
      {QString::fromUtf8("Œuvre €5 – ok"), true},
      {QString::fromUtf8("Łukasz"), false},
      {QString::fromUtf8("炮手"), false},
      {QString::fromUtf8("Ace 🎯"), false},
      {"Tab\there", false},
      {QString(QChar(0x81)), false},
  };
  for (const Case& c : cases) EXPECT_EQ(NameEntry::IsStorable(c.name), c.storable) << c.name.toStdString();
}

TEST(PlayerGrid, FormatTextGivesHeadingsAndAlignments) {
  const auto columns = PlayerGrid::ParseFormat(QString::fromLatin1(PlayerGrid::kFormat));
  // The loop below indexes five columns, so a wrong count must end the test here.
  ASSERT_EQ(columns.size(), 5u);
  const QString headings[] = {"Double-Click to Select Player", "Sets Played/Won", "Average Score", "Current Ranking",
                              "Rec#Holder"};
  const PlayerGrid::Align aligns[] = {PlayerGrid::Align::Left, PlayerGrid::Align::Centre, PlayerGrid::Align::Centre,
                                      PlayerGrid::Align::Centre, PlayerGrid::Align::General};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(columns[i].heading, headings[i]);
    EXPECT_EQ(columns[i].align, aligns[i]) << i;
  }
}

// A final 0 in the pattern makes zero visible, while ### leaves it blank. Neither pattern limits
// the width: 12345 in ###0 keeps its five digits.
TEST(PlayerGrid, NumberFormatsShowZeroOnlyWhereTheyMust) {
  struct Case {
    int value;
    const char* pattern;
    const char* shown;
  } cases[] = {{0, "###0", "0"}, {0, "###", ""},         {7, "###", "7"},
               {812, "###", "812"}, {-3, "###0", "-3"}, {12345, "###0", "12345"}};
  for (const Case& c : cases) EXPECT_EQ(PlayerGrid::FormatNumber(c.value, c.pattern), c.shown) << c.value;

  // The last argument comes back as the fifth cell, the record number. An average or ranking of 0
  // shows blank, but the sets still read 0/0.
  const auto unranked = PlayerGrid::RowCells(PlayerRecord{"Newbie", 0, 0, 0, 0, 0}, 6);
  EXPECT_EQ(unranked, (std::array<QString, 5>{"Newbie", "0/0", "", "", "6"}));
  const auto ranked = PlayerGrid::RowCells(PlayerRecord{"Ace", 12, 8, 812, 1, 0}, 1);
  EXPECT_EQ(ranked, (std::array<QString, 5>{"Ace", "12/8", "812", "1", "1"}));
}

TEST(PlayerGrid, NameColumnWidensUntilTheRecordColumnLeavesTheView) {
  // The two values of 160 add up to 320. In a view of 381 the name column needs 61 more, giving
  // 221; in steps of 2 it takes 31 steps, 62 in all, giving 222.
  EXPECT_EQ(PlayerGrid::WidenedNameColumn(160, 160, 381, 1), 221);
  EXPECT_EQ(PlayerGrid::WidenedNameColumn(160, 160, 381, 2), 222);  // whole steps only
  EXPECT_EQ(PlayerGrid::WidenedNameColumn(160, 160, 320, 1), 160);  // already just out of view
  EXPECT_EQ(PlayerGrid::WidenedNameColumn(160, 160, 200, 1), 160);  // never narrowed
}

TEST(FriendMail, TheMailProgramReceivesExactlyTheSubjectAndBody) {
  struct Case {
    // The second maker holds characters that have a meaning of their own in a link, so it only
    // survives the round trip if they are escaped.
    QString maker, web;
  } cases[] = {{"The Varnholt Crew", "www.varnholt.example"}, {"Smith & Sons = 100% #1+", "smith.example/games"}};
  for (const Case& c : cases) {
    const QUrl url = Links::LinkFor(Links::kMailLink, FriendMail::Text("Varnholt", c.maker, c.web));
    ASSERT_TRUE(url.isValid());
    EXPECT_EQ(url.scheme(), "mailto");
    EXPECT_EQ(url.path(), "");
    const QUrlQuery query(url);
    EXPECT_EQ(query.queryItemValue("subject", QUrl::FullyDecoded), "'Varnholt' computer game from " + c.maker);
    EXPECT_EQ(query.queryItemValue("body", QUrl::FullyDecoded),
              "I just came across this 'Artillery Game' from " + c.maker +
                  ", called 'Varnholt' that is really addictive, and I thought you might want to know about it."
                  "\r\n\r\nYou can download and install it for free at " +
                  c.maker + "'s web site (" + c.web +
                  "). The direct download link is\r\n\r\nhttp://" + c.web +
                  "/evals/VarnholtSetup.exe\r\n\r\nCheck it out if you want and tell me what you think about it.");
    // An unescaped & in the maker's name would show up here as a further item.
    EXPECT_EQ(query.queryItems().size(), 2);
  }
}
