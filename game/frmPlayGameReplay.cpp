// The game window and its replays: every set it plays with a seed of its own is kept as one,
// and a kept replay is watched in the same window, its moves made from the log.

#include "game/frmPlayGame.h"

#include <QCheckBox>
#include <QDir>
#include <QScrollBar>

#include "button/ZorButton.h"
#include "common/Services.h"
#include "common/Version.h"
#include "game/FieldPiece.h"
#include "game/FieldSurface.h"
#include "game/ReplayStore.h"
#include "game/ReplayWatch.h"
#include "game/WeatherPainter.h"
#include "shell/Session.h"
#include "shell/Settings.h"

using basVarnholt::session;

// Every set with a seed of its own is kept as a replay once it ends or is left.
void frmPlayGame::StartMoveLog() {
  // A network duel's set comes from the seed both sides made.
  const std::optional<std::uint64_t> seed = duel_ ? std::optional(duel_->Seed()) : services().random->SeedForSet();
  if (!seed) return;
  play_.UseSeed(*seed);
  replayStarted_ = services().clock->Now().toUTC();
  const replay::Header header{replay::kFormatVersion, Version::kString,
                              replayStarted_.toString(Qt::ISODate).toStdString()};
  const replay::SetOptions options{session().NumRounds, static_cast<int>(layout_.size),
                                   ui_.chkWind->isChecked(),  ui_.chkMeteors->isChecked(),
                                   ui_.chkLightning->isChecked(), ui_.chkSound->isChecked()};
  play_.StartRecording(
      [this](const replay::Record& record) {
        KeepRecord(record);
        if (duel_) duel_->Recorded(record, play_.RoundNumber(), play_.ShotsInSet());
      },
      header, options);
}

void frmPlayGame::KeepRecord(const replay::Record& record) {
  replayLog_ += replay::ToLine(record) + '\n';
  if (!std::holds_alternative<replay::End>(record)) return;
  QString why;
  if (!replay::SaveReplay(replayLog_, replayStarted_, session().PlayerNames[1], session().PlayerNames[2],
                          Settings::ReplaysKept(), &why))
    qWarning("The replay of this set was not kept: %s", qPrintable(why));
}

// The set's own boxes, the viewer's sound and trajectory; the seed last, since checking Wind
// draws a wind.
void frmPlayGame::LoadReplayOptions() {
  session().GameSpeed = Settings::GameSpeed();
  StartGameSpeed_ = session().GameSpeed;
  const replay::SetOptions& o = watch_->Options();
  ui_.chkSound->setChecked(Settings::BoxSetting(Settings::Box::Sound) == 1);
  ui_.chkTrajectory->setChecked(Settings::BoxSetting(Settings::Box::Trajectory) == 1);
  ui_.chkMeteors->setChecked(o.meteors);
  ui_.chkLightning->setChecked(o.lightning);
  ui_.chkWind->setChecked(o.wind);
  for (const auto& [box, control] : ui_.Boxes()) control->setEnabled(false);
  play_.UseSeed(watch_->Seed());
}

void frmPlayGame::WatchReplay() {
  setWindowTitle(tr(" %1 Replay").arg(QString::fromLatin1(basVarnholt::kAppTitle)));
  ui_.cmdQuit->SetCaption(tr("Close Replay <Esc>"));
  const game::TwipRect& quit = layout_.cmdQuit;
  watch_->BuildBar(this, QRect(105, quit.top, quit.left - 210, quit.height), Second());
  const auto inStep = [this](std::uint64_t draws) {
    if (play_.SkipTo(draws)) return true;
    ReplayDisagrees(QStringLiteral("the random draws differ"));
    return false;
  };
  watch_->SetMoves({
      [this, inStep](std::uint64_t draws) {
        if (inStep(draws)) ShowMeteor(play_.ReplayMeteor(game::ColoursOf(*ui_.picGameField)));
      },
      [this, inStep](std::uint64_t draws, bool sound) {
        if (inStep(draws)) ShowLightning(play_.ReplayLightning(sound));
      },
      [this, inStep](std::uint64_t draws, bool on) {
        if (inStep(draws)) ui_.chkWind->setChecked(on);
      },
      [this, inStep](std::uint64_t draws, int speed, int angle) {
        if (!inStep(draws)) return;
        const int me = play_.Turn();
        ui_.scrollSpeed[me]->setValue(speed);
        ui_.scrollAngle[me]->setValue(angle);
        cmdShoot_Click();
      },
      [this] {
        services().prompter->Message(this, {windowTitle().trimmed(), tr("Here the set was left."),
                                            PromptIcon::Information, PromptButtons::Ok, std::nullopt});
        Leave();
      },
      [this](const QString& why) { ReplayDisagrees(why); },
  });
}

void frmPlayGame::ReplayDisagrees(const QString& why) {
  StopEverything();
  closing_ = false;
  services().prompter->Message(
      this, {windowTitle().trimmed(),
             tr("%1\n\ndoes not agree with the set it was made from (%2), so it is not shown any further.")
                 .arg(QDir::toNativeSeparators(watch_->Path()), why),
             PromptIcon::Exclamation, PromptButtons::Ok, std::nullopt});
  Leave();
}

// Only what changes the view works: the game speed, the replay's own buttons and Close.
void frmPlayGame::WatchHumanTurn() {
  const int me = play_.Turn();
  ui_.scrollSpeed[me]->setEnabled(false);
  ui_.scrollAngle[me]->setEnabled(false);
  if (!layout_.compact) ui_.FieldPiece_[me]->setEnabled(false);
  ui_.scrollGameSpeed->setEnabled(true);
  ui_.scrollGameSpeed->setValue(session().GameSpeed);
  ui_.chkTrajectory->setEnabled(false);
  chkTrajectory_Click();
  chkSound_Click();
  ui_.cmdQuit->SetEnabled(true);
  watch_->TurnStarted();
  watch_->HumanTurn(play_);
}
