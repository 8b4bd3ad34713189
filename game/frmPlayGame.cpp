#include "game/frmPlayGame.h"

#include "common/Version.h"
#include "net/DuelSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <utility>

#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Players.h"
#include "common/Standard.h"
#include "common/Support.h"
#include "common/Twips.h"
#include "game/BattlefieldPainter.h"
#include "game/FieldPiece.h"
#include "game/FieldSurface.h"
#include "game/Flight.h"
#include "game/FocusRing.h"
#include "game/HazardAnimation.h"
#include "game/Impacts.h"
#include "game/InputLock.h"
#include "game/PlayGameControls.h"
#include "game/ShotDrawing.h"
#include "game/SliderKeys.h"
#include "game/Timeline.h"
#include "game/WeatherPainter.h"
#include "game/Wind.h"
#include "shell/Settings.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmPlayGame);

using basVarnholt::session;
using game::Phase;

namespace {

const QColor kTrail[3] = {QColor(), QColor(255, 0, 0), QColor(255, 0, 255)};

QString SkillSuffix(std::int16_t skill) {
  switch (static_cast<Skill>(skill)) {
    case Skill::Good: return QStringLiteral(" (Skill level: Good)");
    case Skill::Fair: return QStringLiteral(" (Skill level: Fair)");
    case Skill::Poor: return QStringLiteral(" (Skill level: Poor)");
  }
  return QString();
}

std::int16_t RoundsFor(std::int16_t option) { return option == 1 ? 5 : option == 3 ? 20 : 10; }

}  // namespace

frmPlayGame::frmPlayGame(QWidget* parent)
    : QWidget(parent), play_(session(), *services().random, *services().clock) {
  auto& s = session();
  if (s.NumRounds < 1) s.NumRounds = RoundsFor(Settings::NumRoundsOption());
  animation_ = new Timeline(this);
  burst_ = new Timeline(this);
  fader_ = new Fader(this, [this] { CloseAndShowPlayers(); });

  setWindowTitle(QStringLiteral(" ") + QString::fromLatin1(basVarnholt::kAppTitle) + QStringLiteral(" Playing Field"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  setFont(font);

  ui_.Build(this);
  hazards_ = new HazardAnimation(*ui_.picGameField, this);
  ConnectHandlers();
  layout_ = PlayGameControls::LayoutOnScreen(s.ScreenSize >= 1 && s.ScreenSize <= 3 ? s.ScreenSize
                                                                                  : Settings::ScreenSize());
  ui_.Apply(layout_, this);

  ui_.frame[1]->setTitle(LiteralAmpersands(s.PlayerNames[1]));
  QString second = s.PlayerNames[2];
  if (play_.AgainstComputer()) second += SkillSuffix(s.SkillLevel);
  ui_.frame[2]->setTitle(LiteralAmpersands(second));
  DescribeForAssistiveTechnology();
  if (net::DuelSession* duel = net::DuelSession::Active()) duel_ = duel->duel();
  if (duel_) StartDuelRecording();
}

// In a duel only the host's timers start hazards; the joiner's come from its records.
bool frmPlayGame::OwnHazards() const { return !duel_ || duel_->role() == net::Role::Host; }

bool frmPlayGame::RemoteTurn() const { return duel_ && play_.Turn() != session().LocalPlayer; }

// Both games play from the shared seed; the host's records of its shots and hazards go to
// the joiner, and whatever the other side sends is applied once this game waits for a human.
void frmPlayGame::StartDuelRecording() {
  play_.UseSeed(duel_->Seed());
  const net::DuelOptions& o = duel_->Options();
  play_.StartRecording([this](const replay::Record& r) { if (duel_) duel_->Recorded(r, play_.RoundNumber(), play_.ShotsInSet()); },
                       {replay::kFormatVersion, Version::kString, {}},
                       {o.rounds, session().ScreenSize, o.wind, o.meteors, o.lightning, false});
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
  if (hazard.kind == replay::HazardKind::Meteor) return RunMeteor(play_.ReplayMeteor(game::ColoursOf(*ui_.picGameField)));
  RunStrike(play_.ReplayLightning(hazard.sound));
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
  session().SetCompleted = false;
  play_.Quit();
  if (summary_) {
    disconnect(summary_, nullptr, this, nullptr);
    summary_->close();
  }
  services().prompter->Message(this, {QStringLiteral("Network duel"), message, PromptIcon::Exclamation,
                                      PromptButtons::Ok, std::nullopt});
  close();
  net::DuelSession::Finish();
  session().LocalPlayer = 0;
  WindowRegistry::Show(QString::fromLatin1(WindowNames::kGetPlayers));
}

void frmPlayGame::DescribeForAssistiveTechnology() {
  for (std::size_t n = 1; n <= 2; ++n) {
    ui_.scrollSpeed[n]->setAccessibleName(QStringLiteral("Speed"));
    ui_.scrollAngle[n]->setAccessibleName(QStringLiteral("Angle"));
    ui_.scrollSpeed[n]->setAccessibleDescription(basVarnholt::session().PlayerNames[n]);
    ui_.scrollAngle[n]->setAccessibleDescription(basVarnholt::session().PlayerNames[n]);
  }
  ui_.scrollGameSpeed->setAccessibleName(QStringLiteral("Game Speed"));
  FocusRing::Watch(this);
}

frmPlayGame::~frmPlayGame() {
  closing_ = true;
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
  computerSliders_->Watch(ui_.scrollSpeed[2]);
  computerSliders_->Watch(ui_.scrollAngle[2]);
  connect(ui_.scrollGameSpeed, &QScrollBar::valueChanged, this, [this] { scrollGameSpeed_Change(); });
  connect(ui_.cmdShoot, &ZorButton::Click, this, [this] { cmdShoot_Click(); });
  connect(ui_.cmdQuit, &ZorButton::Click, this, [this] { cmdQuit_Click(); });
  connect(ui_.chkSound, &QCheckBox::toggled, this, [this] { chkSound_Click(); });
  connect(ui_.chkTrajectory, &QCheckBox::toggled, this, [this] { chkTrajectory_Click(); });
  connect(ui_.chkMeteors, &QCheckBox::toggled, this, [this] { chkMeteors_Click(); });
  connect(ui_.chkLightning, &QCheckBox::toggled, this, [this] { chkLightning_Click(); });
  connect(ui_.chkWind, &QCheckBox::toggled, this, [this] { chkWind_Click(); });
  connect(ui_.timerMeteors, &QTimer::timeout, this, &frmPlayGame::timerMeteors_Timer);
  connect(ui_.timerLightning, &QTimer::timeout, this, &frmPlayGame::timerLightning_Timer);
}

// ---- Set start and rounds ------------------------------------------------------------------

void frmPlayGame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The set starts once the window is up; later activations (a summary closing) do nothing.
  if (!activated_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPlayGame::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  ui_.cmdShoot->Refresh();
  ui_.cmdQuit->Refresh();
  ui_.picGameField->Clear();
  LoadPreferences();
  for (int i = 1; i <= 2; ++i) ui_.FieldPiece_[i]->setToolTip(QStringLiteral(" Click here to shoot "));
  play_.StartSet();
  StartRound();
}

void frmPlayGame::LoadPreferences() {
  session().GameSpeed = Settings::GameSpeed();
  StartGameSpeed_ = session().GameSpeed;
  if (duel_) {
    // The host's choices for the set, set quietly: a wind drawn here from each machine's own
    // settings would put the two games' streams apart.
    const net::DuelOptions& o = duel_->Options();
    for (const auto& [box, control] : ui_.Boxes()) {
      const QSignalBlocker quiet(box == Settings::Box::Sound || box == Settings::Box::Trajectory ? nullptr : control);
      control->setChecked(box == Settings::Box::Wind        ? o.wind
                          : box == Settings::Box::Meteors   ? o.meteors
                          : box == Settings::Box::Lightning ? o.lightning
                                                            : Settings::BoxSetting(box) == 1);
    }
  } else {
    for (const auto& [box, control] : ui_.Boxes()) control->setChecked(Settings::BoxSetting(box) == 1);
  }
  SetHazardTimers(true);
}

void frmPlayGame::StartRound() {
  for (int i = 1; i <= 2; ++i) {
    ui_.scrollAngle[i]->setValue(75);
    ui_.scrollSpeed[i]->setValue(300);
  }
  play_.StartRound(ui_.chkWind->isChecked());
  ui_.labelRoundNumber->setText(QStringLiteral("Round %1 of %2").arg(play_.RoundNumber()).arg(session().NumRounds));
  if (ui_.chkWind->isChecked()) ui_.chkWind->setText(QString::fromStdString(game::WindCaption(play_.Wind())));
  DrawBattlefield();
  BeginTurn();
}

int frmPlayGame::PenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->geometry().width() > 800 ? 2 : 1;
}

void frmPlayGame::DrawBattlefield() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const game::Battlefield& field = play_.Field();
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
  if (!layout_.compact) ui_.FieldPiece_[player]->setEnabled(enabled);
}

// The player whose turn it is gets an active frame; the other one's is greyed (or, in the
// Small layout, hidden).
void frmPlayGame::ShowTurn() {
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
    ui_.labelMenLeft[i]->setText(QStringLiteral("Men Left: %1").arg(play_.MenLeft(i)));
    ui_.labelMenLeft[i]->setEnabled(i == me);
  }
}

void frmPlayGame::BeginTurn() {
  ShowTurn();
  switch (play_.BeginTurn()) {
    case game::TurnStart::NoMen: {
      const QString name = session().PlayerNames[play_.Turn()];
      services().prompter->Message(this, {name + QStringLiteral(" loses this round!"),
                                          name + QStringLiteral("-\n\nYou can't shoot because you have no men left!"),
                                          PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
      EndRound();
      break;
    }
    case game::TurnStart::Computer: ComputerTurn(); break;
    case game::TurnStart::Human: HumanTurn(); break;
  }
}

void frmPlayGame::HumanTurn() {
  ui_.scrollGameSpeed->setEnabled(true);
  ui_.scrollGameSpeed->setValue(session().GameSpeed);
  ui_.chkTrajectory->setEnabled(true);
  chkTrajectory_Click();
  play_.Touch();
  ui_.chkSound->setEnabled(true);
  chkSound_Click();
  ui_.chkMeteors->setEnabled(!duel_);
  ui_.chkLightning->setEnabled(!duel_);
  SetHazardTimers(true);
  ui_.chkWind->setEnabled(!duel_);
  ui_.cmdQuit->SetEnabled(true);
  UpdateTabOrder();
  // The other player's turn: nothing to aim here, only Quit and the local preferences.
  ui_.cmdShoot->SetEnabled(!RemoteTurn());
  if (RemoteTurn()) {
    SetPlayerControlsEnabled(play_.Turn(), false);
    ui_.cmdQuit->setFocus(Qt::OtherFocusReason);
  } else {
    ui_.cmdShoot->setFocus(Qt::OtherFocusReason);
  }
  if (duel_) QTimer::singleShot(0, this, [this] { PumpDuel(); });
}

void frmPlayGame::UpdateTabOrder() {
  const int n = play_.Turn();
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
  if (!layout_.compact) ui_.FieldPiece_[2]->setEnabled(false);
  computerSliders_->SetLocked(true);
  Support::After(this, Second(), [this] {
    const auto state = [](const QScrollBar* s) { return AimSlider{s->value(), s->minimum(), s->maximum()}; };
    const AimResult aim = play_.ComputerDecision(state(ui_.scrollSpeed[2]), state(ui_.scrollAngle[2]));
    for (const AimChange& change : aim.changes)
      (change.slider == AimChange::Speed ? ui_.scrollSpeed[2] : ui_.scrollAngle[2])->setValue(change.value);
    Support::After(this, Second() / 4, [this] { cmdShoot_Click(); });
  });
}

void frmPlayGame::EndRound() {
  play_.EndRound();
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
  if (duel_ && duel_->EndedBy() != net::DuelEnd::Finished) return;
  play_.EndSet();
  setCursor(Qt::BusyCursor);
  Support::After(this, Second(), [this] {
    unsetCursor();
    ShowSummary([this] { cmdQuit_Click(); });
  });
}

void frmPlayGame::ShowSummary(std::function<void()> whenClosed) {
  QWidget* summary = WindowRegistry::Instance(QString::fromLatin1(WindowNames::kSummary));
  summary->setParent(this, summary->windowFlags() | Qt::Window);
  summary->setWindowModality(Qt::WindowModal);
  summary_ = summary;
  connect(summary, &QObject::destroyed, this, [this, whenClosed] {
    summary_ = nullptr;
    if (closing_) return;
    // Where no window manager hands the keyboard back from the closed summary, take it.
    activateWindow();
    whenClosed();
  });
  summary->show();
}

// ---- Shots -----------------------------------------------------------------------------------

void frmPlayGame::DisableShotControls() {
  ui_.cmdQuit->SetEnabled(false);
  ui_.cmdShoot->SetEnabled(false);
  ui_.scrollGameSpeed->setEnabled(false);
  for (const auto& [box, control] : ui_.Boxes()) control->setEnabled(false);
  SetPlayerControlsEnabled(play_.Turn(), false);
  if (layout_.compact) ui_.FieldPiece_[1]->setEnabled(false), ui_.FieldPiece_[2]->setEnabled(false);
  SetHazardTimers(false);
}

void frmPlayGame::SetHazardTimers(bool on) {
  on = on && OwnHazards();
  on && ui_.chkMeteors->isChecked() ? ui_.timerMeteors->start() : ui_.timerMeteors->stop();
  on && ui_.chkLightning->isChecked() ? ui_.timerLightning->start() : ui_.timerLightning->stop();
}

void frmPlayGame::cmdShoot_Click() {
  const Phase phase = play_.phase();
  // A meteor is short: the shot follows as soon as it has fallen.
  if (phase == Phase::MeteorFalling) shootAfterMeteor_ = true;
  if (closing_ || (phase != Phase::AwaitingHuman && phase != Phase::ComputerThinking)) return;
  if (duel_) {
    const int me = play_.Turn();
    if (RemoteTurn() || awaitingHost_) return;
    if (!duel_->Shoot(play_.RoundNumber(), play_.ShotsInSet(), ui_.scrollSpeed[me]->value(), ui_.scrollAngle[me]->value())) {
      // The joiner's shot flies when the host's record of it comes back.
      awaitingHost_ = true;
      DisableShotControls();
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
  const game::Shot shot = play_.Fire(ui_.scrollSpeed[me]->value(), ui_.scrollAngle[me]->value());
  animation_->Clear();
  ShotDrawing::AppendFlight(*animation_, *ui_.picGameField, shot, PointWait(), [this, me](game::FieldPoint p) {
    return KeepTrajectory_ ? kTrail[me] : ui_.picGameField->Point(p.x, p.y);
  });
  const game::ShotJudgement& j = shot.judgement;
  if (j.end == game::ShotEnd::OutOfBounds) {
    animation_->Then([this] { PlaySound(QStringLiteral("outofbounds")); });
  } else {
    AppendExplode(*animation_, j.burst.x, j.burst.y);
  }
  animation_->Start([this] { ResolveShot(); });
}

double frmPlayGame::PointWait() const { return Support::DelayNanoseconds(Support::DelayCount(session().GameSpeed)); }

void frmPlayGame::PlaySound(const QString& name) const {
  if (SoundOn_) Standard::PlayWave(name);
}

void frmPlayGame::AppendExplode(Timeline& timeline, int x, int y) {
  const game::ShotFlags& f = play_.Flags();
  const game::BurstLook b = game::BurstFor({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, f.SelfHit,
                                           f.DirectHit, f.NearMiss, MeteorStrike);
  ShotDrawing::AppendBurst(timeline, *ui_.picGameField, b, PointWait(),
                           [this](const QString& sound) { PlaySound(sound); });
  timeline.Then([this] { drawWidth_ = 1; });
}

void frmPlayGame::Explode(int x, int y, std::function<void()> then) {
  burst_->Clear();
  AppendExplode(*burst_, x, y);
  burst_->Start(std::move(then));
}

void frmPlayGame::ResolveShot() {
  if (closing_) return;
  if (duel_) {
    // The next turn only once both games agree on where this shot has left the set.
    const game::AfterShot after = play_.Resolve();
    duel_->Resolved(play_.ShotsInSet(), replay::Digest{play_.Digest()}, [this, after] {
      if (closing_) return;
      if (after == game::AfterShot::NextTurn) return BeginTurn();
      EndRound();
    });
    return;
  }
  if (play_.Resolve() == game::AfterShot::NextTurn) {
    BeginTurn();
  } else {
    EndRound();
  }
}

// ---- Controls and preferences ----------------------------------------------------------------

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

void frmPlayGame::chkMeteors_Click() {
  play_.Touch();
  ui_.chkMeteors->isChecked() && OwnHazards() ? ui_.timerMeteors->start() : ui_.timerMeteors->stop();
}

void frmPlayGame::chkLightning_Click() {
  play_.Touch();
  ui_.chkLightning->isChecked() && OwnHazards() ? ui_.timerLightning->start() : ui_.timerLightning->stop();
}

void frmPlayGame::chkWind_Click() {
  play_.Touch();
  play_.SetWindOn(ui_.chkWind->isChecked());
  if (!ui_.chkWind->isChecked()) {
    ui_.chkWind->setText(QStringLiteral("Wind"));
    return;
  }
  ui_.chkWind->setText(QString::fromStdString(game::WindCaption(play_.Wind())));
  ui_.chkWind->setVisible(true);
}

// ---- Night-sky hazards --------------------------------------------------------------------

void frmPlayGame::timerMeteors_Timer() { RunMeteor(play_.MeteorTick(game::ColoursOf(*ui_.picGameField))); }

void frmPlayGame::RunMeteor(std::optional<game::Meteor> meteor) {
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
  if (ui_.chkLightning->isChecked() && OwnHazards()) ui_.timerLightning->start();
  if (std::exchange(shootAfterMeteor_, false)) cmdShoot_Click();
  if (duel_) PumpDuel();
}

// The whole window refuses input from the first bolt until two seconds after the bolts vanish.
void frmPlayGame::timerLightning_Timer() { RunStrike(play_.LightningTick(SoundOn_)); }

void frmPlayGame::RunStrike(std::optional<game::Lightning> strike) {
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
      if (ui_.chkMeteors->isChecked() && OwnHazards()) ui_.timerMeteors->start();
      play_.EndLightning();
      if (duel_) PumpDuel();
    });
  });
}

// ---- Leaving -------------------------------------------------------------------------------

void frmPlayGame::cmdQuit_Click() {
  if (closing_ || play_.phase() == Phase::Leaving) return;
  ui_.timerMeteors->stop();
  ui_.timerLightning->stop();
  if (play_.QuitNeedsConfirmation()) {
    const PromptAnswer answer = services().prompter->Message(
        this, {QString::fromLatin1(basVarnholt::kAppTitle), QStringLiteral("Are you sure you want to quit this set?"),
               PromptIcon::None, PromptButtons::YesNo, std::nullopt});
    if (answer == PromptAnswer::No) {
      play_.Touch();
      SetHazardTimers(true);
      return;
    }
  }
  if (session().GameSpeed != StartGameSpeed_) {
    const PromptAnswer answer = services().prompter->Message(
        this, {QStringLiteral("Game Speed Setting"),
               QStringLiteral("I notice you've changed the game speed setting.\n\n"
                              "Would you like to keep this speed setting from now on?"),
               PromptIcon::Question, PromptButtons::YesNo, std::nullopt});
    if (answer == PromptAnswer::Yes) Settings::WriteGameSpeed(session().GameSpeed);
  }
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
  closing_ = true;
  ui_.timerMeteors->stop();
  ui_.timerLightning->stop();
  animation_->Stop();
  burst_->Stop();
  hazards_->Stop();
}

void frmPlayGame::CloseAndShowPlayers() {
  StopEverything();
  close();
  if (duel_ || session().LocalPlayer != 0) {
    net::DuelSession::Finish();
    session().LocalPlayer = 0;
  }
  WindowRegistry::Show(QString::fromLatin1(WindowNames::kGetPlayers));
}

bool frmPlayGame::Form_QueryUnload(bool byUser) {
  if (closing_ || !byUser) return true;
  // The close box is the Quit button while Quit can be pressed, and refused otherwise.
  const Phase phase = play_.phase();
  if (phase == Phase::AwaitingHuman || phase == Phase::NotStarted || phase == Phase::MeteorFalling) cmdQuit_Click();
  return false;
}

void frmPlayGame::closeEvent(QCloseEvent* event) {
  if (!Form_QueryUnload(event->spontaneous())) {
    event->ignore();
    return;
  }
  StopEverything();
  event->accept();
}
