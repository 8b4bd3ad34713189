// Meteors and lightning over the battlefield.

#include "game/frmPlayGame.h"

#include <QCheckBox>

#include "common/Support.h"
#include "game/FieldSurface.h"
#include "game/HazardAnimation.h"
#include "game/WeatherPainter.h"
#include "shell/Session.h"

using basVarnholt::session;
using game::Phase;

void frmPlayGame::timerMeteors_Timer() {
  std::optional<game::Meteor> meteor = play_.MeteorTick(game::ColoursOf(*ui_.picGameField));
  if (!meteor) return;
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
  if (ui_.chkLightning->isChecked()) ui_.timerLightning->start();
  if (std::exchange(shootAfterMeteor_, false)) cmdShoot_Click();
}

// The whole window refuses input from the first bolt until two seconds after the bolts vanish.
void frmPlayGame::timerLightning_Timer() {
  const std::optional<game::Lightning> strike = play_.LightningTick(SoundOn_);
  if (!strike) return;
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
      if (ui_.chkMeteors->isChecked()) ui_.timerMeteors->start();
      play_.EndLightning();
    });
  });
}
