// Meteors and lightning in the real game window: the idle gate on the fake clock, the timer
// rules, the silent strike and the window refusing input during a strike. The window's own
// timers tick in real time; the fake clock decides whether a tick may start anything.

#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <vector>

#include "GameWindowFixture.h"
#include "StaleMouseButton.h"

namespace {

class HazardWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    GameWindowTest::SetUp();
    // Both timers are off in a window that has not started its set.
    frmPlayGame fresh;
    EXPECT_FALSE(Probe(&fresh).timerMeteors->isActive());
    EXPECT_FALSE(Probe(&fresh).timerLightning->isActive());
  }
  // Opens the window with only the named hazard boxes checked, two humans, player 1 first.
  void OpenWith(bool meteors, bool lightning, bool sound = true) {
    Settings::WriteBoxSetting(Settings::Box::Meteors, meteors);
    Settings::WriteBoxSetting(Settings::Box::Lightning, lightning);
    Settings::WriteBoxSetting(Settings::Box::Sound, sound);
    fakes.clock.secondMs = 100;
    fakes.random.values = {0.2};
    Open();
    ASSERT_TRUE(WaitForHuman());
  }
  void Idle(int seconds) { fakes.clock.now = fakes.clock.now.addSecs(seconds); }
  // The next hazard draw is a hit: a strike on a lightning tick, a meteor on a meteor tick.
  void ScriptHit(bool lightning) { fakes.random.values = {lightning ? 0.05 : 0.025}; }
  bool StrikeBegins(int ms = 2000) { return QTest::qWaitFor([this] { return !game_->isEnabled(); }, ms); }
  bool StrikeEnds() {
    return QTest::qWaitFor([this] { return game_->isEnabled() && game_->Play().phase() == game::Phase::AwaitingHuman; },
                           5000);
  }
  QStringList Thunder() const { return fakes.sound.played.filter("thunder"); }
};

TEST_F(HazardWindowTest, AStrikeWaitsForTwelveQuietSecondsAndTheWindowRefusesInputUntilTwoSecondsAfter) {
  OpenWith(false, true);
  Idle(11);
  ScriptHit(true);
  QTest::qWait(1100);
  EXPECT_TRUE(game_->isEnabled()) << "11 quiet seconds after the turn began";
  EXPECT_EQ(fakes.random.values.size(), 1u) << "a gated tick draws nothing";
  ui.scrollSpeed[1]->setValue(500);
  Idle(11);
  QTest::qWait(1100);
  EXPECT_TRUE(game_->isEnabled()) << "11 quiet seconds after a slider change";
  const QImage shoot = ui.cmdShoot->Face(), quit = ui.cmdQuit->Face();
  Idle(1);
  ASSERT_TRUE(StrikeBegins());
  EXPECT_FALSE(ui.timerLightning->isActive());
  EXPECT_EQ(ui.cmdShoot->Face(), shoot) << "Shoot keeps its look: it is not told of the strike";
  EXPECT_EQ(ui.cmdQuit->Face(), quit) << "Quit keeps its look";
  EXPECT_FALSE(ui.cmdShoot->isEnabled() || ui.cmdQuit->isEnabled());
  EXPECT_TRUE(ui.cmdShoot->Enabled() && ui.cmdQuit->Enabled());
  QTest::mouseClick(ui.cmdShoot, Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(basVarnholt::session().ShotsFired[1], 0) << "a click during a strike does nothing";
  ASSERT_TRUE(StrikeEnds());
  EXPECT_EQ(ui.cmdShoot->Face(), shoot);
  EXPECT_EQ(ui.cmdQuit->Face(), quit);
  EXPECT_EQ(Thunder().size(), 1) << fakes.sound.played.join(",").toStdString();
  QTest::mouseClick(ui.cmdShoot, Qt::LeftButton);
  EXPECT_EQ(basVarnholt::session().ShotsFired[1], 1) << "accepted once the window takes input again";
}

// Ticks that could only find the players not yet quiet are not woken for.
TEST_F(HazardWindowTest, NeitherTimerWakesBeforeTheQuietSecondsCanBeOver) {
  OpenWith(true, true);
  struct Wakes : QObject {
    const QObject *meteors = nullptr, *lightning = nullptr;
    int count = 0;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Timer && (o->parent() == meteors || o->parent() == lightning)) ++count;
      return false;
    }
  } wakes;
  wakes.meteors = ui.timerMeteors;
  wakes.lightning = ui.timerLightning;
  qApp->installEventFilter(&wakes);
  QTest::qWait(500);  // 5 of the 12 quiet seconds on this clock
  qApp->removeEventFilter(&wakes);
  EXPECT_TRUE(ui.timerMeteors->isActive() && ui.timerLightning->isActive());
  EXPECT_EQ(wakes.count, 0) << "ticking through the quiet time, they would have woken at 333 and 500 ms";
}

TEST_F(HazardWindowTest, TheLockoutEndsTwoSecondsOfTheClockAfterTheBoltsVanish) {
  OpenWith(false, true);
  fakes.clock.holdWaits = true;
  Idle(12);
  ScriptHit(true);
  ASSERT_TRUE(StrikeBegins());
  // The bolts are drawn in real time; the lockout's wait begins when they vanish.
  ASSERT_TRUE(QTest::qWaitFor([this] { return fakes.clock.HeldWaits() == 1; }, 5000));
  const int second = fakes.clock.secondMs;
  fakes.clock.Pass(2 * second - 1);
  ProcessEvents();
  EXPECT_FALSE(game_->isEnabled()) << "a millisecond before two seconds";
  QTest::mouseClick(ui.cmdShoot, Qt::LeftButton);
  ProcessEvents();
  EXPECT_EQ(basVarnholt::session().ShotsFired[1], 0);
  fakes.clock.Pass(2);
  ProcessEvents();
  EXPECT_TRUE(game_->isEnabled()) << "a millisecond after two seconds";
  EXPECT_EQ(game_->Play().phase(), game::Phase::AwaitingHuman);
  QTest::mouseClick(ui.cmdShoot, Qt::LeftButton);
  EXPECT_EQ(basVarnholt::session().ShotsFired[1], 1);
}

TEST_F(HazardWindowTest, WithSoundUncheckedAStrikeIsSilentAndLeavesTheFieldAsItWas) {
  OpenWith(false, true, false);
  OutOfBounds();  // a trajectory on the screen-only layer, which the strike must not wipe
  ASSERT_TRUE(WaitForHuman());
  const QImage before = ui.picGameField->Shown();
  Idle(12);
  ScriptHit(true);
  ASSERT_TRUE(StrikeBegins());
  ASSERT_TRUE(QTest::qWaitFor([&] { return ui.picGameField->Shown() != before; }, 1000)) << "the bolts show";
  ASSERT_TRUE(StrikeEnds());
  EXPECT_TRUE(ui.picGameField->Shown() == before) << "only the bolts vanish";
  EXPECT_TRUE(Thunder().isEmpty());
  EXPECT_FALSE(ui.timerMeteors->isActive());
  EXPECT_FALSE(ui.timerLightning->isActive());
}

// Records every paint a widget gets.
class PaintLog : public QObject {
 public:
  std::vector<QRegion> paints;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) paints.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

// A strike takes the input but leaves the controls' look: they are not greyed for the two
// seconds, and afterwards the window shows what it would if drawn afresh.
TEST_F(HazardWindowTest, AStrikeRepaintsWhatChangesLookButNeverTheWholeField) {
  OpenWith(false, true, false);
  OutOfBounds();  // a trajectory on the screen-only layer
  ASSERT_TRUE(WaitForHuman());
  PaintLog field;
  ui.picGameField->installEventFilter(&field);
  const auto shown = [&] {
    ProcessEvents();
    return game_->screen()->grabWindow(game_->winId()).toImage();
  };
  // What the window shows against the window drawn afresh (paints that are not the game's):
  // any part not repainted differs.
  auto upToDate = [&] {
    ui.picGameField->removeEventFilter(&field);
    const bool same = shown() == game_->grab().toImage();
    ui.picGameField->installEventFilter(&field);
    return same;
  };
  // All but the battlefield, where the bolts are.
  const QRect fieldArea(ui.picGameField->mapTo(game_, QPoint(0, 0)) * game_->devicePixelRatio(),
                        ui.picGameField->size() * game_->devicePixelRatio());
  const auto controls = [&](QImage image) {
    QPainter(&image).fillRect(fieldArea, Qt::black);
    return image;
  };
  // A slider with the focus has the focus ring around it, which the strike takes away.
  QScrollBar* slider = ui.scrollSpeed[static_cast<std::size_t>(game_->Turn())];
  slider->setFocus(Qt::TabFocusReason);
  ASSERT_TRUE(slider->hasFocus());
  Idle(11);
  const QImage before = controls(shown());
  field.paints.clear();
  Idle(1);
  ScriptHit(true);
  ASSERT_TRUE(StrikeBegins());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !field.paints.empty(); }, 1000)) << "the bolts show";
  EXPECT_FALSE(ui.cmdShoot->isEnabled());
  EXPECT_FALSE(slider->isEnabled());
  EXPECT_TRUE(controls(shown()) == before) << "the controls look as they did";
  ASSERT_TRUE(StrikeEnds());
  EXPECT_TRUE(upToDate()) << "the controls are back and the bolts gone";
  ASSERT_FALSE(field.paints.empty()) << "the bolts were drawn";
  const QRegion whole(ui.picGameField->rect());
  for (const QRegion& painted : field.paints) EXPECT_FALSE(whole.subtracted(painted).isEmpty());
}

// A button held down by the mouse when the strike comes must hear of it, to let go.
TEST_F(HazardWindowTest, AButtonHeldDownWhenAStrikeComesLetsGo) {
  OpenWith(false, true);
  Idle(12);
  QTest::mousePress(ui.cmdShoot, Qt::LeftButton);
  ASSERT_EQ(ui.cmdShoot->LastState(), zor::kStateDown);
  ScriptHit(true);
  ASSERT_TRUE(StrikeBegins());
  EXPECT_EQ(ui.cmdShoot->LastState(), zor::kStateUp) << "told of the strike, Shoot lets go";
  ASSERT_TRUE(StrikeEnds());
  EXPECT_EQ(ui.cmdShoot->LastState(), zor::kStateUp);
  QTest::mouseRelease(ui.cmdShoot, Qt::LeftButton);
}

// Qt's record of the buttons held can outlast a release it never saw (a double click that closed
// the window it landed in): Shoot, focused and not pressed, holds nothing, and the strike leaves
// the other controls untold as ever.
TEST_F(HazardWindowTest, AButtonHeldOnlyInQtsRecordLeavesTheControlsUntoldOfAStrike) {
  OpenWith(false, true);
  const StaleLeftButton held;
  ASSERT_TRUE(held.Held());
  ui.cmdShoot->setFocus(Qt::OtherFocusReason);
  ASSERT_EQ(game_->focusWidget(), ui.cmdShoot);
  struct Told : QObject {
    int changes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      changes += e->type() == QEvent::EnabledChange;
      return false;
    }
  } told;
  ui.chkSound->installEventFilter(&told);
  ui.scrollGameSpeed->installEventFilter(&told);
  Idle(12);
  ScriptHit(true);
  ASSERT_TRUE(StrikeBegins());
  ASSERT_TRUE(StrikeEnds());
  EXPECT_EQ(told.changes, 0);
  EXPECT_EQ(ui.cmdShoot->LastState(), zor::kStateUp);
}

TEST_F(HazardWindowTest, AfterAStrikeTheNextOneNeedsAShotThatPassesTheTurnToAHumanOrAFallenMeteor) {
  OpenWith(false, true);
  Idle(12);
  ScriptHit(true);
  ASSERT_TRUE(StrikeBegins());
  ASSERT_TRUE(StrikeEnds());
  Idle(3600);
  ScriptHit(true);
  QTest::qWait(1100);
  EXPECT_TRUE(game_->isEnabled()) << "an hour of quiet brings no second strike";
  EXPECT_FALSE(ui.timerLightning->isActive());

  // A meteor falls: lightning is armed again.
  ui.chkMeteors->setChecked(true);
  Idle(12);
  ScriptHit(false);
  ASSERT_TRUE(QTest::qWaitFor([this] { return ui.timerLightning->isActive(); }, 3000));
  EXPECT_TRUE(fakes.random.values.empty()) << "the meteor was drawn";

  // A second strike, then a shot that hands the turn to the other human arms it again.
  ui.chkMeteors->setChecked(false);
  Idle(12);
  ScriptHit(true);
  ASSERT_TRUE(StrikeBegins());
  ASSERT_TRUE(StrikeEnds());
  EXPECT_FALSE(ui.timerLightning->isActive());
  OutOfBounds();
  ASSERT_TRUE(WaitForHuman());
  EXPECT_EQ(game_->Turn(), 2);
  EXPECT_TRUE(ui.timerLightning->isActive());
}

TEST_F(HazardWindowTest, AMeteorThatStrikesTheGroundPlaysNoSound) {
  OpenWith(true, false);
  // From the left edge, just above the ground and falling two a step: it strikes within a few.
  const game::Terrain& ground = game_->Play().Field().terrain;
  const int height = ground(15) + 20;
  ScriptedRandom path;
  path.Int(-500, 1500, -500).Int(height, 980, height).Int(-1, 0, -1).Repeat(40, -1, 0, -1);
  ScriptedRandom copy = path;
  ASSERT_TRUE(game::PlanMeteor(copy, ground, [](int, int) { return game::Rgb{}; }).strike.has_value());
  fakes.random.values = {0.025};
  fakes.random.values.insert(fakes.random.values.end(), path.values.begin(), path.values.end());
  ASSERT_TRUE(ui.chkSound->isChecked());
  const qsizetype heard = fakes.sound.played.size();
  Idle(12);
  game_->timerMeteors_Timer();
  ASSERT_EQ(game_->Play().phase(), game::Phase::MeteorFalling);
  ASSERT_TRUE(QTest::qWaitFor([this] { return game_->Play().phase() == game::Phase::AwaitingHuman; }, 3000));
  const QStringList sounds = fakes.sound.played.mid(heard);
  EXPECT_TRUE(sounds.isEmpty()) << "a meteor's strike is silent, yet played " << sounds.join(", ").toStdString();
}

TEST_F(HazardWindowTest, AMeteorFallsOnlyAfterTwelveQuietSecondsAndTurnsLightningOffMeanwhile) {
  Settings::WriteGameSpeed(1);  // slow enough to watch the meteor
  OpenWith(true, true);
  Idle(11);
  ScriptHit(false);
  QTest::qWait(800);
  EXPECT_EQ(fakes.random.values.size(), 1u) << "no meteor draw before 12 quiet seconds";
  Idle(1);
  // Called here, so that no lightning tick takes the scripted draw first.
  game_->timerMeteors_Timer();
  ASSERT_EQ(game_->Play().phase(), game::Phase::MeteorFalling);
  EXPECT_FALSE(ui.timerLightning->isActive());
  EXPECT_TRUE(ui.timerMeteors->isActive()) << "the meteor timer keeps running during its meteor";
  ASSERT_TRUE(QTest::qWaitFor([this] { return game_->Play().phase() == game::Phase::AwaitingHuman; }, 3000));
  EXPECT_TRUE(ui.timerLightning->isActive());
}

}  // namespace
