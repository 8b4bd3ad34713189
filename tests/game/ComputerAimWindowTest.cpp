// The computer opponent in the real windows: the skill chosen in the skill window, the game
// window's hand-over of the turn, and the sliders the computer moves itself.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <vector>

#include "game/PlayGameProbe.h"
#include "TestSupport.h"
#include "button/ZorButton.h"
#include "game/ComputerAim.h"
#include "game/FieldPiece.h"
#include "game/frmGetSkillLevel.h"
#include "game/frmPlayGame.h"
#include "shell/Settings.h"

namespace {

class ComputerInTheGame : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    auto& s = basVarnholt::session();
    s.PlayerNames[1] = "Annika";
    s.PlayerNames[2] = "Computer";
    s.NumRounds = 5;
    s.ScreenSize = 2;
    Settings::Write("GameSpeed", "99");
  }
  void TearDown() override {
    fakes.clock.secondMs = 1000;
    VarnholtTest::TearDown();
  }

  frmPlayGame* OpenGame() {
    game = qobject_cast<frmPlayGame*>(WindowRegistry::Show("frmPlayGame"));
    EXPECT_FALSE(game.isNull());
    EXPECT_TRUE(QTest::qWaitFor([this] { return game && game->RoundNumber() == 1; }, 5000));
    return game;
  }
  bool WaitForHuman() {
    return QTest::qWaitFor([this] { return game && game->Turn() == 1 && Probe(game).cmdShoot->isEnabled(); }, 8000);
  }

  // Runs the computer's aim beside the window from the window's battlefield, sliders and
  // memory as they stand now, before the computer has moved anything.
  AimResult ExpectedAim(int skill, ComputerAim* after = nullptr) const {
    const game::Battlefield& field = game->Play().Field();
    std::vector<std::int16_t> heights;
    for (int x = 1; x <= game::kFieldColumns; ++x) heights.push_back(field.terrain(x));
    ComputerAim aim = game->Play().ComputerMemory();
    ScriptedRandom draws(99);
    const AimResult result = aim.ComputerTurn(AimField{heights, field.PieceX[1], field.PieceY[1], field.PieceX[2],
                                                       field.PieceY[2], field.RidgeX, game->Wind()},
                                              {Probe(game).scrollSpeed[2]->value(), 100, 999},
                                              {Probe(game).scrollAngle[2]->value(), 10, 90}, skill, draws);
    if (after) *after = aim;
    return result;
  }

  // A Right key press on the slider, then a click on its right-hand arrow.
  static void PokeSlider(QScrollBar* slider) {
    QTest::keyClick(slider, Qt::Key_Right);
    QTest::mouseClick(slider, Qt::LeftButton, {}, QPoint(slider->width() - 3, slider->height() / 2));
  }

  QPointer<frmPlayGame> game;
};

// Good chosen in the skill window: the game names it, and during the computer's turn nothing
// can be used while it moves its own sliders to exactly the aim of skill 4.
TEST_F(ComputerInTheGame, ChosenGoodPlaysGoodWithEveryControlAndHazardOff) {
  auto* skill = qobject_cast<frmGetSkillLevel*>(WindowRegistry::Show("frmGetSkillLevel"));
  ASSERT_NE(skill, nullptr);
  QPointer<frmGetSkillLevel> skillWindow(skill);
  QTest::mouseClick(skill->cmdSkillLevel(4), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return skillWindow.isNull(); }, 5000));
  ASSERT_EQ(basVarnholt::session().SkillLevel, 4);

  fakes.clock.secondMs = 300;
  OpenGame();
  ASSERT_FALSE(game.isNull());
  EXPECT_EQ(Probe(game).frame[2]->title(), "Computer (Skill level: Good)");
  ASSERT_TRUE(WaitForHuman());
  EXPECT_TRUE(Probe(game).timerMeteors->isActive() && Probe(game).timerLightning->isActive())
      << "the human's turn runs them";

  // The same key and arrow click the computer's sliders must ignore move a human's slider.
  QScrollBar* mine = Probe(game).scrollSpeed[1];
  mine->setValue(500);
  PokeSlider(mine);
  EXPECT_EQ(mine->value(), 502) << "a Right key and a click on the right arrow each add one";

  // Fast and steep: the shell leaves the field and the turn passes to the computer.
  Probe(game).scrollSpeed[1]->setValue(999);
  Probe(game).scrollAngle[1]->setValue(85);
  game->cmdShoot_Click();
  ASSERT_TRUE(QTest::qWaitFor([this] { return game && game->Turn() == 2 && !game->Animating(); }, 8000));
  ASSERT_EQ(basVarnholt::session().ShotsFired[2], 0) << "still thinking";
  // The computer's next draw is its skill error: this one would be +1 at Fair and at Poor.
  fakes.random.values = {0.7};

  const PlayGameProbe p = Probe(game);
  std::vector<QWidget*> off = {p.cmdShoot,      p.cmdQuit,      p.scrollGameSpeed, p.chkSound,
                               p.chkTrajectory, p.chkMeteors,   p.chkLightning,    p.chkWind,
                               p.scrollSpeed[1], p.scrollAngle[1], p.FieldPiece_[1], p.FieldPiece_[2]};
  for (QWidget* control : off) EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
  // The computer's own frame looks active while it aims, but its sliders take no input.
  for (QWidget* control : std::initializer_list<QWidget*>{p.frame[2], p.scrollSpeed[2], p.scrollAngle[2],
                                                          p.labelSpeed[2], p.labelAngle[2]})
    EXPECT_TRUE(control->isEnabled()) << control->objectName().toStdString();
  for (QScrollBar* slider : {p.scrollSpeed[2], p.scrollAngle[2]}) {
    const int before = slider->value();
    PokeSlider(slider);
    EXPECT_EQ(slider->value(), before) << slider->objectName().toStdString();
    EXPECT_FALSE(slider->hasFocus());
  }
  EXPECT_FALSE(Probe(game).timerMeteors->isActive());
  EXPECT_FALSE(Probe(game).timerLightning->isActive());

  ComputerAim expected;
  const AimResult aim = ExpectedAim(4, &expected);
  const game::Battlefield& field = game->Play().Field();

  const QPointer<QScrollBar> speed = Probe(game).scrollSpeed[2];
  const QPointer<QScrollBar> angle = Probe(game).scrollAngle[2];
  ASSERT_TRUE(QTest::qWaitFor([] { return basVarnholt::session().ShotsFired[2] == 1; }, 8000));
  ASSERT_FALSE(game.isNull());
  EXPECT_EQ(speed->value(), aim.speed);
  EXPECT_EQ(angle->value(), aim.angle);
  EXPECT_EQ(Probe(game).labelSpeed[2]->text().toStdString(), "Speed: " + std::to_string(aim.speed));
  EXPECT_EQ(game->Play().ComputerMemory().Miss(), field.PieceX[2] - field.PieceX[1]);
  EXPECT_EQ(game->Play().ComputerMemory().MinAngle(), expected.MinAngle());
}

// The first estimate is made once per set: round 2 starts from round 1's last shot.
TEST_F(ComputerInTheGame, LaterRoundsCorrectFromThePreviousRoundsLastShot) {
  basVarnholt::session().SkillLevel = 4;
  fakes.clock.secondMs = 150;
  OpenGame();
  ASSERT_FALSE(game.isNull());
  // Player 1 sends his shells off the field until the computer has fired once, then hits
  // himself, so round 1 ends after a computer shot; in round 2 he shoots off the field again.
  auto& s = basVarnholt::session();
  const bool reached = QTest::qWaitFor(
      [&] {
        if (!game) return true;
        if (QWidget* summary = WindowRegistry::Find("frmSummary")) summary->close();
        if (game->RoundNumber() == 2 && game->Turn() == 2 && !game->Animating() && s.ShotsFired[2] == 0) return true;
        if (game->Turn() == 1 && Probe(game).cmdShoot->isEnabled()) {
          const bool selfHit = game->RoundNumber() == 1 && s.ShotsFired[2] > 0;
          Probe(game).scrollSpeed[1]->setValue(selfHit ? 300 : 999);
          Probe(game).scrollAngle[1]->setValue(selfHit ? 90 : 85);
          game->cmdShoot_Click();
        }
        return false;
      },
      15000);
  ASSERT_TRUE(reached && game);
  EXPECT_NE(game->Play().ComputerMemory().Miss(), 0) << "not forgotten at the start of round 2";
  const std::int16_t minimumOfRound1 = game->Play().ComputerMemory().MinAngle();
  const AimResult aim = ExpectedAim(4);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !game || s.ShotsFired[2] == 1; }, 8000));
  ASSERT_FALSE(game.isNull());
  EXPECT_EQ(Probe(game).scrollSpeed[2]->value(), aim.speed);
  EXPECT_EQ(Probe(game).scrollAngle[2]->value(), aim.angle);
  EXPECT_EQ(game->Play().ComputerMemory().MinAngle(), minimumOfRound1);
}

}  // namespace
