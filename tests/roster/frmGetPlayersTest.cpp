/*
 * Drives the player list window from opening to leaving and checks what the player sees, what
 * session() and the settings receive, and what the fakes for prompts, sound, links, clock and
 * screen record. A typical test writes a player file, opens the window, acts on it through
 * PlayerListProbe and the fixture's helpers, and lets pending events run before it looks. The
 * window destroys itself when a set starts or the player quits, so the tests hold it in a QPointer
 * and read the results from session() once it is gone. Loops over cases close the windows and
 * reset what the last case left behind, as the session, the settings and the fakes outlive a
 * window.
 */
#include <QAccessible>
#include <QApplication>
#include <QFocusFrame>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QUrlQuery>
#include <QCloseEvent>
#include <QSpontaneKeyEvent>

#include "FocusChain.h"
#include "GetPlayersFixture.h"
#include "manual/frmManual.h"
#include "manual/ManualProbe.h"

using basVarnholt::session;

namespace {

// The order matters: it is the row order of the grid, so Ace is row 0 and Dora row 3. Dora has no
// results and shows "0/0" with a blank average and ranking, and the record named Computer stands
// for the computer opponent.
const std::vector<PlayerRecord> kLobby = {Rec("Ace", 12, 8, 812, 1), Rec("Bert", 10, 5, 640, 2),
                                          Rec("Computer", 25, 12, 455, 3), Rec("Dora")};

}  // namespace

TEST_F(GetPlayersTest, OpensWithItsDesignAndTheGridOfThePlayerFile) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), " Varnholt Player List");
  EXPECT_EQ(w->palette().color(QPalette::Window), QColor(192, 192, 255));
  EXPECT_EQ(PlayerListProbe(w).tabMain->currentIndex(), 0);
  EXPECT_EQ(PlayerListProbe(w).tabMain->tabText(0), "The Players");
  EXPECT_EQ(PlayerListProbe(w).tabMain->tabText(1), "The Options");
  // Opening the list also chooses the manual topic, so that Help leads to the right page.
  EXPECT_EQ(session().ManualTopic, 3);
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());

  const QString headings[] = {"Double-Click to Select Player", "Sets Played/Won", "Average Score", "Current Ranking"};
  // The 0 for the name column is a filler that is not compared: that column takes what the other
  // three leave, the view's width less 80 + 60 + 60.
  const int widths[] = {0, 80, 60, 60};
  ASSERT_EQ(PlayerListProbe(w).grid->columnCount(), 4);
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(PlayerListProbe(w).grid->horizontalHeaderItem(c)->text(), headings[c]);
    if (c > 0) {
      EXPECT_EQ(PlayerListProbe(w).grid->columnWidth(c), widths[c]) << c;
    }
  }
  EXPECT_EQ(PlayerListProbe(w).grid->horizontalHeader()->height(), 37);
  // The name column fills what the others leave; widened a pixel at a time, the last column
  // ends exactly at the edge.
  const int view = PlayerListProbe(w).grid->viewport()->width();
  EXPECT_EQ(PlayerListProbe(w).grid->columnViewportPosition(3) + PlayerListProbe(w).grid->columnWidth(3), view);
  EXPECT_GT(PlayerListProbe(w).grid->columnWidth(0), 160);

  ASSERT_EQ(PlayerListProbe(w).grid->rowCount(), 4);
  const QStringList dora = {"Dora", "0/0", "", ""};
  const QStringList ace = {"Ace", "12/8", "812", "1"};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(PlayerListProbe(w).grid->item(0, c)->text(), ace[c]);
    EXPECT_EQ(PlayerListProbe(w).grid->item(3, c)->text(), dora[c]);
  }
  // The mask drops the vertical bits, so that only left and centred are compared.
  EXPECT_EQ(PlayerListProbe(w).grid->item(0, 0)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(PlayerListProbe(w).grid->item(0, 1)->textAlignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_TRUE(PlayerListProbe(w).grid->isVisible());
  EXPECT_TRUE(PlayerListProbe(w).grid->hasFocus());

  EXPECT_EQ(PlayerListProbe(w).frame[1]->title(), " Player 1 ");
  EXPECT_EQ(PlayerListProbe(w).frame[2]->title(), " Player 2 ");
  EXPECT_EQ(PlayerListProbe(w).chkComputer->text(), "Play the\nComputer!");
  EXPECT_FALSE(PlayerListProbe(w).chkComputer->isChecked());
  const std::pair<ZorButton*, QString> tips[] = {{PlayerListProbe(w).cmdHelp, " Help <F1> "},
                                                 {PlayerListProbe(w).cmdAdd, " Add a New Player to the List "},
                                                 {PlayerListProbe(w).cmdModify, " Change the Highlighted Player's Name "},
                                                 {PlayerListProbe(w).cmdDelete, " Delete the Highlighted Player "},
                                                 {PlayerListProbe(w).cmdEmailFriend, " Email a friend about this game! "},
                                                 {PlayerListProbe(w).cmdQuit, " Quit the Game <Esc> "}};
  for (const auto& [button, tip] : tips) {
    EXPECT_EQ(button->toolTip(), tip);
    // These buttons show a picture and no caption, which leaves the tooltip as their only words.
    EXPECT_TRUE(button->Caption().isEmpty());
  }
  EXPECT_TRUE(PlayerListProbe(w).cmdQuit->IsCancel());
  EXPECT_TRUE(PlayerListProbe(w).cmdAdd->isEnabled() && PlayerListProbe(w).cmdModify->isEnabled() && PlayerListProbe(w).cmdDelete->isEnabled());
}

// No player file is written here, so the window opens on an empty list: the grid is hidden and the
// message comes up during Open, before any key is pressed.
TEST_F(GetPlayersTest, AnEmptyListSaysSoAndOnlyAddWorks) {
  frmGetPlayers* w = Open();
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  const MessageRequest& m = fakes.prompter.messages[0].request;
  EXPECT_EQ(m.title, "Empty Player List");
  EXPECT_EQ(m.text,
            "There are currently no players in the Player List.\n\nPlease add players to the list, and then select "
            "them\nby double-clicking on the players' names.");
  EXPECT_EQ(m.icon, PromptIcon::Information);
  EXPECT_EQ(m.buttons, PromptButtons::Ok);
  EXPECT_FALSE(PlayerListProbe(w).grid->isVisible());
  EXPECT_TRUE(PlayerListProbe(w).cmdAdd->isEnabled());
  EXPECT_FALSE(PlayerListProbe(w).cmdModify->isEnabled());
  EXPECT_FALSE(PlayerListProbe(w).cmdDelete->isEnabled());

  // Enter and Delete have nothing to act on.
  QTest::keyClick(w, Qt::Key_Return);
  QTest::keyClick(w, Qt::Key_Delete);
  ProcessEvents();
  // Still the one message from opening: neither key asked for a deletion or repeated the notice.
  EXPECT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_TRUE(PlayerListProbe(w).labelPlayerName[1]->text().isEmpty());
  // The data file must exist by now although this test wrote no players.
  EXPECT_TRUE(QFileInfo::exists("Varnholt.Data"));
}

TEST_F(GetPlayersTest, TheSlotsFillAsTheTableSaysAndTheSecondChoiceStartsTheSet) {
  // Each case lists the steps and the state expected after them. In the last one Ace takes slot 1,
  // the double-click frees it, Bert takes slot 1 and Ace, now free again, takes slot 2, which
  // starts the set. For a case that starts, slot1 and slot2 are compared with the session's names,
  // and ticked is not looked at.
  struct Case {
    const char* fault;
    QStringList steps;  // "Name" double-clicks a row; "tick", "untick", "slot1", "slot2"
    QString slot1, slot2;
    bool ticked;
    bool started;
  };
  const Case cases[] = {
      {"a first name takes slot 1", {"Ace"}, "Ace", "", false, false},
      {"the computer row takes slot 2", {"Computer"}, "", "Computer", true, false},
      {"ticking takes slot 2", {"tick"}, "", "Computer", true, false},
      {"a second name starts", {"Ace", "Bert"}, "Ace", "Bert", false, true},
      {"the same name twice leaves slot 2 free", {"Ace", "Ace"}, "Ace", "", false, false},
      {"slot 1 is released by its double-click", {"Ace", "slot1"}, "", "", false, false},
      {"slot 2 is not released by a double-click", {"Computer", "slot2"}, "", "Computer", true, false},
      {"ticking after a name starts", {"Ace", "tick"}, "Ace", "Computer", true, true},
      {"the computer row after a name starts", {"Ace", "Computer"}, "Ace", "Computer", true, true},
      {"a name after the computer starts", {"tick", "Dora"}, "Dora", "Computer", true, true},
      {"unticking frees slot 2", {"tick", "untick"}, "", "", false, false},
      {"the computer row twice is still one choice", {"Computer", "Computer"}, "", "Computer", true, false},
      {"a released slot takes a new name", {"Ace", "slot1", "Bert", "Ace"}, "Bert", "Ace", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    WindowRegistry::CloseAll();
    ProcessEvents();
    // A case that started a set left its names in the session, and the last check of an unstarted
    // case expects the first one to be empty.
    basVarnholt::session().PlayerNames[1].clear();
    basVarnholt::session().PlayerNames[2].clear();
    WritePlayers(kLobby);
    frmGetPlayers* w = Open();
    ASSERT_NE(w, nullptr);
    QPointer<frmGetPlayers> alive(w);
    QLabel* slot1 = PlayerListProbe(w).labelPlayerName[1];
    for (const QString& step : c.steps) {
      // Both words do the same click, since the check box toggles; the two names only make the
      // table readable.
      if (step == "tick" || step == "untick") {
        Click(PlayerListProbe(w).chkComputer);
      } else if (step == "slot1" || step == "slot2") {
        QTest::mouseDClick(PlayerListProbe(w).labelPlayerName[step == "slot1" ? 1 : 2], Qt::LeftButton);
        ProcessEvents();
      } else {
        DoubleClickName(w, step);
      }
    }
    // A set against the computer does not close the list until the skill window has been answered,
    // so without this the started cases with Computer would find the list still open.
    AnswerSkillWindowIfAny();
    ProcessEvents();
    if (c.started) {
      // The window and its labels are gone at this point, so the names can only be read from the
      // session, and the loop must go on before the checks below touch w or slot1.
      EXPECT_FALSE(alive) << "the list should have closed for the game";
      EXPECT_EQ(session().PlayerNames[1], c.slot1);
      EXPECT_EQ(session().PlayerNames[2], c.slot2);
      continue;
    }
    ASSERT_TRUE(alive);
    EXPECT_EQ(slot1->text(), c.slot1);
    EXPECT_EQ(PlayerListProbe(w).labelPlayerName[2]->text(), c.slot2);
    EXPECT_EQ(PlayerListProbe(w).chkComputer->isChecked(), c.ticked);
    // The title of the first frame doubles as a hint: while slot 1 is filled it tells the player
    // how to release it.
    EXPECT_EQ(PlayerListProbe(w).frame[1]->title(), c.slot1.isEmpty() ? " Player 1 " : " Double-click to UNselect ");
    // The names reach the session only when a set starts; until then they live in the labels
    // alone.
    EXPECT_TRUE(session().PlayerNames[1].isEmpty());
  }
}

// Follows one set from the keyboard: Enter takes Ace from row 0 into slot 1, Down moves to row 1,
// and the keypad's Enter takes Bert and starts. The field size chosen in between must wait in the
// session until that start.
TEST_F(GetPlayersTest, EnterChoosesTheCurrentRowAndStartingStoresTheFieldSize) {
  WritePlayers(kLobby);
  Settings::Write("ScreenSize", "1");
  frmGetPlayers* w = Open();
  QPointer<frmGetPlayers> alive(w);
  // After a rebuild the first player is the current row.
  QTest::keyClick(PlayerListProbe(w).grid, Qt::Key_Return);
  EXPECT_EQ(PlayerListProbe(w).labelPlayerName[1]->text(), "Ace");
  // Calls click() on the button itself because the options page is not the one showing, so there
  // is nothing on screen for the mouse to hit.
  PlayerListProbe(w).optScreenSize[3]->click();
  // Still the old "1": a player who picks a size and then quits leaves the stored one as it was.
  // The "3" appears only after the start, below.
  EXPECT_EQ(Settings::Read("ScreenSize"), "1");
  QTest::keyClick(PlayerListProbe(w).grid, Qt::Key_Down);
  QTest::keyClick(PlayerListProbe(w).grid, Qt::Key_Enter);
  ProcessEvents();
  EXPECT_FALSE(alive);
  EXPECT_EQ(session().PlayerNames[2], "Bert");
  EXPECT_EQ(Settings::Read("ScreenSize"), "3");
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
}

TEST_F(GetPlayersTest, QuitAsksFirstAndTheCloseBoxAsksLikeQuit) {
  // Runs the ways out of the window against both answers. Whether the farewell sound is played
  // depends on the clock as well as on the answer: with Yes it plays at 5 and 9 seconds but not at
  // 30, and with No nothing plays.
  struct Case {
    const char* how;
    PromptAnswer answer;
    int seconds;
    bool closed;
    QStringList sounds;
  } cases[] = {{"button", PromptAnswer::No, 5, false, {}},
               {"button", PromptAnswer::Yes, 5, true, {"thatsall"}},
               {"escape", PromptAnswer::Yes, 30, true, {}},
               {"close box", PromptAnswer::No, 5, false, {}},
               {"close box", PromptAnswer::Yes, 9, true, {"thatsall"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + (c.closed ? " yes" : " no"));
    WindowRegistry::CloseAll();
    ProcessEvents();
    fakes.prompter.messages.clear();
    fakes.sound.played.clear();
    WritePlayers(kLobby);
    frmGetPlayers* w = Open();
    QPointer<frmGetPlayers> alive(w);
    // The clock and the answer must be in place before the action, because the question is asked
    // and answered while the click, key or close event is being handled.
    fakes.clock.SetSeconds(c.seconds);
    fakes.prompter.answers = {c.answer};
    if (QString(c.how) == "button") {
      Click(PlayerListProbe(w).cmdQuit);
    } else if (QString(c.how) == "escape") {
      QTest::keyClick(w, Qt::Key_Escape);
    } else {
      // What the window system delivers for the close box.
      QCloseEvent closeBox;
      // Qt marks events from the window system as spontaneous, and a plain close() would not carry
      // that mark. The event goes straight to notify() because sendEvent() clears the mark again.
      QSpontaneKeyEvent::setSpontaneous(&closeBox);
      qApp->notify(w, &closeBox);
    }
    ProcessEvents();
    // Exactly one question, even though an accepted quit closes the window in turn and the close
    // box asks as well: the second step must not ask again.
    ASSERT_EQ(fakes.prompter.messages.size(), 1);
    const MessageRequest& m = fakes.prompter.messages[0].request;
    EXPECT_EQ(m.title, "Confirm");
    EXPECT_EQ(m.text, "Are you sure you wish to quit?");
    EXPECT_EQ(m.icon, PromptIcon::Question);
    EXPECT_EQ(m.buttons, PromptButtons::YesNo);
    EXPECT_EQ(m.defaultAnswer, PromptAnswer::Yes);
    EXPECT_EQ(alive.isNull(), c.closed);
    EXPECT_EQ(fakes.sound.played, c.sounds);
  }
}

// The fake link opener records the address instead of starting a mail program. The subject is
// compared fully decoded, so the test does not depend on how its spaces and quotes are escaped in
// the link.
TEST_F(GetPlayersTest, TheMailToAFriendGoesToTheMailProgram) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  Click(PlayerListProbe(w).cmdEmailFriend);
  ASSERT_EQ(fakes.links.opened.size(), 1);
  const QUrl url = fakes.links.opened[0];
  EXPECT_EQ(url.scheme(), "mailto");
  EXPECT_EQ(QUrlQuery(url).queryItemValue("subject", QUrl::FullyDecoded),
            "'Varnholt' computer game from The Varnholt Crew");
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());

  // From here the fake reports that the link could not be opened, which must bring up a message;
  // the successful try above must stay silent.
  fakes.links.succeed = false;
  Click(PlayerListProbe(w).cmdEmailFriend);
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.text, "Could not establish an internet connection!");
}

// A button without a layout group keeps a new button's all-black colours and no icon.
TEST_F(GetPlayersTest, EveryButtonWearsItsStoredLook) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  const QList<ZorButton*> buttons = w->findChildren<ZorButton*>();
  ASSERT_EQ(buttons.size(), 9);  // with Replays, Host and Join
  for (const ZorButton* b : buttons) {
    SCOPED_TRACE(qPrintable(b->objectName()));
    EXPECT_EQ(b->ButtonType(), zor::kTransparent);
    EXPECT_EQ(b->ColorScheme(), zor::kCustom);
    EXPECT_EQ(b->BackColor(), 0xC0C0C0u);
    // A button left with its all-black colours would have the same colour in both states and would
    // fail here, as it would on the line above.
    EXPECT_NE(b->BackOver(), b->BackColor());
    EXPECT_EQ(b->MousePointer(), 99);
    EXPECT_FALSE(b->MouseIcon().IsNull());
    EXPECT_FALSE(b->PictureNormal().IsNull());
    // The Help button serves as the measure: the pictures must all come out as wide as its own.
    EXPECT_EQ(b->PictureWidth(), PlayerListProbe(w).cmdHelp->PictureWidth());
  }
}

TEST_F(GetPlayersTest, F1AndHelpOpenTheManualModallyOnThePlayerListTopic) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  for (bool byKey : {true, false}) {
    SCOPED_TRACE(byKey ? "F1" : "Help button");
    // Set to another topic on purpose, so that the 3 below can only come from asking for help and
    // not from opening the list.
    session().ManualTopic = 1;
    if (byKey) {
      QTest::keyClick(PlayerListProbe(w).grid, Qt::Key_F1);
      ProcessEvents();
    } else {
      Click(PlayerListProbe(w).cmdHelp);
    }
    EXPECT_EQ(session().ManualTopic, 3);
    auto* manual = WindowRegistry::Find<frmManual>("frmManual");
    ASSERT_NE(manual, nullptr);
    EXPECT_TRUE(manual->isVisible());
    EXPECT_TRUE(manual->isModal());
    EXPECT_TRUE(manual->isWindow());
    EXPECT_EQ(ManualProbe(manual).labelHelpTopic->text(), "Getting the Players' Names");
    EXPECT_EQ(QApplication::activeModalWidget(), manual);
    // The sum of the horizontal and vertical offsets may be 2, which allows for one pixel of
    // rounding in each direction when the sizes are halved.
    EXPECT_LE((manual->frameGeometry().center() - w->frameGeometry().center()).manhattanLength(), 2)
        << "opens over the middle of the list";
    // The key goes to the manual's text area, where the focus of a reading player would be, and
    // must still close the window. The list has to survive this, as the next round uses the same
    // one.
    QTest::keyClick(ManualProbe(manual).txtManual, Qt::Key_Escape);
    ProcessEvents();
    EXPECT_EQ(WindowRegistry::Find("frmManual"), nullptr);
    EXPECT_TRUE(IsOpen());
  }
  EXPECT_TRUE(fakes.prompter.messages.isEmpty());
}

// The setting and the translucency must be there before Open, since the fade-in begins with it.
// The list can be used once the fade has ended, and after the second name it stays alive until it
// has faded out; only then is it destroyed.
TEST_F(GetPlayersTest, WithFadingTheListFadesInAndLeavesOnlyOnceFadedOut) {
  fakes.screen.translucency = true;
  Settings::Write("FadeStatus", "True");
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  QPointer<frmGetPlayers> alive(w);
  EXPECT_TRUE(session().FadeEnabled);
  EXPECT_TRUE(w->fader()->IsFading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w->fader()->IsFading(); }, 5000));
  EXPECT_EQ(modFadeInOut::WindowAlpha(w), 255);
  EXPECT_TRUE(w->isEnabled());

  DoubleClickName(w, "Ace");
  DoubleClickName(w, "Bert");
  // The set has been chosen, but the window must not go before its fade-out has run; without
  // fading it would be gone by this line.
  ASSERT_TRUE(alive);
  EXPECT_TRUE(w->fader()->IsFading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000));
  EXPECT_EQ(session().PlayerNames[1], "Ace");
}

// The screen can fade but no fade choice is stored, which counts as switched off, so the list
// comes up opaque at once. The second half switches fading on in the open window and expects the
// choice to work without reopening.
TEST_F(GetPlayersTest, FadingOnButSwitchedOffLeavesTheListOpaqueAndQuitsAtOnce) {
  fakes.screen.translucency = true;
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  QPointer<frmGetPlayers> alive(w);
  EXPECT_FALSE(session().FadeEnabled);
  EXPECT_FALSE(w->fader()->IsFading());
  EXPECT_EQ(modFadeInOut::WindowAlpha(w), 255);
  // Switching fading on while the list is open makes its own leaving fade.
  PlayerListProbe(w).tabMain->setCurrentIndex(1);
  Click(PlayerListProbe(w).optFormFade[1]);
  EXPECT_TRUE(session().FadeEnabled);
  Click(PlayerListProbe(w).cmdQuit);
  // The quit has been accepted, yet the list is still there, because it now leaves by fading out.
  ASSERT_TRUE(alive);
  EXPECT_TRUE(w->fader()->IsFading());
  ASSERT_TRUE(QTest::qWaitFor([&] { return alive.isNull(); }, 5000));
}

TEST_F(GetPlayersTest, ADamagedFileIsListedByItsWholeRecordsAndReportedOnce) {
  // A record takes 29 bytes, so this keeps 3 * 29 + 5 = 92 bytes: three whole records and the
  // first five bytes of Dora's. The grid below must therefore show three rows and drop the torn
  // one.
  WriteBytes("Varnholt.Data", BytesOf(kLobby).left(3 * 29 + 5));
  frmGetPlayers* w = Open();
  ASSERT_EQ(fakes.prompter.messages.size(), 1);
  EXPECT_EQ(fakes.prompter.messages[0].request.title, "Damaged Player List");
  EXPECT_TRUE(fakes.prompter.messages[0].request.text.contains("Varnholt.Data.damaged"));
  EXPECT_EQ(PlayerListProbe(w).grid->rowCount(), 3);
  // Reading the list again must not repeat the report, or the player would be told of the same
  // damage after each refresh.
  w->RefreshPlayerList();
  EXPECT_EQ(fakes.prompter.messages.size(), 1);
}

// At 999 players the list is full and Add is greyed, while Delete stays available as the way to
// make room.
TEST_F(GetPlayersTest, A999PlayerListCannotGrow) {
  std::vector<PlayerRecord> many;
  for (int i = 1; i <= 999; ++i) many.push_back(Rec(QString("Player %1").arg(i)));
  WritePlayers(many);
  frmGetPlayers* w = Open();
  EXPECT_EQ(PlayerListProbe(w).grid->rowCount(), 999);
  EXPECT_FALSE(PlayerListProbe(w).cmdAdd->isEnabled());
  EXPECT_TRUE(PlayerListProbe(w).cmdDelete->isEnabled());
  EXPECT_TRUE(PlayerListProbe(w).grid->verticalScrollBar()->isVisible());
  // The scroll bar takes its width from the view, so the name column has to shrink for the last
  // column to end at the edge again. A width worked out before the bar appeared would leave the
  // columns too wide.
  EXPECT_EQ(PlayerListProbe(w).grid->columnViewportPosition(3) + PlayerListProbe(w).grid->columnWidth(3), PlayerListProbe(w).grid->viewport()->width());
}

// The start against the computer has two stages. The second choice stores the names and the field
// size and opens the skill window over the list; the list closes only when that window has gone.
TEST_F(GetPlayersTest, AgainstTheComputerTheSkillWindowComesFirstAndTheListWaitsForIt) {
  // Until the skill window exists, a plain stand-in takes its place.
  if (!WindowRegistry::IsRegistered("frmGetSkillLevel")) WindowRegistry::Register("frmGetSkillLevel", [] {
      return new QWidget;
    });
  Settings::Write("ScreenSize", "1");
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  QPointer<frmGetPlayers> alive(w);
  PlayerListProbe(w).optScreenSize[2]->click();
  DoubleClickName(w, "Ace");
  Click(PlayerListProbe(w).chkComputer);
  QWidget* skill = WindowRegistry::Find("frmGetSkillLevel");
  ASSERT_NE(skill, nullptr);
  EXPECT_TRUE(skill->isVisible());
  // Modal to the list and owned by it: the list cannot be used while the skill is being chosen.
  EXPECT_EQ(skill->windowModality(), Qt::WindowModal);
  EXPECT_EQ(skill->parentWidget(), w);
  EXPECT_EQ(session().PlayerNames[1], "Ace");
  EXPECT_EQ(session().PlayerNames[2], "Computer");
  // Stored already, while the skill window is still open: the start counts from the second choice
  // and not from the answer about the skill.
  EXPECT_EQ(Settings::Read("ScreenSize"), "2");
  ProcessEvents();
  ASSERT_TRUE(alive) << "the list waits while the skill is chosen";
  // Destroying the skill window stands for the player's answer and is what lets the list go.
  delete skill;
  ProcessEvents();
  EXPECT_FALSE(alive);
}

// The window has no default button: Enter chooses the current player wherever the focus is,
// and does nothing while the list is empty; Space presses the focused button.
TEST_F(GetPlayersTest, EnterChoosesTheCurrentPlayerAndSpacePressesTheFocusedButton) {
  // Each case puts the focus on one control, presses one key there and counts what follows: input
  // dialogs, the name in slot 1, messages and the manual. With an empty list the notice from
  // opening is part of the expected messages, so those cases list it even where the key does
  // nothing.
  struct Case {
    const char* fault;
    std::vector<PlayerRecord> players;
    const char* focus;  // object name of the focused control
    Qt::Key key;
    int inputsAsked;
    QString slot1;
    QStringList messages;
    bool manualOpens;
  };
  const std::vector<PlayerRecord> two = {Rec("Ace", 12, 8, 812, 1), Rec("Bert", 10, 5, 640, 2)};
  const QStringList empty = {"Empty Player List"};
  const Case cases[] = {
      {"Enter on Help with an empty list opens no manual", {}, "cmdHelp", Qt::Key_Return, 0, "", empty, false},
      {"Enter on Add with an empty list opens no Add dialog", {}, "cmdAdd", Qt::Key_Return, 0, "", empty, false},
      {"Enter on the check box with an empty list does nothing", {}, "chkComputer", Qt::Key_Enter, 0, "", empty, false},
      {"Enter on Add chooses the current player", two, "cmdAdd", Qt::Key_Return, 0, "Ace", {}, false},
      {"Enter on Help chooses the current player", two, "cmdHelp", Qt::Key_Enter, 0, "Ace", {}, false},
      {"Enter on Change chooses the current player", two, "cmdModify", Qt::Key_Return, 0, "Ace", {}, false},
      {"Enter on Quit chooses the current player and asks nothing", two, "cmdQuit", Qt::Key_Return, 0, "Ace", {}, false},
      {"Enter on the grid chooses the current player", two, "grid", Qt::Key_Return, 0, "Ace", {}, false},
      {"Enter on the check box chooses the current player", two, "chkComputer", Qt::Key_Return, 0, "Ace", {}, false},
      {"Space on Add with an empty list opens the Add dialog", {}, "cmdAdd", Qt::Key_Space, 1, "", empty, false},
      {"Space on Change asks for the current player's new name", two, "cmdModify", Qt::Key_Space, 1, "", {}, false},
      {"Space on Quit asks to quit and chooses nobody", two, "cmdQuit", Qt::Key_Space, 0, "", {"Confirm"}, false},
      {"Space on Help opens the manual", two, "cmdHelp", Qt::Key_Space, 0, "", {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    WindowRegistry::CloseAll();
    ProcessEvents();
    WritePlayers(c.players);
    // With an empty list the Ok answers the notice that comes up during Open, and the No is left
    // for whatever the key may ask.
    fakes.prompter.answers = {PromptAnswer::Ok, PromptAnswer::No};
    frmGetPlayers* w = Open();
    ASSERT_NE(w, nullptr);
    // A list with players opens without a message, so the Ok above would still be waiting and
    // would answer the quit question. Replacing it makes sure that question gets No and the window
    // stays open for the checks.
    if (!c.players.empty()) fakes.prompter.answers = {PromptAnswer::No};
    auto* target = w->findChild<QWidget*>(c.focus);
    ASSERT_NE(target, nullptr);
    target->setFocus();
    ProcessEvents();
    // Without the focus on the control under test, the key press would prove nothing about it.
    ASSERT_TRUE(target->hasFocus());
    QTest::keyClick(target, c.key);
    ProcessEvents();
    EXPECT_EQ(fakes.prompter.inputRequests.size(), c.inputsAsked);
    EXPECT_EQ(PlayerListProbe(w).labelPlayerName[1]->text(), c.slot1);
    EXPECT_EQ(MessageTitles(), c.messages);
    EXPECT_EQ(WindowRegistry::Find("frmManual") != nullptr, c.manualOpens);
    // Cleared at the end of a case and not after Open, because the notice from opening belongs to
    // what the case checks.
    fakes.prompter.inputRequests.clear();
    fakes.prompter.messages.clear();
  }
}


// A screen reader reads the grid as the player sees it: the record numbers are not in it.
TEST_F(GetPlayersTest, TheGridTellsAssistiveTechnologyOnlyWhatItShows) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(PlayerListProbe(w).grid);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(a->tableInterface(), nullptr);
  EXPECT_EQ(a->tableInterface()->columnCount(), 4);
  EXPECT_EQ(a->tableInterface()->rowCount(), 4);
  QStringList texts;
  // Collects the names of the grid's accessible children, which is what a screen reader would go
  // through.
  for (int i = 0; i < a->childCount(); ++i) texts << a->child(i)->text(QAccessible::Name);
  EXPECT_FALSE(texts.contains("Rec#Holder"));
  // Guards the check above, which would also pass if no texts had been collected.
  EXPECT_TRUE(texts.contains("Dora"));
}

// Once the grid held the focus, Tab only moved between its cells: Add, the options tab and
// "Play the Computer!" were out of a keyboard player's reach.
TEST_F(GetPlayersTest, TabLeavesTheGridAndReachesEveryControl) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(PlayerListProbe(w).grid->hasFocus());
  // Remembered because Tab used inside a grid normally moves the current cell; the walk through
  // the controls must leave the chosen player alone.
  const int row = PlayerListProbe(w).grid->currentRow();
  focuschain::ExpectEveryControlReached(w, "Player List");
  EXPECT_EQ(PlayerListProbe(w).grid->currentRow(), row) << "Tab moved the row";
}

// Ctrl+Tab and Ctrl+Page Up/Down switch the pages from any control of the tab control.
TEST_F(GetPlayersTest, ControlTabSwitchesPagesFromInsideThem) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  ASSERT_NE(w, nullptr);
  // The focus widget is only known for an active window, so the test waits for activation before
  // it sends keys that depend on it.
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
  } keys[] = {{Qt::Key_Tab, Qt::ControlModifier},
              {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier},
              {Qt::Key_PageDown, Qt::ControlModifier},
              {Qt::Key_PageUp, Qt::ControlModifier}};
  // With two pages, forwards and backwards lead to the same place: from page 0 the backward keys
  // must wrap round to page 1, just as the forward ones reach it directly. The second press, sent
  // from inside page 1, must lead back to page 0.
  for (const auto& k : keys) {
    SCOPED_TRACE(QKeySequence(k.key | k.modifiers).toString().toStdString());
    PlayerListProbe(w).tabMain->setCurrentIndex(0);
    PlayerListProbe(w).grid->setFocus();
    QTest::keyClick(PlayerListProbe(w).grid, k.key, k.modifiers);
    EXPECT_EQ(PlayerListProbe(w).tabMain->currentIndex(), 1);
    QWidget* inside = QApplication::focusWidget();
    ASSERT_NE(inside, nullptr);
    // After the switch the focus may still be outside the new page, for instance on the tabs. It
    // is then moved in, since the second press has to start from a control on the page.
    if (!PlayerListProbe(w).tabMain->widget(1)->isAncestorOf(inside)) {
      focuschain::FocusFirstIn(PlayerListProbe(w).tabMain->widget(1));
      inside = QApplication::focusWidget();
    }
    QTest::keyClick(inside, k.key, k.modifiers);
    EXPECT_EQ(PlayerListProbe(w).tabMain->currentIndex(), 0);
  }
}

// The name is what a screen reader announces when the grid gets the focus; the grid has no caption
// of its own that could serve.
TEST_F(GetPlayersTest, TheGridHasAName) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  ASSERT_NE(w, nullptr);
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(PlayerListProbe(w).grid);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->text(QAccessible::Name), "Players");
}

// The left edge's picture buttons draw no focus mark of their own: the window frames them.
TEST_F(GetPlayersTest, AFocusedPictureButtonIsFramed) {
  WritePlayers(kLobby);
  frmGetPlayers* w = Open();
  ASSERT_NE(w, nullptr);
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  for (ZorButton* b : {PlayerListProbe(w).cmdHelp, PlayerListProbe(w).cmdAdd, PlayerListProbe(w).cmdModify, PlayerListProbe(w).cmdDelete, PlayerListProbe(w).cmdEmailFriend, PlayerListProbe(w).cmdQuit}) {
    SCOPED_TRACE(b->objectName().toStdString());
    // The frame is needed because the button itself draws no focus mark; with one of its own, the
    // player would see two.
    ASSERT_FALSE(b->ShowFocusRect());
    b->setFocus(Qt::TabFocusReason);
    ProcessEvents();
    // Looked up again for each button, so the test holds whether the window moves one frame along
    // or makes a new one.
    auto* frame = w->findChild<QFocusFrame*>();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->widget(), b);
  }
  PlayerListProbe(w).grid->setFocus();
  ProcessEvents();
  auto* frame = w->findChild<QFocusFrame*>();
  // Both outcomes are accepted, a frame that has been removed and one that is merely hidden, as
  // the player sees no difference.
  EXPECT_TRUE(!frame || !frame->isVisible()) << "the grid shows its own focus";
}
