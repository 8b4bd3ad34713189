// The game window in a network duel: the shared seed, the records that travel, and the
// other side's shots and the host's hazards applied once this game waits for a human.

#include <QScrollBar>
#include <QTimer>

#include "button/ZorButton.h"
#include "common/Services.h"
#include "game/FieldSurface.h"
#include "game/WeatherPainter.h"
#include "game/frmPlayGame.h"
#include "net/DuelSession.h"
#include "shell/Session.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"

using basVarnholt::session;
using game::Phase;

// In a duel only the host's timers start hazards; the joiner's come from its records.
bool frmPlayGame::OwnHazards() const { return !duel_ || duel_->role() == net::Role::Host; }

bool frmPlayGame::RemoteTurn() const { return duel_ && play_.Turn() != session().LocalPlayer; }

// The duel's seed and records go through the move log (StartMoveLog); here the window
// listens for what the other side sends and for the duel's end.
void frmPlayGame::ListenToDuel() {
  connect(duel_, &net::Duel::EventsWaiting, this, [this] { QTimer::singleShot(0, this, [this] { PumpDuel(); }); });
  connect(duel_, &net::Duel::Ended, this, [this](net::DuelEnd why, const QString& message) {
    if (why != net::DuelEnd::Finished && why != net::DuelEnd::LocalQuit) DuelEnded(message);
  });
}

void frmPlayGame::PumpDuel() {
  if (!duel_ || closing_ || play_.phase() != Phase::AwaitingHuman) return;
  const std::optional<net::Message> event =
      duel_->NextEvent(play_.RoundNumber(), play_.ShotsInSet(), play_.Turn(), play_.Draws());
  if (!event) return;
  if (event->kind == net::Kind::Shoot) return FireRemote(2, event->speed, event->angle);
  if (event->kind == net::Kind::Shot) {
    const auto& shot = std::get<replay::Shot>(*event->record);
    play_.SkipTo(shot.draws);
    return FireRemote(shot.player, shot.speed, shot.angle);
  }
  const auto& hazard = std::get<replay::Hazard>(*event->record);
  play_.SkipTo(hazard.draws);
  if (hazard.kind == replay::HazardKind::Meteor) return ShowMeteor(play_.ReplayMeteor(game::ColoursOf(*ui_.picGameField)));
  ShowLightning(play_.ReplayLightning(hazard.sound));
}

// A shot decided on the other side (or the joiner's own, confirmed by the host): the sliders
// show it, then it flies as any shot does.
void frmPlayGame::FireRemote(int player, int speed, int angle) {
  awaitingHost_ = false;
  ui_.scrollSpeed[player]->setValue(speed);
  ui_.scrollAngle[player]->setValue(angle);
  DisableShotControls();
  PlaySound(QStringLiteral("shot"));
  FireShot();
}

void frmPlayGame::DuelEnded(const QString& message) {
  if (closing_) return;
  StopEverything();
  play_.Abandon();
  if (summary_) {
    disconnect(summary_, nullptr, this, nullptr);
    summary_->close();
  }
  services().prompter->Message(this, {tr("Network duel"), message, PromptIcon::Exclamation,
                                      PromptButtons::Ok, std::nullopt});
  close();
  net::DuelSession::Finish();
  session().LocalPlayer = 0;
  WindowRegistry::Show(QString::fromLatin1(WindowNames::kGetPlayers));
}
