#include "game/frmPlayGame.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <memory>

#include "common/Twips.h"
#include "button/ZorButton.h"
#include "common/Standard.h"
#include "common/Support.h"
#include "game/BattlefieldPainter.h"
#include "game/ComputerOpponent.h"
#include "game/FieldPiece.h"
#include "game/FieldSurface.h"
#include "game/Flight.h"
#include "game/FocusRing.h"
#include "game/Impacts.h"
#include "game/SliderKeys.h"
#include "game/Wind.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmPlayGame);

using basVarnholt::session;

namespace {

int g_secondMs = 1000;

const QColor kShell(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
const QColor kTrail[3] = {QColor(), QColor(255, 0, 0), QColor(255, 0, 255)};

const char* const kBoxKeys[5] = {"SoundSetting", "TrajectorySetting", "MeteorsSetting", "LightningSetting",
                                 "WindSetting"};

QString SkillSuffix(std::int16_t skill) {
  switch (skill) {
    case 4: return QStringLiteral(" (Skill level: Good)");
    case 5: return QStringLiteral(" (Skill level: Fair)");
    case 6: return QStringLiteral(" (Skill level: Poor)");
    default: return QString();
  }
}

double PixelsPerTwip() { return ::PixelsPerTwip(nullptr); }

QRect ToPixels(const game::TwipRect& r) {
  const double k = PixelsPerTwip();
  const int left = static_cast<int>(std::lround(r.left * k));
  const int top = static_cast<int>(std::lround(r.top * k));
  const int right = static_cast<int>(std::lround((r.left + r.width) * k));
  const int bottom = static_cast<int>(std::lround((r.top + r.height) * k));
  return {left, top, right - left, bottom - top};
}

std::int16_t RoundsFor(std::int16_t option) { return option == 1 ? 5 : option == 3 ? 20 : 10; }

}  // namespace

void frmPlayGame::SetSecondForTests(int milliseconds) { g_secondMs = milliseconds; }
int frmPlayGame::Second() const { return g_secondMs; }

frmPlayGame::frmPlayGame(QWidget* parent) : QWidget(parent) {
  auto& s = session();
  if (s.NumRounds < 1) s.NumRounds = RoundsFor(Settings::NumRoundsOption());
  animation_ = new Timeline(this);
  burst_ = new Timeline(this);
  fader_ = new Fader(this, [this] { CloseAndShowPlayers(); });
  timerMeteors.setInterval(333);
  timerLightning.setInterval(500);
  connect(&timerMeteors, &QTimer::timeout, this, &frmPlayGame::timerMeteors_Timer);
  connect(&timerLightning, &QTimer::timeout, this, &frmPlayGame::timerLightning_Timer);

  setWindowTitle(QStringLiteral(" ") + QString::fromLatin1(basVarnholt::kAppTitle) + QStringLiteral(" Playing Field"));
  QFont font(QStringLiteral("MS Sans Serif"));
  font.setPointSizeF(8.25);
  font.setBold(true);
  setFont(font);

  BuildControls();
  const std::int16_t size = s.ScreenSize >= 1 && s.ScreenSize <= 3 ? s.ScreenSize : Settings::ScreenSize();
  const QScreen* screen = QGuiApplication::primaryScreen();
  const QSize screenPx = screen ? screen->geometry().size() : QSize(1024, 768);
  const double k = PixelsPerTwip();
  layout_ = game::LayoutFor(static_cast<game::LayoutSize>(size), static_cast<int>(std::lround(screenPx.width() / k)),
                            static_cast<int>(std::lround(screenPx.height() / k)));
  ApplyLayout();

  frame[1]->setTitle(s.PlayerNames[1]);
  QString second = s.PlayerNames[2];
  if (second == QLatin1String("Computer")) second += SkillSuffix(s.SkillLevel);
  frame[2]->setTitle(second);
  DescribeForAssistiveTechnology();
}

void frmPlayGame::DescribeForAssistiveTechnology() {
  for (std::size_t n = 1; n <= 2; ++n) {
    scrollSpeed[n]->setAccessibleName(QStringLiteral("Speed"));
    scrollAngle[n]->setAccessibleName(QStringLiteral("Angle"));
    scrollSpeed[n]->setAccessibleDescription(basVarnholt::session().PlayerNames[n]);
    scrollAngle[n]->setAccessibleDescription(basVarnholt::session().PlayerNames[n]);
  }
  scrollGameSpeed->setAccessibleName(QStringLiteral("Game Speed"));
  FocusRing::Watch(this);
}

frmPlayGame::~frmPlayGame() {
  leaving_ = true;
  if (summary_) disconnect(summary_, nullptr, this, nullptr);
}

void frmPlayGame::BuildControls() {
  picGameField = new FieldSurface(this);
  for (int i = 1; i <= 2; ++i) {
    const auto n = static_cast<std::size_t>(i);
    FieldPiece_[n] = new FieldPiece(i == 1 ? QStringLiteral(":/pictures/piece_left.png")
                                           : QStringLiteral(":/pictures/piece_right.png"),
                                    picGameField);
    FieldPiece_[n]->hide();
    connect(FieldPiece_[n], &FieldPiece::Click, this, [this, i] { FieldPiece_Click(i); });

    frame[n] = new QGroupBox(this);
    labelSpeed[n] = new QLabel(frame[n]);
    labelAngle[n] = new QLabel(frame[n]);
    labelMenLeft[n] = new QLabel(frame[n]);
    // They start at the frame's very edge: keep the text off its border line.
    labelSpeed[n]->setIndent(3);
    labelAngle[n]->setIndent(3);
    scrollSpeed[n] = new QScrollBar(Qt::Horizontal, frame[n]);
    scrollSpeed[n]->setRange(100, 999);
    scrollSpeed[n]->setSingleStep(1);
    scrollSpeed[n]->setPageStep(10);
    scrollSpeed[n]->setValue(100);
    scrollAngle[n] = new QScrollBar(Qt::Horizontal, frame[n]);
    scrollAngle[n]->setRange(10, 90);
    scrollAngle[n]->setSingleStep(1);
    scrollAngle[n]->setPageStep(5);
    scrollAngle[n]->setValue(10);
    scrollSpeed[n]->setFocusPolicy(Qt::StrongFocus);
    scrollAngle[n]->setFocusPolicy(Qt::StrongFocus);
    SliderKeys::Install(scrollSpeed[n]);
    SliderKeys::Install(scrollAngle[n]);
    connect(scrollSpeed[n], &QScrollBar::valueChanged, this, [this, i] { scrollSpeed_Change(i); });
    connect(scrollAngle[n], &QScrollBar::valueChanged, this, [this, i] { scrollAngle_Change(i); });
  }
  labelGameSpeed = new QLabel(this);
  scrollGameSpeed = new QScrollBar(Qt::Horizontal, this);
  scrollGameSpeed->setRange(1, 99);
  scrollGameSpeed->setSingleStep(1);
  scrollGameSpeed->setPageStep(10);
  scrollGameSpeed->setValue(1);
  scrollGameSpeed->setFocusPolicy(Qt::StrongFocus);
  SliderKeys::Install(scrollGameSpeed);
  connect(scrollGameSpeed, &QScrollBar::valueChanged, this, [this] { scrollGameSpeed_Change(); });
  labelRoundNumber = new QLabel(this);
  labelRoundNumber->setAlignment(Qt::AlignCenter);

  cmdShoot = new ZorButton(this);
  if (!cmdShoot->LoadLayout(QStringLiteral("frmPlayGame"), QStringLiteral("cmdShoot")))
    cmdShoot->SetCaption(QStringLiteral("&Shoot"));
  cmdShoot->SetDefault(true);
  // Nothing to shoot at until the set has started.
  cmdShoot->SetEnabled(false);
  connect(cmdShoot, &ZorButton::Click, this, [this] { cmdShoot_Click(); });
  cmdQuit = new ZorButton(this);
  if (!cmdQuit->LoadLayout(QStringLiteral("frmPlayGame"), QStringLiteral("cmdQuit")))
    cmdQuit->SetCaption(QStringLiteral("Quit this Set <Esc>"));
  cmdQuit->SetCancel(true);
  connect(cmdQuit, &ZorButton::Click, this, [this] { cmdQuit_Click(); });

  chkSound = new QCheckBox(QStringLiteral("Sound"), this);
  chkSound->setToolTip(QStringLiteral(" Enable Sounds "));
  chkTrajectory = new QCheckBox(QStringLiteral("Trajectory"), this);
  chkTrajectory->setToolTip(QStringLiteral(" Show the flight trajectory "));
  chkMeteors = new QCheckBox(QStringLiteral("Meteors"), this);
  chkMeteors->setToolTip(QStringLiteral(" Meteor Showers "));
  chkLightning = new QCheckBox(QStringLiteral("Lightning"), this);
  chkLightning->setToolTip(QStringLiteral(" Lightning Display "));
  chkWind = new QCheckBox(QStringLiteral("Wind"), this);
  chkWind->setToolTip(QStringLiteral(" Wind Effects "));
  connect(chkSound, &QCheckBox::toggled, this, [this] { chkSound_Click(); });
  connect(chkTrajectory, &QCheckBox::toggled, this, [this] { chkTrajectory_Click(); });
  connect(chkMeteors, &QCheckBox::toggled, this, [this] { chkMeteors_Click(); });
  connect(chkLightning, &QCheckBox::toggled, this, [this] { chkLightning_Click(); });
  connect(chkWind, &QCheckBox::toggled, this, [this] { chkWind_Click(); });
}

void frmPlayGame::ApplyLayout() {
  const game::GameLayout& g = layout_;
  setFixedSize(ToPixels({0, 0, g.windowWidth - game::kFrameAllowanceWidth,
                         g.windowHeight - game::kFrameAllowanceHeight})
                   .size());
  picGameField->setGeometry(ToPixels(g.picGameField));
  for (int i = 1; i <= 2; ++i) {
    const auto n = static_cast<std::size_t>(i);
    frame[n]->setGeometry(ToPixels(g.frame[n]));
    labelSpeed[n]->setGeometry(ToPixels(g.labelSpeed));
    scrollSpeed[n]->setGeometry(ToPixels(g.scrollSpeed));
    labelAngle[n]->setGeometry(ToPixels(g.labelAngle));
    scrollAngle[n]->setGeometry(ToPixels(g.scrollAngle));
    labelMenLeft[n]->setGeometry(ToPixels(g.labelMenLeft));
  }
  labelGameSpeed->setGeometry(ToPixels(g.labelGameSpeed));
  scrollGameSpeed->setGeometry(ToPixels(g.scrollGameSpeed));
  cmdShoot->setGeometry(ToPixels(g.cmdShoot));
  labelRoundNumber->setGeometry(ToPixels(g.labelRoundNumber));
  cmdQuit->setGeometry(ToPixels(g.cmdQuit));
  QCheckBox* boxes[5] = {chkSound, chkTrajectory, chkMeteors, chkLightning, chkWind};
  for (std::size_t i = 0; i < 5; ++i) boxes[i]->setGeometry(ToPixels(g.checks[i]));
  if (!g.compact) return;

  const QString shortCaptions[5] = {"S", "T", "M", "L", "W"};
  for (std::size_t i = 0; i < 5; ++i) {
    boxes[i]->setText(shortCaptions[i]);
    QFont f = boxes[i]->font();
    f.setBold(false);
    boxes[i]->setFont(f);
  }
  // The wind reading replaces "W"; give it the room up to the window's edge.
  QRect wind = chkWind->geometry();
  wind.setRight(width() - 1);
  chkWind->setGeometry(wind);
  cmdShoot->setToolTip(QStringLiteral(" Shoot your Artillery Piece "));
  cmdShoot->SetCaption(QString());
  cmdQuit->setToolTip(QStringLiteral(" ") + cmdQuit->Caption() + QStringLiteral(" "));
  cmdQuit->SetCaption(QString());
  cmdQuit->SetButtonType(zor::kShaded);
  cmdQuit->Refresh();
  for (int i = 1; i <= 2; ++i) {
    const auto n = static_cast<std::size_t>(i);
    for (QLabel* l : {labelSpeed[n], labelAngle[n]}) {
      QFont f = l->font();
      f.setBold(false);
      l->setFont(f);
    }
    // In the caption row, level with the player's name; regular type like the speed and
    // angle, so that even "Computer (Skill level: Poor)" leaves it room.
    labelMenLeft[n]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labelMenLeft[n]->setContentsMargins(0, 0, 2, 0);
    QFont f = labelMenLeft[n]->font();
    f.setBold(false);
    labelMenLeft[n]->setFont(f);
    frame[n]->hide();
  }
  labelRoundNumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  scrollGameSpeed->hide();
}

// ---- Set start and rounds ------------------------------------------------------------------

void frmPlayGame::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The set starts once the window is up; later activations (a summary closing) do nothing.
  if (!Activated_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmPlayGame::Form_Activate() {
  if (Activated_) return;
  Activated_ = true;
  cmdShoot->Refresh();
  cmdQuit->Refresh();
  picGameField->Clear();
  LoadPreferences();
  auto& s = session();
  for (int i = 1; i <= 2; ++i) {
    FieldPiece_[static_cast<std::size_t>(i)]->setToolTip(QStringLiteral(" Click here to shoot "));
    s.RoundsWon[i] = 0;
    s.TotalKills[i] = 0;
  }
  RoundNumber_ = 0;
  s.SetCompleted = false;
  StartRound();
}

void frmPlayGame::LoadPreferences() {
  auto& s = session();
  s.GameSpeed = Settings::GameSpeed();
  StartGameSpeed_ = s.GameSpeed;
  QCheckBox* boxes[5] = {chkSound, chkTrajectory, chkMeteors, chkLightning, chkWind};
  for (std::size_t i = 0; i < 5; ++i) {
    boxes[i]->setChecked(Settings::BoxSetting(QString::fromLatin1(kBoxKeys[i])) == 1);
    if (boxes[i] == chkMeteors) chkMeteors->isChecked() ? timerMeteors.start() : timerMeteors.stop();
    if (boxes[i] == chkLightning) chkLightning->isChecked() ? timerLightning.start() : timerLightning.stop();
  }
}

void frmPlayGame::StartRound() {
  auto& s = session();
  for (int i = 1; i <= 2; ++i) {
    const auto n = static_cast<std::size_t>(i);
    scrollAngle[n]->setValue(75);
    scrollSpeed[n]->setValue(300);
    MenLeft_[i] = 100;
    s.RoundKills[i] = 0;
    s.ShotsFired[i] = 0;
  }
  ++RoundNumber_;
  labelRoundNumber->setText(QStringLiteral("Round %1 of %2").arg(RoundNumber_).arg(s.NumRounds));
  if (chkWind->isChecked()) chkWind_Click();
  if (RoundNumber_ == 1) {
    if (s.PlayerNames[2] == QLatin1String("Computer")) {
      Turn_ = 1;
      ComputerMiss = 0;
    } else {
      Turn_ = Standard::RandomInt(1, 2);
    }
  } else {
    Turn_ = static_cast<std::int16_t>(3 - s.RoundWinner);
  }
  s.RoundWinner = 0;
  s.SelfHit = false;
  s.DirectHit = false;
  DrawBattlefield();
  BeginTurn();
}

int frmPlayGame::PenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen && screen->geometry().width() > 800 ? 2 : 1;
}

void frmPlayGame::DrawBattlefield() {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  for (int i = 1; i <= 2; ++i) FieldPiece_[static_cast<std::size_t>(i)]->hide();
  field_ = game::GenerateBattlefield(*services().random, RoundNumber_, session().NumRounds, MoonShadowOffset_);
  game::PaintBattlefield(*picGameField, field_, PenWidth());
  for (int i = 1; i <= 2; ++i) {
    const auto n = static_cast<std::size_t>(i);
    const game::PieceBox box = game::PieceBoxAt(field_.PieceX[n], field_.PieceY[n]);
    FieldPiece_[n]->setGeometry(picGameField->ToPixels(box.left, box.top, box.width, box.height));
    FieldPiece_[n]->show();
  }
  QApplication::restoreOverrideCursor();
}

bool frmPlayGame::IsComputerTurn() const {
  return Turn_ == 2 && session().PlayerNames[2] == QLatin1String("Computer");
}

void frmPlayGame::SetPlayerControlsEnabled(int player, bool enabled) {
  const auto n = static_cast<std::size_t>(player);
  frame[n]->setEnabled(enabled);
  scrollSpeed[n]->setEnabled(enabled);
  scrollAngle[n]->setEnabled(enabled);
  labelSpeed[n]->setEnabled(enabled);
  labelAngle[n]->setEnabled(enabled);
  if (!layout_.compact) FieldPiece_[n]->setEnabled(enabled);
}

void frmPlayGame::BeginTurn() {
  auto& s = session();
  const int me = Turn_, other = 3 - Turn_;
  if (layout_.compact) {
    frame[static_cast<std::size_t>(other)]->hide();
    frame[static_cast<std::size_t>(me)]->show();
    SetPlayerControlsEnabled(me, true);
    FieldPiece_[1]->setEnabled(true);
    FieldPiece_[2]->setEnabled(true);
  } else {
    SetPlayerControlsEnabled(other, false);
    SetPlayerControlsEnabled(me, true);
  }
  s.NearMiss = false;
  for (int i = 1; i <= 2; ++i) {
    labelMenLeft[static_cast<std::size_t>(i)]->setText(QStringLiteral("Men Left: %1").arg(MenLeft_[i]));
    labelMenLeft[static_cast<std::size_t>(i)]->setEnabled(i == me);
  }
  if (MenLeft_[me] < 1) {
    s.RoundWinner = static_cast<std::int16_t>(other);
    const QString name = s.PlayerNames[me];
    services().prompter->Message(this, {name + QStringLiteral(" loses this round!"),
                                        name + QStringLiteral("-\n\nYou can't shoot because you have no men left!"),
                                        PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
  }
  if (s.RoundWinner != 0) {
    ResolveShot();
  } else if (IsComputerTurn()) {
    ComputerTurn();
  } else {
    scrollGameSpeed->setEnabled(true);
    scrollGameSpeed->setValue(s.GameSpeed);
    chkTrajectory->setEnabled(true);
    chkTrajectory_Click();
    Touch();
    chkSound->setEnabled(true);
    chkSound_Click();
    chkMeteors->setEnabled(true);
    if (chkMeteors->isChecked()) timerMeteors.start();
    chkLightning->setEnabled(true);
    if (chkLightning->isChecked()) timerLightning.start();
    chkWind->setEnabled(true);
    cmdQuit->SetEnabled(true);
    UpdateTabOrder();
    cmdShoot->SetEnabled(true);
    cmdShoot->setFocus(Qt::OtherFocusReason);
  }
}

void frmPlayGame::UpdateTabOrder() {
  const auto n = static_cast<std::size_t>(Turn_);
  QWidget* chain[] = {scrollSpeed[n], scrollAngle[n], cmdShoot,     scrollGameSpeed, chkSound,
                      chkTrajectory,  chkMeteors,     chkLightning, chkWind,         cmdQuit};
  for (std::size_t i = 0; i + 1 < std::size(chain); ++i) setTabOrder(chain[i], chain[i + 1]);
}

// ==== Hand-over point for the computer opponent ==============================================
// Nothing can be used and no hazard runs while the computer thinks: a second's wait, its aim
// moves player 2's sliders, a quarter of a second more, then it presses Shoot.
void frmPlayGame::ComputerTurn() {
  DisableShotControls();
  timerMeteors.stop();
  timerLightning.stop();
  Support::After(this, Second(), [this] {
    ComputerOpponent::Aim(*this, session().SkillLevel);
    Support::After(this, Second() / 4, [this] { cmdShoot_Click(); });
  });
}
// ==============================================================================================

void frmPlayGame::Touch() { LastActivity_ = services().clock->Now(); }

void frmPlayGame::EndRound() {
  auto& s = session();
  s.RoundsWon[s.RoundWinner] = static_cast<std::int16_t>(s.RoundsWon[s.RoundWinner] + 1);
  Support::After(this, Second(), [this] {
    ShowSummary([this] {
      if (RoundNumber_ >= session().NumRounds) {
        EndSet();
      } else {
        StartRound();
      }
    });
  });
}

void frmPlayGame::EndSet() {
  session().SetCompleted = true;
  setCursor(Qt::BusyCursor);
  Support::After(this, Second(), [this] {
    unsetCursor();
    ShowSummary([this] { cmdQuit_Click(); });
  });
}

void frmPlayGame::ShowSummary(std::function<void()> whenClosed) {
  if (!WindowRegistry::IsRegistered(QStringLiteral("frmSummary"))) {
    whenClosed();
    return;
  }
  QWidget* summary = WindowRegistry::Instance(QStringLiteral("frmSummary"));
  summary->setParent(this, summary->windowFlags() | Qt::Window);
  summary->setWindowModality(Qt::WindowModal);
  summary_ = summary;
  connect(summary, &QObject::destroyed, this, [this, whenClosed] {
    summary_ = nullptr;
    if (leaving_) return;
    // Where no window manager hands the keyboard back from the closed summary, take it.
    activateWindow();
    whenClosed();
  });
  summary->show();
}

// ---- Shots -----------------------------------------------------------------------------------

void frmPlayGame::DisableShotControls() {
  cmdQuit->SetEnabled(false);
  cmdShoot->SetEnabled(false);
  scrollGameSpeed->setEnabled(false);
  for (QCheckBox* box : {chkSound, chkTrajectory, chkMeteors, chkLightning, chkWind}) box->setEnabled(false);
  SetPlayerControlsEnabled(Turn_, false);
  if (layout_.compact) FieldPiece_[1]->setEnabled(false), FieldPiece_[2]->setEnabled(false);
}

void frmPlayGame::cmdShoot_Click() {
  if (animation_->Running() || leaving_) return;
  if (chkMeteors->isChecked()) timerMeteors.stop();
  if (chkLightning->isChecked()) timerLightning.stop();
  DisableShotControls();
  auto& s = session();
  s.ShotsFired[Turn_] = static_cast<std::int16_t>(s.ShotsFired[Turn_] + 1);
  if (SoundOn_) Standard::PlayWave(QStringLiteral("shot"));
  FireShot();
}

void frmPlayGame::FireShot() {
  auto& s = session();
  const int me = Turn_;
  const auto n = static_cast<std::size_t>(me);
  const game::Shot shot =
      game::FireShot(field_, me, scrollSpeed[n]->value(), scrollAngle[n]->value(), Wind_, MenLeft_[3 - me]);
  const double wait = Support::DelayNanoseconds(Support::DelayCount(s.GameSpeed));
  auto trail = std::make_shared<std::vector<QColor>>(shot.points.size());

  animation_->Clear();
  for (std::size_t i = 0; i < shot.points.size(); ++i) {
    const game::FieldPoint p = shot.points[i];
    animation_->Then([this, p, i, trail, me] {
      (*trail)[i] = KeepTrajectory_ ? kTrail[me] : picGameField->Point(p.x, p.y);
      picGameField->SetPoint(p.x, p.y, kShell, FieldSurface::Layer::Screen);
    });
    animation_->Wait(wait);
    animation_->Then(
        [this, p, i, trail] { picGameField->SetPoint(p.x, p.y, (*trail)[i], FieldSurface::Layer::Screen); });
  }
  const game::FieldPoint end = shot.impact;
  animation_->Then([this, end] { picGameField->SetPoint(end.x, end.y, kBlack, FieldSurface::Layer::Screen); });
  if (s.PlayerNames[me] == QLatin1String("Computer")) ComputerLastImpact = end.x;

  const game::ShotJudgement& j = shot.judgement;
  if (j.end == game::ShotEnd::OutOfBounds) {
    animation_->Then([this] {
      if (SoundOn_) Standard::PlayWave(QStringLiteral("outofbounds"));
    });
  } else {
    s.SelfHit = j.end == game::ShotEnd::SelfHit;
    s.DirectHit = j.end == game::ShotEnd::DirectHit;
    s.NearMiss = j.end == game::ShotEnd::NearMiss;
    Casualties_ = j.Casualties;
    AppendExplode(*animation_, j.burst.x, j.burst.y);
  }
  animation_->Start([this] { ResolveShot(); });
}

void frmPlayGame::AppendExplode(Timeline& timeline, int x, int y) {
  const auto& s = session();
  const game::BurstLook b = game::BurstFor({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}, s.SelfHit,
                                           s.DirectHit, s.NearMiss, MeteorStrike);
  const double wait = Support::DelayNanoseconds(Support::DelayCount(s.GameSpeed));
  const QString sound = b.sound ? QString::fromLatin1(b.sound) : QString();
  timeline.Then([this, sound] {
    if (SoundOn_ && !sound.isEmpty()) Standard::PlayWave(sound);
  });
  const int cx = b.centre.x, cy = b.centre.y;
  for (int w = 2; w <= b.largestDot; ++w) {
    timeline.Then([this, cx, cy, w] { picGameField->SetPoint(cx, cy, kShell, FieldSurface::Layer::Screen, w); });
    timeline.Wait(wait);
    timeline.Then([this, cx, cy, w] { picGameField->SetPoint(cx, cy, kWhite, FieldSurface::Layer::Screen, w); });
    timeline.Wait(wait);
  }
  const int crater = b.largestDot + 1;
  timeline.Then([this, cx, cy, crater] { picGameField->SetPoint(cx, cy, kBlack, FieldSurface::Layer::Screen, crater); });
}

void frmPlayGame::Explode(int x, int y, std::function<void()> then) {
  burst_->Clear();
  AppendExplode(*burst_, x, y);
  burst_->Start(std::move(then));
}

void frmPlayGame::ResolveShot() {
  if (leaving_) return;
  auto& s = session();
  const game::ShotFlags flags{s.SelfHit, s.DirectHit, s.NearMiss, Casualties_};
  if (game::ResolveShot(flags, MenLeft_, Turn_, s, *services().random) == game::AfterShot::NextTurn) {
    BeginTurn();
  } else {
    EndRound();
  }
}

// ---- Controls and preferences ----------------------------------------------------------------

void frmPlayGame::FieldPiece_Click(int) {
  if (cmdShoot->isEnabled()) cmdShoot_Click();
}

void frmPlayGame::scrollSpeed_Change(int index) {
  Touch();
  const auto n = static_cast<std::size_t>(index);
  labelSpeed[n]->setText(QStringLiteral("Speed: ") + QString::number(scrollSpeed[n]->value()));
  if (SoundOn_) Standard::PlayWave(QStringLiteral("click"));
}

void frmPlayGame::scrollAngle_Change(int index) {
  Touch();
  const auto n = static_cast<std::size_t>(index);
  labelAngle[n]->setText(QStringLiteral("Angle:   ") + QString::number(scrollAngle[n]->value()));
  if (SoundOn_) Standard::PlayWave(QStringLiteral("click"));
}

void frmPlayGame::scrollGameSpeed_Change() {
  Touch();
  session().GameSpeed = scrollGameSpeed->value();
  labelGameSpeed->setText(QStringLiteral("Game Speed: ") + QString::number(session().GameSpeed));
  if (SoundOn_) Standard::PlayWave(QStringLiteral("click"));
}

void frmPlayGame::chkSound_Click() {
  Touch();
  SoundOn_ = chkSound->isChecked();
}

void frmPlayGame::chkTrajectory_Click() {
  Touch();
  KeepTrajectory_ = chkTrajectory->isChecked();
}

void frmPlayGame::chkMeteors_Click() {
  Touch();
  chkMeteors->isChecked() ? timerMeteors.start() : timerMeteors.stop();
}

void frmPlayGame::chkLightning_Click() {
  Touch();
  chkLightning->isChecked() ? timerLightning.start() : timerLightning.stop();
}

void frmPlayGame::chkWind_Click() {
  Touch();
  if (!chkWind->isChecked()) {
    chkWind->setText(QStringLiteral("Wind"));
    Wind_ = 0;
    return;
  }
  Wind_ = game::DrawWind(*services().random);
  chkWind->setText(QString::fromStdString(game::WindCaption(Wind_)));
  chkWind->setVisible(true);
}

// ==== Hazards plug in here ====================================================================
// Meteors and lightning come only after 12 quiet seconds; their ticks do nothing else yet.
bool frmPlayGame::IdleLongEnough() const {
  return LastActivity_.isValid() && LastActivity_.secsTo(services().clock->Now()) >= 12;
}

void frmPlayGame::timerMeteors_Timer() {
  if (!IdleLongEnough()) return;
}

void frmPlayGame::timerLightning_Timer() {
  if (!IdleLongEnough()) return;
}
// ==============================================================================================

// ---- Leaving -------------------------------------------------------------------------------

void frmPlayGame::cmdQuit_Click() {
  if (leaving_) return;
  auto& s = session();
  if (chkMeteors->isChecked()) timerMeteors.stop();
  if (chkLightning->isChecked()) timerLightning.stop();
  const QString title = QString::fromLatin1(basVarnholt::kAppTitle);
  if (RoundNumber_ >= 2 && RoundNumber_ < s.NumRounds) {
    const PromptAnswer answer = services().prompter->Message(
        this, {title, QStringLiteral("Are you sure you want to quit this set?"), PromptIcon::None,
               PromptButtons::YesNo, std::nullopt});
    if (answer == PromptAnswer::No) {
      Touch();
      if (chkMeteors->isChecked()) timerMeteors.start();
      if (chkLightning->isChecked()) timerLightning.start();
      return;
    }
  }
  if (s.GameSpeed != StartGameSpeed_) {
    const PromptAnswer answer = services().prompter->Message(
        this, {QStringLiteral("Game Speed Setting"),
               QStringLiteral("I notice you've changed the game speed setting.\n\n"
                              "Would you like to keep this speed setting from now on?"),
               PromptIcon::Question, PromptButtons::YesNo, std::nullopt});
    if (answer == PromptAnswer::Yes) Settings::Write(QStringLiteral("GameSpeed"), QString::number(s.GameSpeed));
  }
  QCheckBox* boxes[5] = {chkSound, chkTrajectory, chkMeteors, chkLightning, chkWind};
  for (std::size_t i = 0; i < 5; ++i)
    Settings::Write(QString::fromLatin1(kBoxKeys[i]), boxes[i]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  Leave();
}

void frmPlayGame::Leave() {
  session().FadeEnabled = modFadeInOut::SetupFade(this, 255, false);
  fader_->FadeOut(255, 10);
}

void frmPlayGame::CloseAndShowPlayers() {
  leaving_ = true;
  timerMeteors.stop();
  timerLightning.stop();
  animation_->Stop();
  burst_->Stop();
  close();
  if (WindowRegistry::IsRegistered(QStringLiteral("frmGetPlayers"))) WindowRegistry::Show(QStringLiteral("frmGetPlayers"));
}

bool frmPlayGame::Form_QueryUnload(bool byUser) {
  if (leaving_ || !byUser) return true;
  // The close box is the Quit button while Quit can be pressed, and refused otherwise.
  if (cmdQuit->isEnabled()) cmdQuit_Click();
  return false;
}

void frmPlayGame::closeEvent(QCloseEvent* event) {
  if (!Form_QueryUnload(event->spontaneous())) {
    event->ignore();
    return;
  }
  leaving_ = true;
  timerMeteors.stop();
  timerLightning.stop();
  animation_->Stop();
  burst_->Stop();
  event->accept();
}
