/*
 * Adds, renames and deletes players through the Player List window, then checks the grid, the
 * dialogs and the file on disk. A test writes the file, opens the window, queues its dialog
 * entries in fakes.prompter and only then clicks, since the click leads straight into the dialog.
 * Table tests close the old window before they write the next case's file. The prompter keeps its
 * records from case to case, so a test that counts them clears them first. The helpers count rows
 * from 1, the grid from 0.
 */
#include <QDir>
#include <QScrollBar>

#include "FailingDisk.h"
#include "GetPlayersFixture.h"
#include "WithoutRootOverride.h"

using basVarnholt::session;

namespace {

const QString kLimit = "(The entry will be limited to 20 characters)";

// Player i has ranking i, so each ranking equals its row and a test can see the rankings close up
// after a delete.
std::vector<PlayerRecord> Numbered(int count) {
  std::vector<PlayerRecord> players;
  for (int i = 1; i <= count; ++i) players.push_back(Rec(QString("Player %1").arg(i), 1, 0, 10, std::int16_t(i)));
  return players;
}

QStringList Names() {
  QStringList names;
  for (const PlayerRecord& r : Support::ReadAllPlayers()) names << r.PlayerName;
  return names;
}

}  // namespace

class EditingTest : public GetPlayersTest {
 protected:
  // The row is scrolled into view first, because the rectangle of a row out of view lies outside
  // the viewport and the click would miss. That can change the top row, so a test that checks
  // scrolling has to click for itself.
  void ClickRow(frmGetPlayers* w, int row) {
    QTableWidgetItem* item = PlayerListProbe(w).grid->item(row - 1, 0);
    PlayerListProbe(w).grid->scrollToItem(item);
    QTest::mouseClick(PlayerListProbe(w).grid->viewport(), Qt::LeftButton, {}, PlayerListProbe(w).grid->visualItemRect(item).center());
    ProcessEvents();
  }
  // Qt gives -1 when there is no such row, so 0 means none, here and in Top.
  static int Current(frmGetPlayers* w) { return PlayerListProbe(w).grid->currentRow() + 1; }
  static int Top(frmGetPlayers* w) { return PlayerListProbe(w).grid->rowAt(0) + 1; }
  // One selected block must cover columns 0 to 3 of this row alone. The record number in column 4
  // stays outside it.
  static bool Highlighted(frmGetPlayers* w, int row) {
    const auto ranges = PlayerListProbe(w).grid->selectedRanges();
    return ranges.size() == 1 && ranges[0].topRow() == row - 1 && ranges[0].bottomRow() == row - 1 &&
           ranges[0].leftColumn() == 0 && ranges[0].rightColumn() == 3;
  }
};

TEST_F(EditingTest, AddingCleansTheEntryAndRefusesWhatCannotBeStored) {
  struct Case {
    const char* fault;
    // No value stands for a cancelled dialog, as opposed to one confirmed with only spaces.
    std::optional<QString> typed;
    QStringList namesAfter;
    QString message;  // title of the one message shown, empty for none
  };
  const Case cases[] = {
      {"spaces around the name", QString("  Gunner  "), {"Ace", "Gunner"}, ""},
      {"a 25-character entry", QString("Abcdefghijklmnopqrstuvwxy"), {"Ace", "Abcdefghijklmnopqrst"}, ""},
      {"a name that is taken", QString("Ace"), {"Ace"}, "Error"},
      {"names differ by case", QString("ace"), {"Ace", "ace"}, ""},
      {"a cancelled dialog", std::nullopt, {"Ace"}, ""},
      {"only spaces", QString("    "), {"Ace"}, ""},
      {"a letter the file cannot hold", QString::fromUtf8("Łukasz"), {"Ace"}, "Error"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    WindowRegistry::CloseAll();
    ProcessEvents();
    WritePlayers({Rec("Ace", 3, 2, 500, 1)});
    frmGetPlayers* w = Open();
    fakes.prompter.messages.clear();
    fakes.prompter.inputRequests.clear();
    fakes.prompter.inputs = {c.typed};
    Click(PlayerListProbe(w).cmdAdd);
    ASSERT_EQ(fakes.prompter.inputRequests.size(), 1);
    EXPECT_EQ(fakes.prompter.inputRequests[0].title, "");
    EXPECT_EQ(fakes.prompter.inputRequests[0].prompt, "\nEnter a Player's Name\n\n\n\n" + kLimit);
    EXPECT_EQ(fakes.prompter.inputRequests[0].defaultText, "");
    EXPECT_EQ(Names(), c.namesAfter);
    EXPECT_EQ(MessageTitles(), c.message.isEmpty() ? QStringList{} : QStringList{c.message});
    if (c.message == "Error" && c.typed == "Ace") {
      EXPECT_EQ(fakes.prompter.messages[0].request.text, "That name is already in the Player List!");
      EXPECT_EQ(fakes.prompter.messages[0].request.icon, PromptIcon::Information);
    }
    // Two names mean the player was added. New players go to the end unsorted:
    // "Abcdefghijklmnopqrst" lands after "Ace", at index 1.
    if (c.namesAfter.size() == 2) {
      EXPECT_EQ(PlayerListProbe(w).grid->rowCount(), 2);
      EXPECT_EQ(PlayerListProbe(w).grid->item(1, 0)->text(), c.namesAfter[1]);
      EXPECT_TRUE(Highlighted(w, 2));
    }
  }
}

TEST_F(EditingTest, TheNewPlayerIsHighlightedAndScrolledUp) {
  WritePlayers(Numbered(30));
  frmGetPlayers* w = Open();
  fakes.prompter.inputs = {QString("Newcomer")};
  Click(PlayerListProbe(w).cmdAdd);
  ASSERT_EQ(PlayerListProbe(w).grid->rowCount(), 31);
  EXPECT_EQ(Current(w), 31);
  EXPECT_TRUE(Highlighted(w, 31));
  // As far up as the grid scrolls: the last page is showing.
  EXPECT_EQ(PlayerListProbe(w).grid->verticalScrollBar()->value(), PlayerListProbe(w).grid->verticalScrollBar()->maximum());
  // A list that fits the view would pass the check above with 0 equal to 0, so this shows that the
  // grid really scrolled.
  EXPECT_GT(Top(w), 1);
  EXPECT_EQ(PlayerListProbe(w).grid->item(30, 1)->text(), "0/0");
}

// A player's own name is no duplicate: typing Gunner for Gunner passes quietly, while Ace is
// refused. "Gunnery Sergeant Hartman" is cut to its first 20 characters, "Gunnery Sergeant Har".
TEST_F(EditingTest, RenamingChangesOnlyTheCurrentRowsName) {
  struct Case {
    const char* fault;
    QString typed;
    QString nameAfter;
    QStringList messages;
  } cases[] = {{"case alone differs", "gunner", "gunner", {}},
               {"the same name", "Gunner", "Gunner", {}},
               {"the same name with spaces", "  Gunner ", "Gunner", {}},
               {"another player's name", "Ace", "Gunner", {"Error"}},
               {"a long name", "Gunnery Sergeant Hartman", "Gunnery Sergeant Har", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    WindowRegistry::CloseAll();
    ProcessEvents();
    // The last values, 7 and 9, would give away a rename that wrote a fresh record or mixed up the
    // two.
    WritePlayers({Rec("Ace", 3, 2, 500, 1, 7), Rec("Gunner", 2, 1, 300, 2, 9)});
    const QByteArray before = FileBytes("Varnholt.Data");
    frmGetPlayers* w = Open();
    ClickRow(w, 2);
    fakes.prompter.messages.clear();
    fakes.prompter.inputRequests.clear();
    fakes.prompter.inputs = {c.typed};
    Click(PlayerListProbe(w).cmdModify);
    ASSERT_EQ(fakes.prompter.inputRequests.size(), 1);
    EXPECT_EQ(fakes.prompter.inputRequests[0].prompt, "Change name from Gunner\n\nto...\n\n\n" + kLimit);
    EXPECT_EQ(MessageTitles(), c.messages);
    EXPECT_EQ(PlayerListProbe(w).grid->item(1, 0)->text(), c.nameAfter);
    EXPECT_EQ(PlayerListProbe(w).grid->item(1, 3)->text(), "2");
    const auto records = Support::ReadAllPlayers();
    ASSERT_EQ(records.size(), 2u);
    EXPECT_TRUE(SameRecord(records[1], Rec(c.nameAfter, 2, 1, 300, 2, 9)));
    // Three cases end as Gunner, and there the whole file must match byte for byte. In the other
    // two the name changed and the grid must hold the focus.
    if (c.nameAfter == "Gunner") {
      EXPECT_EQ(FileBytes("Varnholt.Data"), before);
    } else {
      EXPECT_TRUE(PlayerListProbe(w).grid->hasFocus());
    }
  }
}

TEST_F(EditingTest, DeletingAsksWithNoAsTheDefault) {
  WritePlayers({Rec("Ace", 3, 2, 500, 1), Rec("Bert", 2, 1, 300, 2)});
  frmGetPlayers* w = Open();
  ClickRow(w, 2);
  fakes.prompter.answers = {PromptAnswer::No};
  QTest::keyClick(PlayerListProbe(w).grid, Qt::Key_Delete);
  // Nothing was cleared since the window opened, so a count of 1 also shows that opening it raised
  // no message.
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& m = fakes.prompter.messages[0].request;
  EXPECT_EQ(m.title, "Confirm");
  EXPECT_EQ(m.text, "Are you sure you wish to remove Bert from the list?");
  EXPECT_EQ(m.icon, PromptIcon::Question);
  EXPECT_EQ(m.buttons, PromptButtons::YesNo);
  EXPECT_EQ(m.defaultAnswer, PromptAnswer::No);
  EXPECT_EQ(Names(), (QStringList{"Ace", "Bert"}));
  EXPECT_EQ(PlayerListProbe(w).grid->rowCount(), 2);
}

// The highlight moves up one row, from 5 to 4 or from 12 to 11, unless the deleted row was the top
// one in view. Then it stays on that row number, 10 after 10, which now holds the next player. The
// top row stays the same in each case.
TEST_F(EditingTest, AfterADeleteTheHighlightStaysWhereTheUserWas) {
  struct Case {
    const char* fault;
    int players;
    int top;      // the row scrolled to the top before the delete
    int current;  // the row deleted
    int topAfter, currentAfter;
  } cases[] = {{"the first row", 8, 1, 1, 1, 1},
               {"row 5 with row 1 on top", 8, 1, 5, 1, 4},
               {"a scrolled list", 40, 10, 12, 10, 11},
               {"the top row of a scrolled list", 40, 10, 10, 10, 10},
               {"the last row", 8, 1, 8, 1, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    WindowRegistry::CloseAll();
    ProcessEvents();
    WritePlayers(Numbered(c.players));
    frmGetPlayers* w = Open();
    // The bar counts rows, so a value of 9 puts row 10 on top.
    PlayerListProbe(w).grid->verticalScrollBar()->setValue(c.top - 1);
    ASSERT_EQ(Top(w), c.top);
    // ClickRow is not used, as its scrolling could move the top row just set.
    QTableWidgetItem* item = PlayerListProbe(w).grid->item(c.current - 1, 0);
    QTest::mouseClick(PlayerListProbe(w).grid->viewport(), Qt::LeftButton, {}, PlayerListProbe(w).grid->visualItemRect(item).center());
    ASSERT_EQ(Current(w), c.current);
    // No answer is queued, so this relies on the fake prompter agreeing to the delete by itself.
    Click(PlayerListProbe(w).cmdDelete);
    ASSERT_EQ(PlayerListProbe(w).grid->rowCount(), c.players - 1);
    // The list compares whole names, so Player 10 does not pass for Player 1.
    EXPECT_FALSE(Names().contains(QString("Player %1").arg(c.current)));
    EXPECT_EQ(Top(w), c.topAfter);
    EXPECT_EQ(Current(w), c.currentAfter);
    EXPECT_TRUE(Highlighted(w, c.currentAfter));
    // The players below moved up a place and kept a ranking equal to their row.
    EXPECT_EQ(PlayerListProbe(w).grid->item(c.players - 2, 3)->text(), QString::number(c.players - 1));
  }
}

TEST_F(EditingTest, DeletingTheLastPlayerEmptiesTheList) {
  WritePlayers({Rec("Only")});
  frmGetPlayers* w = Open();
  Click(PlayerListProbe(w).cmdDelete);
  EXPECT_EQ(MessageTitles(), (QStringList{"Confirm", "Empty Player List"}));
  EXPECT_FALSE(PlayerListProbe(w).grid->isVisible());
  EXPECT_FALSE(PlayerListProbe(w).cmdDelete->isEnabled());
  // The rebuild's open leaves the empty file every first open leaves.
  EXPECT_EQ(QFileInfo("Varnholt.Data").size(), 0);
  EXPECT_FALSE(QFileInfo::exists(Support::ScratchFileName()));
}

TEST_F(EditingTest, EditsLeaveTheChosenPlayersAlone) {
  WritePlayers({Rec("Ace"), Rec("Bert"), Rec("Cleo")});
  frmGetPlayers* w = Open();
  DoubleClickName(w, "Bert");
  fakes.prompter.inputs = {QString("Dora"), QString("Bertram")};
  Click(PlayerListProbe(w).cmdAdd);
  // Adding moved the highlight to Dora in row 4, so Bert has to be clicked before the rename.
  ClickRow(w, 2);
  Click(PlayerListProbe(w).cmdModify);
  ClickRow(w, 3);
  Click(PlayerListProbe(w).cmdDelete);
  EXPECT_EQ(Names(), (QStringList{"Ace", "Bertram", "Dora"}));
  // The choice keeps the name it was made with: the file now says Bertram, yet the label still
  // reads Bert.
  EXPECT_EQ(PlayerListProbe(w).labelPlayerName[1]->text(), "Bert");
  EXPECT_EQ(PlayerListProbe(w).frame[1]->title(), " Double-click to UNselect ");
  EXPECT_TRUE(PlayerListProbe(w).labelPlayerName[2]->text().isEmpty());
}

TEST_F(EditingTest, AFileFailureIsReportedChangesNothingAndLeavesTheWindowUsable) {
  struct Case {
    const char* how;
    bool lockFolder;
  } cases[] = {{"a read-only folder", true}, {"a failure before the replace", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    WindowRegistry::CloseAll();
    ProcessEvents();
    Support::ResetPlayerFileState();
    QDir().mkdir("club");
    // A folder of its own can be made read-only while the directory around it stays writable. The
    // path lives in the session, so it is put back at the end of each pass.
    session().DataFile = "club/Varnholt.Data";
    WritePlayers(Numbered(3), session().DataFile);
    const QByteArray before = FileBytes(session().DataFile);
    frmGetPlayers* w = Open();
    ClickRow(w, 2);
    fakes.prompter.messages.clear();
    FailingDisk disk(FailingDisk::Step::Rename, 1, EIO);
    {
      // Lowered for the click alone: the object ends with this block and gives the powers back. It
      // stays empty in the other case, where the disk fails instead.
      std::optional<WithoutRootOverride> lowered;
      if (c.lockFolder) {
        QFile::setPermissions("club", QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        lowered.emplace();
        ASSERT_TRUE(lowered->Active());
      } else {
        disk.Install();
      }
      Click(PlayerListProbe(w).cmdDelete);
    }
    QFile::setPermissions("club", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The failing disk ends with this pass of the loop, so it must not stay in use, and the retry
    // below needs a working one.
    Support::SetDiskIo(nullptr);
    ASSERT_EQ(MessageTitles(), (QStringList{"Confirm", "Player List"}));
    // This refers into the recorded messages. The second delete adds to them and may move them, so
    // it is only good until then.
    const MessageRequest& m = fakes.prompter.messages[1].request;
    EXPECT_TRUE(m.text.startsWith("The player could not be removed.\n\n")) << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith("The Player List on disk has not been changed:\n" +
                                QFileInfo(session().DataFile).absoluteFilePath()))
        << m.text.toStdString();
    EXPECT_EQ(m.icon, PromptIcon::Exclamation);
    EXPECT_EQ(FileBytes(session().DataFile), before);
    // Names that start with a dot are not listed, so a lock file such as .Varnholt.Data.lock would
    // not count.
    EXPECT_EQ(QDir("club").entryList(QDir::Files), QStringList{"Varnholt.Data"});
    EXPECT_EQ(PlayerListProbe(w).grid->rowCount(), 3);
    EXPECT_TRUE(w->isEnabled() && PlayerListProbe(w).cmdDelete->isEnabled() && PlayerListProbe(w).cmdAdd->isEnabled());
    // The window goes on working once the disk does.
    Click(PlayerListProbe(w).cmdDelete);
    // No row was clicked again: the retry works on the row that was current when the first delete
    // failed.
    EXPECT_EQ(PlayerListProbe(w).grid->rowCount(), 2);
    session().DataFile = "Varnholt.Data";
  }
}
