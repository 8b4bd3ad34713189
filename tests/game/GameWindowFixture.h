#pragma once
// Shared set-up of the game window tests: two named players, a fast game and short waits.

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "game/PlayGameProbe.h"
#include "TestSupport.h"
#include "button/ZorButton.h"
#include "game/FieldSurface.h"
#include "game/frmPlayGame.h"
#include "shell/Settings.h"

class GameWindowTest : public VarnholtTest {
 protected:
  void SetUp() override {
    VarnholtTest::SetUp();
    fakes.clock.secondMs = 5;
    auto& s = basVarnholt::session();
    s.PlayerNames[1] = "Annika";
    s.PlayerNames[2] = "Bertil";
    s.NumRounds = 5;
    s.ScreenSize = 2;
    s.SkillLevel = 5;
    Settings::Write("GameSpeed", "99");
  }
  void TearDown() override {
    fakes.clock.secondMs = 1000;
    VarnholtTest::TearDown();
  }

  // Waits for `done`, closing any round summary that comes up on the way.
  static bool WaitFor(const std::function<bool()>& done, int ms = 8000) {
    return QTest::qWaitFor(
        [&] {
          if (QWidget* summary = WindowRegistry::Find("frmSummary")) summary->close();
          return done();
        },
        ms);
  }

  frmPlayGame* Open() {
    game_ = qobject_cast<frmPlayGame*>(WindowRegistry::Show("frmPlayGame"));
    gameWindow_ = game_;
    EXPECT_NE(game_, nullptr);
    if (game_) ui = PlayGameProbe(game_);
    EXPECT_TRUE(WaitFor([this] { return game_->RoundNumber() == 1; }));
    return game_;
  }
  bool HumanReady() const { return game_ && ui.cmdShoot->isEnabled(); }
  bool WaitForHuman() {
    return WaitFor([this] { return !game_ || HumanReady(); }) && game_;
  }
  bool Gone() { return WindowRegistry::Find("frmPlayGame") == nullptr; }

  // Fires the current player's shot with the given aim and waits until a human may act again
  // or the window has closed.
  void Fire(int speed, int angle) {
    const auto t = static_cast<std::size_t>(game_->Turn());
    ui.scrollSpeed[t]->setValue(speed);
    ui.scrollAngle[t]->setValue(angle);
    game_->cmdShoot_Click();
    ProcessEvents();
  }
  // Straight up: the shell comes back on the shooter, who loses the round.
  void SelfHit() { Fire(300, 90); }
  // Steeper than any slope of the ground, and so fast that it comes down beyond the field.
  void OutOfBounds() { Fire(999, 85); }

  // The questions the game window asked; the Player List it hands over to may ask its own.
  QList<MessageRequest> GameMessages() const {
    QList<MessageRequest> asked;
    for (const RecordedMessage& m : fakes.prompter.messages)
      if (m.parent == gameWindow_) asked << m.request;
    return asked;
  }

  frmPlayGame* game_ = nullptr;
  PlayGameProbe ui;  // the controls of the window Open() showed
  const QWidget* gameWindow_ = nullptr;
};
