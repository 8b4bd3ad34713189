/*
 * Takes a set from the opening of its window to the last summary. Once the window is up,
 * Form_Activate loads the options and calls StartRound, which draws the field and hands over to
 * BeginTurn; that leads to HumanTurn, ComputerTurn or EndRound, and closing a round's summary
 * leads to the next StartRound or to EndSet. The rules live in play_, so the window asks it whose
 * turn it is and sets the controls to match. watch_ (a replay) and duel_ (a network game) are null
 * in an ordinary set; when set, they change where options, shots and hazards come from.
 */
#include "game/frmPlayGame.h"

#include "net/DuelSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Players.h"
#include "common/Support.h"
#include "game/BattlefieldPainter.h"
#include "game/FieldPiece.h"
#include "game/FieldSurface.h"
#include "game/HazardAnimation.h"
#include "game/HazardTimer.h"
#include "game/InputLock.h"
#include "game/SameLookWhenDisabled.h"
#include "game/PlayGameControls.h"
#include "game/ShotDrawing.h"
#include "game/Timeline.h"
#include "game/ReplayWatch.h"
#include "game/Wind.h"
#include "shell/Session.h"
#include "shell/Settings.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmPlayGame);

using basVarnholt::session;
using game::Phase;

namespace {

// A value outside the three levels gives an empty string, so the frame title is then the player's
// name alone.
QString SkillSuffix(std::int16_t skill) {
  switch (static_cast<Skill>(skill)) {
    case Skill::Good: return QCoreApplication::translate("frmPlayGame", " (Skill level: Good)");
    case Skill::Fair: return QCoreApplication::translate("frmPlayGame", " (Skill level: Fair)");
    case Skill::Poor: return QCoreApplication::translate("frmPlayGame", " (Skill level: Poor)");
  }
  return QString();
}

}  // namespace

frmPlayGame::frmPlayGame(QWidget* parent)
    : QWidget(parent), play_(session(), *services().random, *services().clock), watch_(ReplayWatch::Take()) {
  auto& s = session();
  // The replay bar needs the top row that the Small layout gives to Shoot.
  if (watch_) s.ScreenSize = std::max<std::int16_t>(s.ScreenSize, 2);
  // A count below 1 means the session brought no usable number of rounds, so the stored setting
  // fills in.
  if (s.NumRounds < 1) s.NumRounds = Settings::NumRounds();
  animation_ = new Timeline(this);
  burst_ = new Timeline(this);
  fader_ = new Fader(this, [this] { CloseAndShowPlayers(); });

  setWindowTitle(tr(" %1 Playing Field").arg(QString::fromLatin1(basVarnholt::kAppTitle)));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  setFont(font);

  // Build has to come first: the hazard animation, ConnectHandlers and Apply all work on the
  // controls it creates.
  ui_.Build(this);
  hazards_ = new HazardAnimation(*ui_.picGameField, this);
  ConnectHandlers();
  // A session size outside 1 to 3 falls back to the stored setting. A replay has already turned 0
  // or 1 into 2 above, so those values reach this line only in other games.
  layout_ = PlayGameControls::LayoutOnScreen(s.ScreenSize >= 1 && s.ScreenSize <= 3 ? s.ScreenSize
                                                                                  : Settings::ScreenSize());
  ui_.Apply(layout_, this);
  if (watch_) WatchReplay();

  // A group box reads a single & in its title as the mark of a shortcut key, so player names are
  // converted before they are shown.
  ui_.frame[1]->setTitle(LiteralAmpersands(s.PlayerNames[1]));
  QString second = ShownPlayerName(s.PlayerNames[2]);
  if (play_.AgainstComputer()) second += SkillSuffix(s.SkillLevel);
  ui_.frame[2]->setTitle(LiteralAmpersands(second));
  DescribeForAssistiveTechnology();
  // duel_ is a QPointer and turns null if the duel object is destroyed before this window, so test
  // it before use, also in callbacks that run later.
  if (net::DuelSession* duel = net::DuelSession::Active()) duel_ = duel->duel();
  if (duel_) ListenToDuel();
}

void frmPlayGame::DescribeForAssistiveTechnology() {
  for (std::size_t n = 1; n <= 2; ++n) {
    ui_.scrollSpeed[n]->setAccessibleName(tr("Speed"));
    ui_.scrollAngle[n]->setAccessibleName(tr("Angle"));
    const QString player = ShownPlayerName(basVarnholt::session().PlayerNames[n]);
    // Both players' sliders carry the same accessible names, so the description is what tells them
    // apart.
    ui_.scrollSpeed[n]->setAccessibleDescription(player);
    ui_.scrollAngle[n]->setAccessibleDescription(player);
    ui_.FieldPiece_[n]->setAccessibleDescription(player);
  }
  ui_.scrollGameSpeed->setAccessibleName(tr("Game Speed"));
}

frmPlayGame::~frmPlayGame() {
  closing_ = true;
  // The summary is a child of this window, so QWidget's destructor deletes it after the members
  // here are gone. Without the disconnect its destroyed signal would still run the handler from
  // ShowSummary on them.
  if (summary_) disconnect(summary_, nullptr, this, nullptr);
}

bool frmPlayGame::Animating() const { return animation_->Running(); }

int frmPlayGame::Second() const { return services().clock->SecondMilliseconds(); }

void frmPlayGame::ConnectHandlers() {
  for (int i = 1; i <= 2; ++i) {
    connect(ui_.FieldPiece_[i], &FieldPiece::Click, this, [this, i] { FieldPiece_Click(i); });
    connect(ui_.scrollSpeed[i], &QScrollBar::valueChanged, this, [this, i] { scrollSpeed_Change(i); });
    connect(ui_.scrollAngle[i], &QScrollBar::valueChanged, this, [this, i] { scrollAngle_Change(i); });
  }
  // While the computer aims its sliders move in an active frame, but no one else may move them.
  computerSliders_ = new InputLock(this);
  // Only player 2's sliders are watched, because the computer always plays as player 2.
  computerSliders_->Watch(ui_.scrollSpeed[2]);
  computerSliders_->Watch(ui_.scrollAngle[2]);
  connect(ui_.scrollGameSpeed, &QScrollBar::valueChanged, this, [this] { scrollGameSpeed_Change(); });
  connect(ui_.cmdShoot, &ZorButton::Click, this, [this] { cmdShoot_Click(); });
  connect(ui_.cmdQuit, &ZorButton::Click, this, [this] { cmdQuit_Click(); });
  // toggled also fires when code changes a box, so loading the preferences runs these handlers too
  // unless the signals are blocked.
  connect(ui_.chkSound, &QCheckBox::toggled, this, [this] { chkSound_Click(); });
  connect(ui_.chkTrajectory, &QCheckBox::toggled, this, [this] { chkTrajectory_Click(); });
  connect(ui_.chkMeteors, &QCheckBox::toggled, this, [this] { chkMeteors_Click(); });
  connect(ui_.chkLightning, &QCheckBox::toggled, this, [this] { chkLightning_Click(); });
  connect(ui_.chkWind, &QCheckBox::toggled, this, [this] { chkWind_Click(); });
  connect(ui_.timerMeteors, &HazardTimer::timeout, this, &frmPlayGame::timerMeteors_Timer);
  connect(ui_.timerLightning, &HazardTimer::timeout, this, &frmPlayGame::timerLightning_Timer);
  // In the clock's milliseconds, which tests shorten like its seconds.
  const auto quietLeft = [this] {
    // Scales real milliseconds to the clock's second: 2000 left stays 2000 when a second is 1000,
    // but becomes 20 when it is 10. The cap of one hour keeps the result within an int.
    return static_cast<int>(std::min<std::int64_t>(play_.QuietMillisecondsLeft() * Second() / 1000, 3'600'000));
  };
  ui_.timerMeteors->SetQuietLeft(quietLeft);
  ui_.timerLightning->SetQuietLeft(quietLeft);
}

// ---- Set start and rounds ------------------------------------------------------------------

void frmPlayGame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The set starts once the window is up; later activations (a summary closing) do nothing.
  if (!activated_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPlayGame::Form_Activate() {
  // showEvent can queue this more than once if the window is shown again before the first call
  // runs; the flag lets only the first start the set.
  if (activated_) return;
  activated_ = true;
  ui_.cmdShoot->Refresh();
  ui_.cmdQuit->Refresh();
  ui_.picGameField->Clear();
  if (watch_) {
    LoadReplayOptions();
  } else {
    LoadPreferences();
    for (int i = 1; i <= 2; ++i) ui_.FieldPiece_[i]->setToolTip(tr(" Click here to shoot "));
    StartMoveLog();
  }
  // The options must be in place by now, because StartRound reads the wind box to decide whether
  // this round has wind.
  play_.StartSet();
  StartRound();
}

void frmPlayGame::LoadPreferences() {
  session().GameSpeed = Settings::GameSpeed();
  // Remembered so that cmdQuit_Click can tell whether the speed was changed during the set and
  // offer to keep it.
  StartGameSpeed_ = session().GameSpeed;
  if (duel_) {
    // The host's choices for the set, set quietly: a wind drawn here from each machine's own
    // settings would put the two games' streams apart.
    const net::DuelOptions& o = duel_->Options();
    for (const auto& [box, control] : ui_.Boxes()) {
      // A blocker on a null pointer blocks nothing, so Sound and Trajectory, which stay each
      // player's own choice, still run their handlers.
      const QSignalBlocker quiet(box == Settings::Box::Sound || box == Settings::Box::Trajectory ? nullptr : control);
      control->setChecked(box == Settings::Box::Wind        ? o.wind
                          : box == Settings::Box::Meteors   ? o.meteors
                          : box == Settings::Box::Lightning ? o.lightning
                                                            : Settings::BoxSetting(box) == 1);
    }
  } else {
    for (const auto& [box, control] : ui_.Boxes()) control->setChecked(Settings::BoxSetting(box) == 1);
  }
  // Comes after the boxes are set, since a timer starts only while its box is ticked, and the
  // quiet changes above ran no handler that could start one.
  SetHazardTimers(true, true);
}

void frmPlayGame::StartRound() {
  if (watch_) watch_->RoundStarted();
  for (int i = 1; i <= 2; ++i) {
    // setValue runs the change handler only for a slider that is not already at this value.
    ui_.scrollAngle[i]->setValue(75);
    ui_.scrollSpeed[i]->setValue(300);
  }
  play_.StartRound(ui_.chkWind->isChecked());
  ui_.labelRoundNumber->setText(tr("Round %1 of %2").arg(play_.RoundNumber()).arg(session().NumRounds));
  if (ui_.chkWind->isChecked()) ui_.chkWind->setText(WindText(play_.Wind()));
  DrawBattlefield();
  BeginTurn();
}

int frmPlayGame::PenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // A screen 800 pixels wide gives 1 and one of 1024 gives 2; with no screen known the pen stays
  // at 1.
  return screen && screen->geometry().width() > 800 ? 2 : 1;
}

void frmPlayGame::DrawBattlefield() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const game::Battlefield& field = play_.Field();
  // Kept for later lightning, whose bolts use this width. A fallen meteor sets it to 1, which
  // lasts until the field is drawn again.
  drawWidth_ = PenWidth();
  game::PaintBattlefield(*ui_.picGameField, field, drawWidth_);
  for (int i = 1; i <= 2; ++i) {
    const game::PieceBox box = game::PieceBoxAt(field.PieceX[i], field.PieceY[i]);
    ui_.FieldPiece_[i]->setGeometry(ui_.picGameField->ToPixels(box.left, box.top, box.width, box.height));
    ui_.FieldPiece_[i]->show();
  }
  QApplication::restoreOverrideCursor();
}

void frmPlayGame::SetPlayerControlsEnabled(int player, bool enabled) {
  ui_.frame[player]->setEnabled(enabled);
  ui_.scrollSpeed[player]->setEnabled(enabled);
  ui_.scrollAngle[player]->setEnabled(enabled);
  ui_.labelSpeed[player]->setEnabled(enabled);
  ui_.labelAngle[player]->setEnabled(enabled);
  // In the compact layout the pieces are left alone here; ShowTurn enables both of them itself.
  if (!layout_.compact) ui_.FieldPiece_[player]->setEnabled(enabled);
}

// The player whose turn it is gets an active frame; the other one's is greyed (or, in the
// Small layout, hidden).
void frmPlayGame::ShowTurn() {
  // The players are numbered 1 and 2, so 3 minus one gives the other.
  const int me = play_.Turn(), other = 3 - me;
  if (layout_.compact) {
    ui_.frame[other]->hide();
    ui_.frame[me]->show();
    SetPlayerControlsEnabled(me, true);
    ui_.FieldPiece_[1]->setEnabled(true);
    ui_.FieldPiece_[2]->setEnabled(true);
  } else {
    SetPlayerControlsEnabled(other, false);
    SetPlayerControlsEnabled(me, true);
  }
  for (int i = 1; i <= 2; ++i) {
    ui_.labelMenLeft[i]->setText(tr("Men Left: %1").arg(play_.MenLeft(i)));
    ui_.labelMenLeft[i]->setEnabled(i == me);
  }
}

void frmPlayGame::BeginTurn() {
  ShowTurn();
  // ShowTurn has run before this, so the loser's frame and men count are already on show when the
  // message below appears.
  switch (play_.BeginTurn()) {
    case game::TurnStart::NoMen: {
      const QString name = session().PlayerNames[play_.Turn()];
      services().prompter->Message(this, {tr("%1 loses this round!").arg(name),
                                          tr("%1-\n\nYou can't shoot because you have no men left!").arg(name),
                                          PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
      // Reached only after the message is answered, so the wait for the summary does not start
      // behind it.
      EndRound();
      break;
    }
    case game::TurnStart::Computer: ComputerTurn(); break;
    case game::TurnStart::Human: HumanTurn(); break;
  }
}

void frmPlayGame::HumanTurn() {
  if (watch_) return WatchHumanTurn();
  ui_.scrollGameSpeed->setEnabled(true);
  ui_.scrollGameSpeed->setValue(session().GameSpeed);
  ui_.chkTrajectory->setEnabled(true);
  chkTrajectory_Click();
  play_.Touch();
  ui_.chkSound->setEnabled(true);
  chkSound_Click();
  // In a duel these three boxes hold the host's choices, and a change on one machine alone would
  // make the two games differ.
  ui_.chkMeteors->setEnabled(!duel_);
  ui_.chkLightning->setEnabled(!duel_);
  SetHazardTimers(true, true);
  ui_.chkWind->setEnabled(!duel_);
  ui_.cmdQuit->SetEnabled(true);
  UpdateTabOrder();
  // The other player's turn: nothing to aim here, only Quit and the local preferences.
  ui_.cmdShoot->SetEnabled(!RemoteTurn());
  if (RemoteTurn()) {
    SetPlayerControlsEnabled(play_.Turn(), false);
    // Not on Quit: an Enter from habit must not end the set.
    ui_.scrollGameSpeed->setFocus(Qt::OtherFocusReason);
  } else {
    ui_.cmdShoot->setFocus(Qt::OtherFocusReason);
  }
  // Deferred to the event loop so that the turn is fully set up before a shot from the other side
  // is handled.
  if (duel_) QTimer::singleShot(0, this, [this] { PumpDuel(); });
}


void frmPlayGame::UpdateTabOrder() {
  const int n = play_.Turn();
  // The chain starts with the sliders of the player to move, so it has to be rebuilt for each
  // human turn.
  QWidget* chain[] = {ui_.scrollSpeed[n],  ui_.scrollAngle[n], ui_.cmdShoot,     ui_.scrollGameSpeed,
                      ui_.chkSound,       ui_.chkTrajectory,  ui_.chkMeteors,   ui_.chkLightning,
                      ui_.chkWind,        ui_.cmdQuit};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(chain[i], chain[i + 1]);
}

// Nothing can be used and no hazard runs while the computer thinks: a second's wait, its aim
// moves player 2's sliders, a quarter of a second more, then it presses Shoot.
void frmPlayGame::ComputerTurn() {
  DisableShotControls();
  SetPlayerControlsEnabled(2, true);
  // The call above also enabled the computer's own piece; it is switched off again so that a click
  // on it cannot shoot.
  if (!layout_.compact) ui_.FieldPiece_[2]->setEnabled(false);
  computerSliders_->SetLocked(true);
  Support::After(this, Second(), [this] {
    const auto state = [](const QScrollBar* s) { return AimSlider{s->value(), s->minimum(), s->maximum()}; };
    // The decision gets the sliders' values and limits and returns a list of changes, applied in
    // order, so the aim shows on screen as a player's would.
    const AimResult aim = play_.ComputerDecision(state(ui_.scrollSpeed[2]), state(ui_.scrollAngle[2]));
    for (const AimChange& change : aim.changes)
      (change.slider == AimChange::Speed ? ui_.scrollSpeed[2] : ui_.scrollAngle[2])->setValue(change.value);
    Support::After(this, Second() / 4, [this] { cmdShoot_Click(); });
  });
}

void frmPlayGame::EndRound() {
  play_.EndRound();
  // Done before the summary opens, so the other side need not wait for this player to close it.
  if (duel_ && play_.LastRound()) duel_->Finish();
  Support::After(this, Second(), [this] {
    ShowSummary([this] {
      if (play_.LastRound()) {
        EndSet();
      } else {
        StartRound();
      }
    });
  });
}

void frmPlayGame::EndSet() {
  if (duel_ && duel_->stage() == net::Duel::Stage::Over) {
    // The other side's last word is still on its way: the set counts once it is in.
    connect(duel_, &net::Duel::Ended, this, [this](net::DuelEnd why) {
      if (why == net::DuelEnd::Finished) EndSet();
    });
    return;
  }
  // A duel that ended in another way is not counted as a played set, and no final summary follows.
  if (duel_ && duel_->EndedBy() != net::DuelEnd::Finished) return;
  play_.EndSet();
  setCursor(Qt::BusyCursor);
  Support::After(this, Second(), [this] {
    unsetCursor();
    // Closing the last summary acts as pressing Quit, so the settings are saved and the window
    // fades on the same path.
    ShowSummary([this] { cmdQuit_Click(); });
  });
}

void frmPlayGame::ShowSummary(std::function<void()> whenClosed) {
  QWidget* summary = WindowRegistry::Instance(QString::fromLatin1(WindowNames::kSummary));
  // Changing the parent replaces the window flags, so they are passed on with Qt::Window added;
  // otherwise the summary could end up embedded in the game window.
  summary->setParent(this, summary->windowFlags() | Qt::Window);
  summary->setWindowModality(Qt::WindowModal);
  summary_ = summary;
  // The game goes on when the summary is destroyed, not when it is merely hidden, so the summary
  // has to delete itself on closing.
  connect(summary, &QObject::destroyed, this, [this, whenClosed] {
    summary_ = nullptr;
    if (closing_) return;
    // Where no window manager hands the keyboard back from the closed summary, take it.
    activateWindow();
    whenClosed();
  });
  summary->show();
}

void frmPlayGame::changeEvent(QEvent* event) {
  // When the helper reports the event as handled, QWidget must not see it, as its own handling
  // would repaint the controls.
  if (!EnabledChangeWithoutRepaint(this, event)) QWidget::changeEvent(event);
}

