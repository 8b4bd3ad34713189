// Leaving the game window: Quit (with its questions), the close box, and the fade back to the
// window the set was started from.

#include "game/frmPlayGame.h"

#include <QCheckBox>
#include <QCloseEvent>

#include "common/Services.h"
#include "game/HazardAnimation.h"
#include "game/Timeline.h"
#include "net/DuelSession.h"
#include "shell/Session.h"
#include "shell/Settings.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "shell/modFadeInOut.h"

using basVarnholt::session;
using game::Phase;

void frmPlayGame::cmdQuit_Click() {
  if (closing_ || play_.phase() == Phase::Leaving) return;
  // Stopped before the questions, so that no hazard starts while one is open; answering No to the
  // first restarts them.
  SetHazardTimers(false, false);
  // Closing a replay asks nothing and keeps no setting.
  if (watch_) return Leave();
  if (play_.QuitNeedsConfirmation()) {
    const PromptAnswer answer = services().prompter->Message(
        this, {QString::fromLatin1(basVarnholt::kAppTitle), tr("Are you sure you want to quit this set?"),
               PromptIcon::None, PromptButtons::YesNo, std::nullopt});
    if (answer == PromptAnswer::No) {
      play_.Touch();
      SetHazardTimers(true, true);
      return;
    }
  }
  if (session().GameSpeed != StartGameSpeed_) {
    const PromptAnswer answer = services().prompter->Message(
        this, {tr("Game Speed Setting"),
               tr("I notice you've changed the game speed setting.\n\n"
                              "Would you like to keep this speed setting from now on?"),
               PromptIcon::Question, PromptButtons::YesNo, std::nullopt});
    if (answer == PromptAnswer::Yes) Settings::WriteGameSpeed(session().GameSpeed);
  }
  // In a duel the boxes show the host's choices, which must not overwrite this player's own
  // settings.
  if (!duel_)
    for (const auto& [box, control] : ui_.Boxes()) Settings::WriteBoxSetting(box, control->isChecked());
  if (duel_) duel_->Quit();
  Leave();
}

void frmPlayGame::Leave() {
  play_.Quit();
  session().FadeEnabled = modFadeInOut::SetupFade(this, 255, false);
  fader_->FadeOut(255, 10);
}

void frmPlayGame::StopEverything() {
  // Set first, so that a callback still to come, such as MeteorOver, sees it and does not carry
  // the game on.
  closing_ = true;
  SetHazardTimers(false, false);
  animation_->Stop();
  burst_->Stop();
  hazards_->Stop();
  KeepControlsLook(false);
}

void frmPlayGame::CloseAndShowPlayers() {
  // Runs again from closeEvent when close() is called below, so each step in it must bear being
  // repeated.
  StopEverything();
  close();
  if (duel_ || session().LocalPlayer != 0) {
    net::DuelSession::Finish();
    session().LocalPlayer = 0;
  }
  // watch_ can still be read after close(), because Qt puts off a delete on close until control
  // returns to the event loop.
  WindowRegistry::Show(QString::fromLatin1(watch_ ? WindowNames::kReplays : WindowNames::kGetPlayers));
}

bool frmPlayGame::Form_QueryUnload(bool byUser) {
  if (closing_ || !byUser) return true;
  // The close box is the Quit button while Quit can be pressed, and refused otherwise.
  const Phase phase = play_.phase();
  if (phase == Phase::AwaitingHuman || phase == Phase::NotStarted || phase == Phase::MeteorFalling) cmdQuit_Click();
  // Even when Quit was accepted this close is refused: the window first fades, and
  // CloseAndShowPlayers then closes it with closing_ set.
  return false;
}

void frmPlayGame::closeEvent(QCloseEvent* event) {
  // Qt marks events from the window system as spontaneous, while a close() made in code is not;
  // that separates the user's closes from the program's.
  if (!Form_QueryUnload(event->spontaneous())) {
    event->ignore();
    return;
  }
  StopEverything();
  event->accept();
}
