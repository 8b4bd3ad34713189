// The sliders and the boxes of the game window, and what they change.

#include "game/frmPlayGame.h"

#include <QCheckBox>
#include <QScrollBar>

#include "common/PlainText.h"
#include "game/Wind.h"
#include "shell/Session.h"
#include "shell/modFadeInOut.h"

using basVarnholt::session;
using game::Phase;

// Clicking a piece is another way to press Shoot. The index is ignored, so it does not matter
// which piece is clicked. A click while a meteor falls is passed on too, because cmdShoot_Click
// then notes the shot for later.
void frmPlayGame::FieldPiece_Click(int) {
  if (play_.phase() == Phase::AwaitingHuman || play_.phase() == Phase::MeteorFalling) cmdShoot_Click();
}

void frmPlayGame::scrollSpeed_Change(int index) {
  play_.Touch();
  ui_.labelSpeed[index]->setText(QStringLiteral("Speed: ") + QString::number(ui_.scrollSpeed[index]->value()));
  PlaySound(QStringLiteral("click"));
}

void frmPlayGame::scrollAngle_Change(int index) {
  play_.Touch();
  ui_.labelAngle[index]->setText(QStringLiteral("Angle:   ") + QString::number(ui_.scrollAngle[index]->value()));
  PlaySound(QStringLiteral("click"));
}

void frmPlayGame::scrollGameSpeed_Change() {
  play_.Touch();
  session().GameSpeed = ui_.scrollGameSpeed->value();
  ui_.labelGameSpeed->setText(QStringLiteral("Game Speed: ") + QString::number(session().GameSpeed));
  PlaySound(QStringLiteral("click"));
}

void frmPlayGame::chkSound_Click() {
  play_.Touch();
  SoundOn_ = ui_.chkSound->isChecked();
}

void frmPlayGame::chkTrajectory_Click() {
  play_.Touch();
  KeepTrajectory_ = ui_.chkTrajectory->isChecked();
}

// While a replay is watched its meteors come from the log, through ReplayMeteor, so no timer may
// start: it would add hazards the recorded set did not have.
void frmPlayGame::chkMeteors_Click() {
  play_.Touch();
  if (watch_) return;
  SetHazardTimers(true, std::nullopt);
}

void frmPlayGame::chkLightning_Click() {
  play_.Touch();
  if (watch_) return;
  SetHazardTimers(std::nullopt, true);
}

void frmPlayGame::chkWind_Click() {
  play_.Touch();
  // The wind is switched before the caption is made, since WindCaption reads the wind that play_
  // holds after the switch.
  play_.SetWindOn(ui_.chkWind->isChecked());
  if (!ui_.chkWind->isChecked()) {
    ui_.chkWind->setText(QStringLiteral("Wind"));
    return;
  }
  ui_.chkWind->setText(QString::fromStdString(game::WindCaption(play_.Wind())));
  ui_.chkWind->setVisible(true);
}
