/*
 * Checks the options page of the player list window by comparing the checked radio button, the
 * value in session() and the text in the settings store. OpenOptions opens the window and switches
 * to page 1, and that first activation is when the stored choices are read, so a test writes its
 * settings and sets up the fake screen before calling it. The table-driven tests close the windows
 * between cases, because a page that is already active would not read the next case's values.
 */
#include "GetPlayersFixture.h"

using basVarnholt::session;

class OptionsTest : public GetPlayersTest {
 protected:
  // Writes one player first, because an empty list puts up a message on opening, which has no
  // place in these tests.
  frmGetPlayers* OpenOptions() {
    WritePlayers({Rec("Ace")});
    frmGetPlayers* w = Open();
    PlayerListProbe(w).tabMain->setCurrentIndex(1);
    ProcessEvents();
    return w;
  }
  // Slot 0 of an option array is not looked at: the buttons sit at 1 to count, and count itself is
  // included. A result of 0 means that no button is checked, which fails against every choice
  // expected here.
  static int Checked(const QRadioButton* const* options, int count) {
    for (int i = 1; i <= count; ++i)
      if (options[i]->isChecked()) return i;
    return 0;
  }
};

TEST_F(OptionsTest, StoredChoicesAreReadOnFirstActivation) {
  // The store holds the position of the button, not the number of rounds: "3" checks the third
  // button and gives 20 rounds. Without a usable value, as with "7" or "x", the second button is
  // chosen.
  struct Case {
    const char* fault;
    QString screen, rounds;
    int screenChosen, roundsChosen, numRounds;
    QString roundsStored;
  } cases[] = {{"nothing stored", "", "", 2, 2, 10, "2"},
               {"20 rounds", "1", "3", 1, 3, 20, "3"},
               {"5 rounds", "3", "1", 3, 1, 5, "1"},
               {"hand-edited nonsense", "7", "x", 2, 2, 10, "2"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fault);
    WindowRegistry::CloseAll();
    ProcessEvents();
    // The previous case left its own values in the store, and "nothing stored" is only true once
    // they are gone.
    ClearStoredSettings();
    if (!c.screen.isEmpty()) Settings::Write("ScreenSize", c.screen);
    if (!c.rounds.isEmpty()) Settings::Write("NumRounds", c.rounds);
    frmGetPlayers* w = OpenOptions();
    EXPECT_EQ(Checked(PlayerListProbe(w).optScreenSize.data(), 3), c.screenChosen);
    EXPECT_EQ(session().ScreenSize, c.screenChosen);
    EXPECT_EQ(Checked(PlayerListProbe(w).optRounds.data(), 3), c.roundsChosen);
    EXPECT_EQ(session().NumRounds, c.numRounds);
    // Reading the page also writes the rounds back, so "x" has become "2" by now.
    EXPECT_EQ(Settings::Read("NumRounds"), c.roundsStored);
    EXPECT_EQ(Checked(PlayerListProbe(w).optFormFade.data(), 2), 2);
    EXPECT_EQ(PlayerListProbe(w).frame[3]->title(), " Playing field size ");
    EXPECT_EQ(PlayerListProbe(w).frame[5]->title(), "Rounds per Set");
    EXPECT_EQ(PlayerListProbe(w).frame[4]->title(), " Form Fade effects ");
    const QString captions[] = {"Small", "Normal", "Large", "5", "10", "20", "Enabled", "Disabled"};
    const QRadioButton* all[] = {PlayerListProbe(w).optScreenSize[1], PlayerListProbe(w).optScreenSize[2], PlayerListProbe(w).optScreenSize[3], PlayerListProbe(w).optRounds[1],
                                 PlayerListProbe(w).optRounds[2],     PlayerListProbe(w).optRounds[3],     PlayerListProbe(w).optFormFade[1],   PlayerListProbe(w).optFormFade[2]};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(all[i]->text(), captions[i]);
  }
}

TEST_F(OptionsTest, ClicksSetTheSessionAndTheStoreAsEachChoiceSays) {
  fakes.screen.translucency = true;
  frmGetPlayers* w = OpenOptions();
  Click(PlayerListProbe(w).optRounds[3]);
  EXPECT_EQ(session().NumRounds, 20);
  EXPECT_EQ(Settings::Read("NumRounds"), "3");
  Click(PlayerListProbe(w).optRounds[1]);
  EXPECT_EQ(session().NumRounds, 5);
  EXPECT_EQ(Settings::Read("NumRounds"), "1");

  // The field size is stored only when a set starts.
  Click(PlayerListProbe(w).optScreenSize[1]);
  EXPECT_EQ(session().ScreenSize, 1);
  EXPECT_EQ(Settings::Read("ScreenSize"), "");

  // The fade choice is stored as a word, unlike the rounds, which are stored as a position.
  Click(PlayerListProbe(w).optFormFade[1]);
  EXPECT_EQ(Settings::Read("FadeStatus"), "True");
  EXPECT_TRUE(session().FadeEnabled);
  Click(PlayerListProbe(w).optFormFade[2]);
  EXPECT_EQ(Settings::Read("FadeStatus"), "False");
  EXPECT_FALSE(session().FadeEnabled);
  EXPECT_EQ(modFadeInOut::WindowAlpha(w), 255);
}

TEST_F(OptionsTest, NarrowScreensDoNotOfferTheLargeField) {
  // The Large field needs a width of at least 800. At 799 a stored "3" falls back to 2, and the
  // store is corrected to "2" as well; a stored "1" stays valid at 640.
  struct Case {
    int width;
    QString stored;
    bool largeOffered;
    int chosen;
    QString storedAfter;
  } cases[] = {{640, "3", false, 2, "2"}, {640, "1", false, 1, "1"}, {799, "3", false, 2, "2"},
               {800, "3", true, 3, "3"},  {1280, "3", true, 3, "3"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    WindowRegistry::CloseAll();
    ProcessEvents();
    Settings::Write("ScreenSize", c.stored);
    fakes.screen.width = c.width;
    frmGetPlayers* w = OpenOptions();
    EXPECT_EQ(PlayerListProbe(w).optScreenSize[3]->isVisible(), c.largeOffered);
    EXPECT_EQ(Checked(PlayerListProbe(w).optScreenSize.data(), 3), c.chosen);
    EXPECT_EQ(session().ScreenSize, c.chosen);
    EXPECT_EQ(Settings::Read("ScreenSize"), c.storedAfter);
  }
}

TEST_F(OptionsTest, WithoutTransparencyTheFadeChoicesAreGreyedAndNothingFades) {
  fakes.screen.translucency = false;
  Settings::Write("FadeStatus", "True");
  frmGetPlayers* w = OpenOptions();
  // The stored "True" is replaced as the page comes up, so a choice the screen cannot show does
  // not survive.
  EXPECT_EQ(Settings::Read("FadeStatus"), "2");
  EXPECT_FALSE(session().FadeEnabled);
  EXPECT_FALSE(PlayerListProbe(w).optFormFade[1]->isEnabled());
  EXPECT_FALSE(PlayerListProbe(w).optFormFade[2]->isEnabled());
  EXPECT_EQ(PlayerListProbe(w).frame[4]->toolTip(), " This effect is not available on your operating system ");
  EXPECT_TRUE(PlayerListProbe(w).optFormFade[2]->isChecked());
  EXPECT_FALSE(w->fader()->IsFading());

  // Leaving is at once: no fade.
  QPointer<frmGetPlayers> alive(w);
  Click(PlayerListProbe(w).cmdQuit);
  EXPECT_FALSE(alive);
  EXPECT_EQ(Settings::Read("FadeStatus"), "2");
}
