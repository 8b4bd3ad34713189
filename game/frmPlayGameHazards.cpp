// Meteors and lightning over the battlefield.

#include "game/frmPlayGame.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QFocusFrame>
#include <QGuiApplication>

#include "button/ZorButton.h"
#include "common/Support.h"
#include "game/FieldSurface.h"
#include "game/HazardAnimation.h"
#include "game/HazardTimer.h"
#include "game/ReplayWatch.h"
#include "game/SameLookWhenDisabled.h"
#include "game/WeatherPainter.h"
#include "shell/Session.h"

using basVarnholt::session;
using game::Phase;

void frmPlayGame::SetHazardTimers(std::optional<bool> meteors, std::optional<bool> lightning) {
  // A replay's hazards come from its log, never from the timers; a duel's only from the host's.
  const bool watching = watch_ != nullptr || !OwnHazards();
  const auto set = [watching](HazardTimer* timer, const QCheckBox* box, std::optional<bool> on) {
    if (!on) return;
    *on && !watching && box->isChecked() ? timer->start() : timer->stop();
  };
  set(ui_.timerMeteors, ui_.chkMeteors, meteors);
  set(ui_.timerLightning, ui_.chkLightning, lightning);
}

void frmPlayGame::timerMeteors_Timer() { ShowMeteor(play_.MeteorTick(game::ColoursOf(*ui_.picGameField))); }

void frmPlayGame::ShowMeteor(std::optional<game::Meteor> meteor) {
  if (!meteor) {
    if (watch_) ReplayDisagrees(QStringLiteral("no meteor falls where the replay has one"));
    return;
  }
  SetHazardTimers(std::nullopt, false);
  const std::optional<game::FieldPoint> strike = meteor->strike;
  hazards_->PlayMeteor(std::move(*meteor), session().GameSpeed, [this, strike] {
    drawWidth_ = 1;
    if (!strike) return MeteorOver();
    Explode(strike->x, strike->y, /*meteorStrike=*/true, [this] { MeteorOver(); });
  });
}

void frmPlayGame::MeteorOver() {
  const bool falling = play_.phase() == Phase::MeteorFalling;
  play_.EndMeteor();
  if (!falling || closing_) return;
  if (watch_) return watch_->HumanTurn(play_);
  SetHazardTimers(std::nullopt, true);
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
  SetHazardTimers(false, false);
  const QPointer<QWidget> focus = focusWidget();
  KeepControlsLook(true);
  setEnabled(false);
  const QImage before = ui_.picGameField->SaveScreen();
  hazards_->PlayStrike(*strike, drawWidth_, [this, before, focus, thunder = QString::fromStdString(strike->thunder)] {
    if (!thunder.isEmpty()) PlaySound(thunder);
    ui_.picGameField->RestoreScreen(before);
    Support::After(this, 2 * Second(), [this, focus] {
      setEnabled(true);
      KeepControlsLook(false);
      if (focus) focus->setFocus(Qt::OtherFocusReason);
      play_.EndLightning();
      if (watch_) return watch_->HumanTurn(play_);
      SetHazardTimers(true, std::nullopt);
      if (duel_) PumpDuel();
    });
  });
}

// A strike takes every input from the window, as a disabled window does, but its controls do
// not turn grey for the two seconds: that would repaint all of them twice, most of a strike's
// drawing. They are not told of the change at all, so that none needs repainting when the
// strike is over but the control that had the focus, with the panels holding it: it loses the
// focus meanwhile, and is kept from repainting so that it and its focus ring look the same.
// A control held down (a pressed button, a dragged slider) must hear of it, to let go: then
// all of them only keep from repainting, and are repainted once at the end.
void frmPlayGame::KeepControlsLook(bool keep) {
  if (!keep) {
    sameLook_.reset();
    for (const QPointer<QWidget>& w : std::exchange(lookKept_, {}))
      if (w) w->setUpdatesEnabled(true);
    return;
  }
  const auto freeze = [this](QWidget* w) {
    if (!w->updatesEnabled()) return;
    w->setUpdatesEnabled(false);
    lookKept_.emplace_back(w);
  };
  QWidget* focus = focusWidget();
  if (!ControlHeld(focus)) {
    sameLook_ = std::make_unique<SameLookWhileDisabled>(this);
    for (QWidget* w = focus; w && w != this && w != ui_.picGameField; w = w->parentWidget()) freeze(w);
    // The window's focus ring goes with the focus; it too stays where it is on the screen.
    for (QFocusFrame* ring : findChildren<QFocusFrame*>(QString(), Qt::FindDirectChildrenOnly)) freeze(ring);
    return;
  }
  for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    if (w != ui_.picGameField && !w->isWindow()) freeze(w);
}

// A press gives the control it lands on the focus, so only the focused control can be held. A
// button knows whether it is down; Qt's record of the buttons held can outlast a release it never
// saw (a double click that closed the window it landed in), so it decides only for the rest.
bool frmPlayGame::ControlHeld(QWidget* focus) {
  if (const auto* button = qobject_cast<QAbstractButton*>(focus)) return button->isDown();
  if (const auto* button = qobject_cast<ZorButton*>(focus)) return button->LastState() == zor::kStateDown;
  return QGuiApplication::mouseButtons() != Qt::NoButton;
}
