/*
 * Drives the real game window through its widgets and checks layout, options, prompts and keyboard
 * use. Most tests prepare the session, the stored settings or the scripted random values first,
 * then call Open, because the window is checked against what was in place at that point.
 * WaitForHuman then holds the test until a player can act; after that, clicks, keys or slider
 * values go to the controls reached through ui. Results are read back from the widgets, the shared
 * session, the stored settings and the fakes, which record sounds and prompts. Tests that open
 * several windows in a loop end each pass with the old one closed or quit.
 */
#include <QApplication>
#include <QGuiApplication>
#include <QScreen>

#include "game/PlayGameProbe.h"
#include "GameWindowFixture.h"
#include "FocusChain.h"
#include "game/FieldPiece.h"

namespace {

// Takes lengths in units of which 15 make a pixel at 96 dpi. It rounds the left and right edges
// (and the top and bottom) separately and subtracts, so rectangles sharing an edge in design units
// also share it in pixels. At 96 dpi, Px(105, 1470, 3290, 1900) has its left edge at 7 and its
// right at 3395 / 15 = 226.33, rounded to 226, which gives a width of 219; top 98 and bottom 225
// give a height of 127.
QRect Px(int l, int t, int w, int h) {
  const double k = QGuiApplication::primaryScreen()->logicalDotsPerInchX() / 96.0 / 15.0;
  const int left = static_cast<int>(std::lround(l * k)), top = static_cast<int>(std::lround(t * k));
  return {left, top, static_cast<int>(std::lround((l + w) * k)) - left, static_cast<int>(std::lround((t + h) * k)) - top};
}

TEST_F(GameWindowTest, NormalLayoutPlacesTheControlsAsDesigned) {
  Open();
  EXPECT_EQ(game_->windowTitle(), " Varnholt Playing Field");
  EXPECT_EQ(ui.picGameField->geometry(), Px(105, 2100, 9150, 4530));
  EXPECT_EQ(ui.frame[2]->geometry(), Px(5565, 525, 3690, 1275));
  EXPECT_EQ(ui.scrollAngle[1]->geometry(), Px(1050, 630, 2535, 330));
  EXPECT_EQ(ui.cmdShoot->geometry(), Px(3885, 1050, 1590, 495));
  EXPECT_EQ(ui.chkWind->geometry(), Px(6405, 1890, 1485, 195));
  EXPECT_EQ(ui.chkSound->text(), "Sound");
  EXPECT_EQ(ui.scrollSpeed[1]->pageStep(), 10);
  EXPECT_EQ(ui.scrollAngle[1]->pageStep(), 5);
  EXPECT_EQ(ui.scrollAngle[2]->minimum(), 10);
  EXPECT_EQ(ui.scrollAngle[2]->maximum(), 90);
  EXPECT_EQ(ui.scrollSpeed[2]->maximum(), 999);
  EXPECT_EQ(ui.scrollGameSpeed->maximum(), 99);
  EXPECT_EQ(ui.FieldPiece_[1]->toolTip(), " Click here to shoot ");
}

TEST_F(GameWindowTest, LargeLayoutGrowsTheFieldAndCentresTheMiddleColumn) {
  // The size has to be in the session before Open, as the layout is checked straight after it.
  basVarnholt::session().ScreenSize = 3;
  Open();
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  // The field takes nine tenths of the screen less 300 design units, which are 20 pixels. A screen
  // 1920 wide gives 1728 - 20 = 1708, and the tolerance of 2 absorbs rounding.
  EXPECT_NEAR(ui.picGameField->width(), screen.width() * 0.9 - (9450 - 9150) / 15.0, 2);
  EXPECT_NEAR(ui.cmdShoot->geometry().center().x(), game_->width() / 2.0 + 4, 3);
  EXPECT_NEAR(ui.cmdQuit->geometry().right(), ui.picGameField->geometry().right(), 2);
  EXPECT_NEAR(ui.frame[2]->geometry().right(), ui.picGameField->geometry().right(), 2);
}

TEST_F(GameWindowTest, SmallLayoutShowsOnlyTheCurrentPlayersFrame) {
  basVarnholt::session().ScreenSize = 1;
  // A first-shooter draw of 0.2 gives player 1 the turn, which is why frame 1 is the one expected
  // to show.
  fakes.random.values = {0.2};
  Open();
  ASSERT_TRUE(WaitForHuman());
  QStringList captions;
  for (QCheckBox* b : {ui.chkSound, ui.chkTrajectory, ui.chkMeteors, ui.chkLightning, ui.chkWind})
    captions << b->text();
  EXPECT_EQ(captions, QStringList({"S", "T", "M", "L", "W"}));
  EXPECT_FALSE(ui.chkSound->font().bold());
  EXPECT_TRUE(ui.frame[1]->isVisible());
  EXPECT_FALSE(ui.frame[2]->isVisible());
  // Both frames occupy the same rectangle, so exactly one may be visible at a time; otherwise one
  // player's sliders would cover the other's.
  EXPECT_EQ(ui.frame[1]->geometry(), ui.frame[2]->geometry());
  EXPECT_FALSE(ui.scrollGameSpeed->isVisible());
  EXPECT_EQ(ui.cmdShoot->Caption(), "");
  EXPECT_EQ(ui.cmdShoot->toolTip(), " Shoot your Artillery Piece ");
  EXPECT_EQ(ui.cmdQuit->toolTip(), " Quit this Set <Esc> ");
  EXPECT_EQ(ui.picGameField->geometry(), Px(105, 1470, 3290, 1900));
  // A miss passes the turn without ending the round, so the frames must swap within the same
  // window.
  OutOfBounds();
  ASSERT_TRUE(WaitForHuman());
  EXPECT_FALSE(ui.frame[1]->isVisible());
  EXPECT_TRUE(ui.frame[2]->isVisible());
}

TEST_F(GameWindowTest, PieceClicksShootOnlyWhereTheLayoutAllows) {
  for (int size : {1, 2}) {
    basVarnholt::session().ScreenSize = static_cast<std::int16_t>(size);
    fakes.random.values = {0.2};  // player 1 is to move
    Open();
    ASSERT_TRUE(WaitForHuman());
    // Player 1 has the turn, so piece 2 is the enemy's.
    QTest::mouseClick(ui.FieldPiece_[2], Qt::LeftButton);
    ProcessEvents();
    // Small: any piece fires the current player's shot; Normal: the enemy's piece is dead.
    EXPECT_EQ(basVarnholt::session().ShotsFired[1], size == 1 ? 1 : 0) << size;
    if (size == 2) {
      // The dead click on piece 2 left the count at 0, so this click on the player's own piece
      // must bring it to exactly 1.
      QTest::mouseClick(ui.FieldPiece_[1], Qt::LeftButton);
      EXPECT_EQ(basVarnholt::session().ShotsFired[1], 1);
      // While the shot is under way Shoot is off, and a piece click does nothing.
      if (!ui.cmdShoot->isEnabled()) {
        // This runs only while Shoot is off. Once the button is enabled again, the same click
        // could be a legitimate second shot and the count of 1 would no longer hold.
        QTest::mouseClick(ui.FieldPiece_[1], Qt::LeftButton);
        EXPECT_EQ(basVarnholt::session().ShotsFired[1], 1);
      }
    }
    // Closing here lets the next pass open a window that picks up the other layout size.
    game_->close();
    ProcessEvents();
  }
}

TEST_F(GameWindowTest, QuitAsksOnlyInTheMiddleRoundsAndNoKeepsPlaying) {
  // Three rounds are the fewest that have a middle one: round 2 asks, while rounds 1 and 3 do not.
  basVarnholt::session().NumRounds = 3;
  Open();
  ASSERT_TRUE(WaitForHuman());
  SelfHit();
  ASSERT_TRUE(WaitFor([this] { return game_->RoundNumber() == 2 && HumanReady(); }));
  // The answer is scripted before the click, since the prompt is answered by the fake and not by a
  // person.
  fakes.prompter.answers = {PromptAnswer::No};
  ui.cmdQuit->Click();
  ProcessEvents();
  ASSERT_EQ(GameMessages().size(), 1);
  const MessageRequest m = GameMessages()[0];
  EXPECT_EQ(m.title, "Varnholt");
  EXPECT_EQ(m.text, "Are you sure you want to quit this set?");
  EXPECT_EQ(m.icon, PromptIcon::None);
  EXPECT_EQ(m.buttons, PromptButtons::YesNo);
  EXPECT_FALSE(Gone());
  // Answering No must leave the game as it was, with both hazard timers still running.
  EXPECT_TRUE(ui.timerMeteors->isActive());
  EXPECT_TRUE(ui.timerLightning->isActive());
  EXPECT_TRUE(Settings::Read("SoundSetting").isEmpty()) << "nothing saved on No";

  SelfHit();
  ASSERT_TRUE(WaitFor([this] { return game_->RoundNumber() == 3 && HumanReady(); }));
  ui.cmdQuit->Click();  // the last round asks nothing
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
  // The fake keeps its messages for the whole test, so a count that is still 1 shows that the
  // second Quit added no question.
  EXPECT_EQ(GameMessages().size(), 1);
  EXPECT_EQ(Settings::Read("SoundSetting"), "1");
}

TEST_F(GameWindowTest, QuitInRoundOneLeavesAtOnce) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  ui.cmdQuit->Click();
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
  // Round one skips the quit question, and the game speed was not touched, so no other prompt is
  // due either.
  EXPECT_TRUE(GameMessages().isEmpty());
  EXPECT_FALSE(basVarnholt::session().SetCompleted);
}

TEST_F(GameWindowTest, TheGameSpeedQuestionComesOnlyForARealChange) {
  // Each row starts from a stored speed of 99. Row one ends on 99 again, so nothing is asked; row
  // two moves to 42 but answers No, so 99 stays stored; row three answers Yes and 42 is stored.
  const struct {
    int moveTo;
    PromptAnswer answer;
    bool asked;
    QString stored;
  } table[] = {{99, PromptAnswer::Yes, false, "99"}, {42, PromptAnswer::No, true, "99"}, {42, PromptAnswer::Yes, true, "42"}};
  for (const auto& c : table) {
    Settings::Write("GameSpeed", "99");
    // Messages would otherwise add up over the passes and spoil the count of 0 or 1 below.
    fakes.prompter.messages.clear();
    fakes.prompter.answers = {c.answer};
    Open();
    ASSERT_TRUE(WaitForHuman());
    // The detour through 60 matters for the first row: setting a slider to the value it already
    // has emits no change, so the speed must really leave 99 and come back. It proves that the
    // final value decides, not the fact of moving.
    ui.scrollGameSpeed->setValue(60);
    ui.scrollGameSpeed->setValue(c.moveTo);
    EXPECT_EQ(ui.labelGameSpeed->text(), QString("Game Speed: %1").arg(c.moveTo));
    game_->cmdQuit_Click();
    ASSERT_TRUE(WaitFor([this] { return Gone(); }));
    // Quitting in round one asks nothing about the set, so any message counted here is about the
    // speed.
    ASSERT_EQ(GameMessages().size(), c.asked ? 1 : 0) << c.moveTo;
    if (c.asked) {
      const MessageRequest m = GameMessages()[0];
      EXPECT_EQ(m.title, "Game Speed Setting");
      EXPECT_EQ(m.text, "I notice you've changed the game speed setting.\n\n"
                        "Would you like to keep this speed setting from now on?");
      EXPECT_EQ(m.icon, PromptIcon::Question);
    }
    EXPECT_EQ(Settings::Read("GameSpeed"), c.stored);
  }
}

TEST_F(GameWindowTest, QuitSavesTheFiveBoxesAsZeroOrOne) {
  // Trajectory begins off and is never clicked, which shows that a stored 0 is both loaded and
  // written back.
  Settings::Write("TrajectorySetting", "0");
  Open();
  ASSERT_TRUE(WaitForHuman());
  EXPECT_FALSE(ui.chkTrajectory->isChecked());
  // The three clicks reverse the defaults: Sound and Meteors go from on to off, Wind from off to
  // on. Lightning is left alone and must be saved as 1.
  ui.chkSound->click();
  ui.chkWind->click();
  ui.chkMeteors->click();
  EXPECT_FALSE(ui.timerMeteors->isActive()) << "unchecking Meteors stops its timer";
  EXPECT_TRUE(ui.timerLightning->isActive());
  ui.cmdQuit->Click();
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
  EXPECT_EQ(Settings::Read("SoundSetting"), "0");
  EXPECT_EQ(Settings::Read("TrajectorySetting"), "0");
  EXPECT_EQ(Settings::Read("MeteorsSetting"), "0");
  EXPECT_EQ(Settings::Read("LightningSetting"), "1");
  EXPECT_EQ(Settings::Read("WindSetting"), "1");
}

TEST_F(GameWindowTest, AFreshInstallationStartsWithItsDefaults) {
  // A null entry means that no speed is stored. That case, a stored 0 and text that is no number
  // all fall back to 50, while 73 is taken as it stands.
  const struct { const char* stored; int speed; } table[] = {{nullptr, 50}, {"0", 50}, {"abc", 50}, {"73", 73}};
  for (const auto& c : table) {
    // Whatever an earlier pass stored must go first, or the run would no longer resemble a fresh
    // installation.
    ClearStoredSettings();
    if (c.stored) Settings::Write("GameSpeed", c.stored);
    Open();
    ASSERT_TRUE(WaitForHuman());
    EXPECT_EQ(basVarnholt::session().GameSpeed, c.speed);
    EXPECT_EQ(game_->StartGameSpeed(), c.speed);
    EXPECT_EQ(ui.scrollGameSpeed->value(), c.speed);
    EXPECT_TRUE(ui.chkSound->isChecked() && ui.chkTrajectory->isChecked() && ui.chkMeteors->isChecked() &&
                ui.chkLightning->isChecked());
    EXPECT_FALSE(ui.chkWind->isChecked());
    EXPECT_EQ(ui.chkWind->text(), "Wind");
    EXPECT_EQ(game_->Wind(), 0);
    EXPECT_TRUE(ui.timerMeteors->isActive());
    EXPECT_TRUE(ui.timerLightning->isActive());
    EXPECT_EQ(ui.timerMeteors->interval(), 333);
    EXPECT_EQ(ui.timerLightning->interval(), 500);
    game_->close();
    ProcessEvents();
  }
}

TEST_F(GameWindowTest, SlidersLabelTheirValuesAndClickOnlyWithSound) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  // The labels and sliders are indexed by player number, so the turn picks the pair that the
  // current player can use.
  const auto t = static_cast<std::size_t>(game_->Turn());
  EXPECT_EQ(ui.labelSpeed[t]->text(), "Speed: 300");
  EXPECT_EQ(ui.labelAngle[t]->text(), "Angle:   75");
  // Sounds from opening the window are dropped, so that the list holds only what the slider
  // causes.
  fakes.sound.played.clear();
  ui.scrollAngle[t]->setValue(80);
  EXPECT_EQ(ui.labelAngle[t]->text(), "Angle:   80");
  EXPECT_EQ(fakes.sound.played, QStringList({"click"}));
  ui.chkSound->click();
  // Moving the clock on by 30 seconds sets the coming activity stamp apart from the earlier one.
  // Without it, the last check could pass even if a silent slider change recorded nothing.
  fakes.clock.now = fakes.clock.now.addSecs(30);
  ui.scrollSpeed[t]->setValue(455);
  EXPECT_EQ(ui.labelSpeed[t]->text(), "Speed: 455");
  EXPECT_EQ(fakes.sound.played, QStringList({"click"})) << "silent without Sound";
  EXPECT_EQ(game_->LastActivity(), fakes.clock.now);
}

TEST_F(GameWindowTest, WindIsDrawnAgainWhenTheRoundStarts) {
  Settings::Write("WindSetting", "1");
  // Turns a wanted wind from -39 to 39 into a draw in the middle of one of 79 equal slots; the
  // added half keeps rounding from slipping into a neighbouring slot. For 10 it is 49.5 / 79,
  // about 0.627, and scaling back gives 49.5, cut to 49, less 39, which is 10 again.
  const auto at = [](int v) { return (v + 39 + 0.5) / 79.0; };
  // Loading the box draws a first wind, the round's start the wind that counts, then the
  // first shooter; a calm draw (3) is drawn again.
  fakes.random.values = {at(10), at(3), at(-20), 0.9};
  Open();
  ASSERT_TRUE(WaitForHuman());
  EXPECT_EQ(game_->Wind(), -20);
  // The label shows the wind's size without a sign, and the arrow tells the direction: -20 reads
  // <--20 and 39 reads 39-->.
  EXPECT_EQ(ui.chkWind->text(), "Wind  <--20");
  EXPECT_EQ(game_->Turn(), 2);
  ui.chkWind->click();
  EXPECT_EQ(game_->Wind(), 0);
  EXPECT_EQ(ui.chkWind->text(), "Wind");
  // One value is enough here, because checking the box in mid-round draws a wind that shows at
  // once.
  fakes.random.values = {at(39)};
  ui.chkWind->click();
  EXPECT_EQ(ui.chkWind->text(), "Wind  39-->");
}

TEST_F(GameWindowTest, WithoutTrajectoryAShotLeavesTheFieldAsItWas) {
  for (bool keep : {false, true}) {
    Settings::Write("TrajectorySetting", keep ? "1" : "0");
    fakes.random.values = {0.2};
    Open();
    ASSERT_TRUE(WaitForHuman());
    // The picture is taken before the shot, as the reference that the field must match exactly
    // when trajectories are off.
    const QImage before = ui.picGameField->Shown();
    OutOfBounds();  // no burst, and the black final point lies outside the field
    ASSERT_TRUE(WaitForHuman());
    const QImage after = ui.picGameField->Shown();
    int red = 0;
    for (int y = 0; y < after.height(); ++y)
      for (int x = 0; x < after.width(); ++x) red += after.pixel(x, y) == qRgb(255, 0, 0);
    // With trajectories kept, more than 50 pure red pixels must remain; otherwise the pictures
    // must be equal to the last pixel.
    if (keep) {
      EXPECT_GT(red, 50);
    } else {
      EXPECT_EQ(after, before);
    }
    game_->close();
    ProcessEvents();
  }
}

TEST_F(GameWindowTest, KeyboardAloneAimsShootsAndQuits) {
  fakes.random.values = {0.2};
  Open();
  // Only an active window has keyboard focus, so the key presses would reach no control without
  // this and the wait that follows.
  game_->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(game_));
  ASSERT_TRUE(WaitForHuman());
  EXPECT_TRUE(ui.cmdShoot->hasFocus());
  // Back through the tab order: the angle, then the speed slider that heads it.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  EXPECT_TRUE(ui.scrollAngle[1]->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
  ASSERT_TRUE(ui.scrollSpeed[1]->hasFocus());
  // Page Down raises a scroll bar by its page step, here from 300 by 10 to 310.
  QTest::keyClick(ui.scrollSpeed[1], Qt::Key_PageDown);
  EXPECT_EQ(ui.scrollSpeed[1]->value(), 310);
  // Return is sent to the slider and not to Shoot, which shows that a player can fire without
  // moving the focus back.
  QTest::keyClick(ui.scrollSpeed[1], Qt::Key_Return);
  ProcessEvents();
  EXPECT_EQ(basVarnholt::session().ShotsFired[1], 1);
  // The shot must be over before Escape is pressed, since the window does not quit while one is in
  // flight.
  ASSERT_TRUE(WaitForHuman());
  QTest::keyClick(game_, Qt::Key_Escape);
  ASSERT_TRUE(WaitFor([this] { return Gone(); }));
}

}  // namespace

namespace {

TEST_F(GameWindowTest, TabReachesEveryControlOfTheTurn) {
  Open();
  ASSERT_TRUE(WaitForHuman());
  focuschain::ExpectEveryControlReached(game_, "game window");
}

}  // namespace
