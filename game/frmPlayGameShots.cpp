// One shot: from the Shoot button through the drawn flight and burst to its judgement.

#include "game/frmPlayGame.h"

#include <QCheckBox>
#include <QScrollBar>

#include "button/ZorButton.h"
#include "common/Standard.h"
#include "common/Support.h"
#include "game/FieldPiece.h"
#include "game/FieldSurface.h"
#include "game/InputLock.h"
#include "game/ReplayWatch.h"
#include "game/ShotDrawing.h"
#include "game/Timeline.h"
#include "shell/Session.h"

namespace {

// Indexed by player number, 1 or 2, so entry 0 is a placeholder.
const QColor kTrail[3] = {QColor(), QColor(255, 0, 0), QColor(255, 0, 255)};

}  // namespace

using basVarnholt::session;
using game::Phase;

// Shared by the local Shoot, the joiner's wait for the host and FireRemote. The hazard timers go
// off with the controls, so that no new hazard starts during a shot.
void frmPlayGame::DisableShotControls() {
  ui_.cmdQuit->SetEnabled(false);
  ui_.cmdShoot->SetEnabled(false);
  ui_.scrollGameSpeed->setEnabled(false);
  for (const auto& [box, control] : ui_.Boxes()) control->setEnabled(false);
  SetPlayerControlsEnabled(play_.Turn(), false);
  if (layout_.compact) ui_.FieldPiece_[1]->setEnabled(false), ui_.FieldPiece_[2]->setEnabled(false);
  SetHazardTimers(false, false);
}


void frmPlayGame::cmdShoot_Click() {
  const Phase phase = play_.phase();
  // A meteor is short: the shot follows as soon as it has fallen.
  if (phase == Phase::MeteorFalling) shootAfterMeteor_ = true;
  if (closing_ || (phase != Phase::AwaitingHuman && phase != Phase::ComputerThinking)) return;
  if (duel_) {
    const int me = play_.Turn();
    // The other player's shots arrive through FireRemote instead, and a second press while the
    // host's answer is pending must not send the shot twice.
    if (RemoteTurn() || awaitingHost_) return;
    if (!duel_->Shoot(play_.RoundNumber(), play_.ShotsInSet(), ui_.scrollSpeed[me]->value(), ui_.scrollAngle[me]->value())) {
      // The joiner's shot flies when the host's record of it comes back.
      awaitingHost_ = true;
      DisableShotControls();
      // Quit is given back because the length of the wait depends on the other side; FireRemote
      // clears awaitingHost_ when the record arrives.
      ui_.cmdQuit->SetEnabled(true);
      return;
    }
  }
  computerSliders_->SetLocked(false);
  DisableShotControls();
  PlaySound(QStringLiteral("shot"));
  FireShot();
}

void frmPlayGame::FireShot() {
  const int me = play_.Turn();
  // The model works out the whole flight and its judgement here, before anything is drawn; the
  // timeline just shows the result.
  const game::Shot shot = play_.Fire(ui_.scrollSpeed[me]->value(), ui_.scrollAngle[me]->value());
  animation_->Clear();
  // Without a kept trajectory a point is given the colour the field already has there, so no trail
  // is left.
  ShotDrawing::AppendFlight(*animation_, *ui_.picGameField, shot, PointWait(), [this, me](game::FieldPoint p) {
    return KeepTrajectory_ ? kTrail[me] : ui_.picGameField->Point(p.x, p.y);
  });
  const game::ShotJudgement& j = shot.judgement;
  if (j.end == game::ShotEnd::OutOfBounds) {
    animation_->Then([this] { PlaySound(QStringLiteral("outofbounds")); });
  } else {
    AppendExplode(*animation_, j.burst.x, j.burst.y, false);
  }
  animation_->Start([this] { ResolveShot(); });
}

double frmPlayGame::PointWait() const { return Support::DelayNanoseconds(Support::DelayCount(session().GameSpeed)); }

void frmPlayGame::PlaySound(const QString& name) const {
  if (SoundOn_) Standard::PlayWave(name);
}

// The look of the burst is chosen when it is appended, not when it plays, from the flags play_
// holds at that moment.
void frmPlayGame::AppendExplode(Timeline& timeline, int x, int y, bool meteorStrike) {
  const game::ShotFlags& f = play_.Flags();
  const game::BurstLook b = game::BurstFor({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, f.SelfHit,
                                           f.DirectHit, f.NearMiss, meteorStrike);
  ShotDrawing::AppendBurst(timeline, *ui_.picGameField, b, PointWait(),
                           [this](const QString& sound) { PlaySound(sound); });
  timeline.Then([this] { drawWidth_ = 1; });
}

void frmPlayGame::Explode(int x, int y, bool meteorStrike, std::function<void()> then) {
  burst_->Clear();
  AppendExplode(*burst_, x, y, meteorStrike);
  burst_->Start(std::move(then));
}

// Resolve comes first because both checks below look at the set as the shot left it: a replay
// compares it with its log, a duel hands over its digest to be agreed on. If CheckShot returns
// false, no further turn is started from here.
void frmPlayGame::ResolveShot() {
  if (closing_) return;
  const game::AfterShot after = play_.Resolve();
  if (watch_ && !watch_->CheckShot(play_)) return;
  if (duel_) {
    // The next turn only once both games agree on where this shot has left the set.
    duel_->Resolved(play_.ShotsInSet(), replay::Digest{play_.Digest()}, [this, after] {
      // The agreement may come after the window has begun to close, so closing_ is tested again.
      if (closing_) return;
      if (after == game::AfterShot::NextTurn) return BeginTurn();
      EndRound();
    });
    return;
  }
  if (after == game::AfterShot::NextTurn) {
    BeginTurn();
  } else {
    EndRound();
  }
}
