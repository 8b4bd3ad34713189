// Meteors and lightning over the battlefield.

#include "game/frmPlayGame.h"

#include <QCheckBox>

#include "common/Support.h"
#include "game/FieldSurface.h"
#include "game/HazardAnimation.h"
#include "game/ReplayWatch.h"
#include "game/WeatherPainter.h"
#include "shell/Session.h"

using basVarnholt::session;
using game::Phase;

void frmPlayGame::timerMeteors_Timer() { ShowMeteor(play_.MeteorTick(game::ColoursOf(*ui_.picGameField))); }

void frmPlayGame::ShowMeteor(std::optional<game::Meteor> meteor) {
  if (!meteor) {
    if (watch_) ReplayDisagrees(QStringLiteral("no meteor falls where the replay has one"));
    return;
  }
  if (ui_.chkLightning->isChecked()) ui_.timerLightning->stop();
  const std::optional<game::FieldPoint> strike = meteor->strike;
  hazards_->PlayMeteor(std::move(*meteor), session().GameSpeed, [this, strike] {
    drawWidth_ = 1;
    if (!strike) return MeteorOver();
    MeteorStrike = true;
    Explode(strike->x, strike->y, [this] { MeteorOver(); });
    MeteorStrike = false;
  });
}

void frmPlayGame::MeteorOver() {
  const bool falling = play_.phase() == Phase::MeteorFalling;
  play_.EndMeteor();
  if (!falling || closing_) return;
  if (watch_) return watch_->HumanTurn(play_);
  if (ui_.chkLightning->isChecked() && OwnHazards()) ui_.timerLightning->start();
  if (std::exchange(shootAfterMeteor_, false)) cmdShoot_Click();
  if (duel_) PumpDuel();
}

// The whole window refuses input from the first bolt until two seconds after the bolts vanish.
void frmPlayGame::timerLightning_Timer() { ShowLightning(play_.LightningTick(SoundOn_)); }

void frmPlayGame::ShowLightning(const std::optional<game::Lightning>& strike) {
  if (!strike) {
    if (watch_) ReplayDisagrees(QStringLiteral("no lightning strikes where the replay has it"));
    return;
  }
  ui_.timerMeteors->stop();
  ui_.timerLightning->stop();
  const QPointer<QWidget> focus = focusWidget();
  setEnabled(false);
  const QImage before = ui_.picGameField->SaveScreen();
  hazards_->PlayStrike(*strike, drawWidth_, [this, before, focus, thunder = QString::fromStdString(strike->thunder)] {
    if (!thunder.isEmpty()) PlaySound(thunder);
    ui_.picGameField->RestoreScreen(before);
    Support::After(this, 2 * Second(), [this, focus] {
      setEnabled(true);
      if (focus) focus->setFocus(Qt::OtherFocusReason);
      play_.EndLightning();
      if (watch_) return watch_->HumanTurn(play_);
      if (ui_.chkMeteors->isChecked() && OwnHazards()) ui_.timerMeteors->start();
      if (duel_) PumpDuel();
    });
  });
}
