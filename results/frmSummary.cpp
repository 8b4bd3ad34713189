/*
 * Shows the result of a round or a set and, when a set is finished, updates the player records.
 * The constructor builds the controls and fills in the session's figures; the first show adds the
 * winner, the remark and the clock, and starts the fade in. The button and the close box both go
 * through Confirm, which does its work once. SetPoints is filled on that first show and read by
 * UpdateStandings, so a set's window must have been shown before it is confirmed.
 */
#include "results/frmSummary.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

#include "common/Twips.h"
#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Players.h"
#include "common/Standard.h"
#include "common/StringTable.h"
#include "results/Remarks.h"
#include "results/SetPoints.h"
#include "results/Standings.h"
#include "results/SummaryPlacement.h"
#include "results/SummaryText.h"
#include "roster/PlayerFile.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmSummary);

using basVarnholt::session;

namespace {

// At 15 twips a pixel (96 dpi) the window is 408 by 163 pixels, which just holds the control
// positions in BuildControls.
constexpr int kWidthTwips = 6120;
constexpr int kHeightTwips = 2445;
constexpr int kBelowGameTopTwips = 3000;

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text, QRect at,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = PlainLabel(new QLabel(parent));
  label->setText(text);
  label->setObjectName(name);
  label->setGeometry(at);
  label->setAlignment(align);
  return label;
}

}  // namespace

frmSummary::frmSummary() {
  // With CustomizeWindowHint the title bar gets only what is named here: the title and the close
  // box.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  // Once a minute is enough, since the text shows no seconds.
  timerDateTime.setInterval(60000);
  connect(&timerDateTime, &QTimer::timeout, this, &frmSummary::timerDateTime_Timer);
  // The fader's callback sets leaving_ before close(), because closeEvent would otherwise ignore
  // the event and ask Confirm again.
  fader_ = new Fader(this, [this] {
    leaving_ = true;
    close();
  });
  // The controls must exist before Form_Load writes names and figures into them.
  BuildControls();
  Form_Load();
}

int frmSummary::Twips(int twips) const { return TwipsToPixels(twips, PixelsPerTwip(screen())); }

// Takes pixels as laid out for 96 dpi: at 144 dpi, 8 becomes 12.
int frmSummary::Scaled(int pixels) const { return static_cast<int>(std::lround(pixels * logicalDpiY() / 96.0)); }

void frmSummary::BuildControls() {
  const auto at = [this](int x, int y, int w, int h) { return QRect(Scaled(x), Scaled(y), Scaled(w), Scaled(h)); };
  const auto inner = [this](QLayout* layout) {
    layout->setContentsMargins(Scaled(8), Scaled(1), Scaled(8), Scaled(4));
    layout->setSpacing(0);
  };

  labelHeading = MakeLabel(this, QStringLiteral("label1"), tr("Summary"), at(10, 2, 220, 22));
  QFont heading = font();
  heading.setPointSize(11);
  heading.setBold(true);
  labelHeading->setFont(heading);
  labelDateTime = MakeLabel(this, QStringLiteral("labelDateTime"), QString(), at(230, 2, 168, 22),
                            Qt::AlignRight | Qt::AlignVCenter);

  // QT_TR_NOOP only marks the texts for translation; tr looks them up when the labels are made.
  static const char* const kRowCaptions[] = {QT_TR_NOOP("Rounds Won -"), QT_TR_NOOP("Kills this Round -"), QT_TR_NOOP("Kills this Set -")};
  // Slots 1 and 2 are the player numbers, and slot 3 below holds the remark.
  for (int i = 1; i <= 2; ++i) {
    frame[i] = new QGroupBox(this);
    frame[i]->setObjectName(QStringLiteral("frame%1").arg(i));
    frame[i]->setGeometry(at(i == 1 ? 8 : 208, 24, 192, 72));
    auto* grid = new QGridLayout(frame[i]);
    inner(grid);
    std::array<QLabel*, 3> values{};
    for (int row = 0; row < 3; ++row) {
      grid->addWidget(PlainLabel(new QLabel(tr(kRowCaptions[row]), frame[i])), row, 0);
      values[row] = PlainLabel(new QLabel(frame[i]));
      values[row]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
      grid->addWidget(values[row], row, 1);
    }
    // The values follow the order of kRowCaptions, so a change of order there has to be made here
    // too.
    labelRoundsWon[i] = values[0];
    labelKills[i] = values[1];
    labelTotalKills[i] = values[2];
    labelRoundsWon[i]->setObjectName(QStringLiteral("labelRoundsWon%1").arg(i));
    labelKills[i]->setObjectName(QStringLiteral("labelKills%1").arg(i));
    labelTotalKills[i]->setObjectName(QStringLiteral("labelTotalKills%1").arg(i));
  }

  frame[3] = new QGroupBox(tr(" Hey "), this);
  frame[3]->setObjectName(QStringLiteral("frame3"));
  frame[3]->setGeometry(at(8, 98, 300, 62));
  auto* remarkLayout = new QVBoxLayout(frame[3]);
  inner(remarkLayout);
  labelComputerSays = PlainLabel(new QLabel(frame[3]));
  labelComputerSays->setObjectName(QStringLiteral("labelComputerSays"));
  labelComputerSays->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  labelComputerSays->setWordWrap(true);
  remarkLayout->addWidget(labelComputerSays, 1);

  cmdOkay = new ZorButton(this);
  cmdOkay->setObjectName(QStringLiteral("cmdOkay"));
  cmdOkay->setGeometry(at(318, 116, 82, 30));
  cmdOkay->LoadLayout(QStringLiteral("frmSummary"), QStringLiteral("cmdOkay"));
  cmdOkay->SetCaption(tr("O&kay"));
  cmdOkay->SetDefault(true);
  cmdOkay->SetCancel(true);
  connect(cmdOkay, &ZorButton::Click, this, &frmSummary::cmdOkay_Click);
}

// Reads the session while the window is being constructed, so the round's figures must be in place
// by then. SummaryKind is fixed here and used again by Form_Activate.
void frmSummary::Form_Load() {
  const basVarnholt::Session& s = session();
  setFixedSize(Twips(kWidthTwips), Twips(kHeightTwips));
  SummaryKind = Results::SummaryKindFor(s.SetCompleted);
  for (int i = 1; i <= 2; ++i) {
    frame[i]->setTitle(LiteralAmpersands(ShownPlayerName(s.PlayerNames[i])));
    labelRoundsWon[i]->setText(QString::number(s.RoundsWon[i]));
    labelKills[i]->setText(QString::number(s.RoundKills[i]));
    labelTotalKills[i]->setText(QString::number(s.TotalKills[i]));
  }
  // closeEvent reads FadeEnabled later to choose between fading out and closing at once.
  session().FadeEnabled = modFadeInOut::SetupFade(this, 0, false);
  // Placed before it is first shown: a window manager puts the frame where a window that is
  // not yet shown asks for it, while a move before the frame is known places the inside there.
  PlaceOnScreen();
}

void frmSummary::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

// The two rectangles are equal until a frame is known, so an undecorated window also counts as
// having none.
bool frmSummary::HasFrame() const { return frameGeometry() != geometry(); }

void frmSummary::PlaceOnScreen() {
  std::optional<QRect> game;
  QSize outer = frameGeometry().size();
  // Only a visible game window guides the placing; otherwise the summary is centred on the screen.
  // A game of 800 by 600 inside a frame of 816 by 639 would add 16 by 39 to a summary that has no
  // frame yet.
  if (QWidget* w = WindowRegistry::Find(QString::fromLatin1(WindowNames::kPlayGame)); w && w->isVisible()) {
    game = w->frameGeometry();
    // Without a frame yet, this window will get one like the game's.
    if (!HasFrame()) outer += game->size() - w->size();
  }
  // Without any screen the area is empty, and SummaryPosition then returns its place unclamped.
  const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  move(Results::SummaryPosition(game, outer, area, Twips(kBelowGameTopTwips)));
}

void frmSummary::Form_Activate() {
  // A show event can come more than once; a second pass would draw another remark, play the sounds
  // again and restart the fade.
  if (activated_) return;
  activated_ = true;
  basVarnholt::Session& s = session();

  // Where the frame is known as soon as the window is shown, the place is set again from it.
  if (HasFrame()) PlaceOnScreen();
  if (s.SetCompleted) {
    Standard::PlayWave(QStringLiteral("set"));
    for (int i = 1; i <= 2; ++i) SetPoints[i] = Results::SetPointsFor(s.TotalKills[i], s.RoundsWon[i]);
    // The set's winner replaces the last round's in the session. This must come before the caption
    // and the remark, and UpdateStandings reads it later. For example, 30 kills and 6 rounds give
    // 52 points against 36 for 24 kills and 4 rounds, so the first player wins.
    s.RoundWinner = Results::SetWinner(SetPoints);
  }
  setWindowTitle(Results::CaptionFor(s.PlayerNames[s.RoundWinner], SummaryKind));
  labelHeading->setText(Results::HeadingFor(SummaryKind));
  timerDateTime.start();
  // The timer first fires after a full minute, so the label is filled by hand now.
  timerDateTime_Timer();

  Results::RemarkSituation situation;
  situation.PlayerNames = s.PlayerNames;
  situation.ShotsFired = s.ShotsFired;
  situation.RoundWinner = s.RoundWinner;
  situation.SelfHit = s.SelfHit;
  situation.SetCompleted = s.SetCompleted;
  const Results::Remark remark = Results::ChooseRemark(situation, *services().random, services().clock->Seconds());
  frame[3]->setTitle(LiteralAmpersands(remark.frameCaption));
  // An id of 0 means no remark, and the label stays empty.
  if (remark.id != 0) labelComputerSays->setText(LoadResString(remark.id));
  // Played whatever the game's Sound box says: the remark is the computer talking.
  if (!remark.sound.isEmpty()) Standard::PlayWave(remark.sound);

  fader_->FadeIn(20);
}

void frmSummary::timerDateTime_Timer() { labelDateTime->setText(Results::FormatSummaryDateTime(services().clock->Now())); }

// Returns true only for the first confirmation; the caller then takes the window down.
bool frmSummary::Confirm() {
  if (confirmed_) return false;
  // Set before the records are updated, so a click or a close that arrives during that work cannot
  // record the set twice.
  confirmed_ = true;
  // A single round or a set that was only watched leaves the player records alone.
  if (session().SetCompleted && !session().Watching) UpdateStandings();
  return true;
}

void frmSummary::UpdateStandings() {
  basVarnholt::Session& s = session();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  // Read and written under the change lock, so another copy's change meanwhile is kept; an
  // empty or missing file has nothing to record and stays as it is.
  std::size_t players = 0;
  const bool written = Support::UpdatePlayers([&](std::vector<PlayerRecord>& records) {
    // LocalPlayer goes in as onlyPlayer: 0 records both players, 1 or 2 that one alone. Names
    // without a record are passed over and none is added, so the size taken next is also the
    // file's count.
    Results::UpdateStandings(records, s.PlayerNames, SetPoints, s.RoundWinner, s.LocalPlayer);
    players = records.size();
  });
  s.NumPlayers = static_cast<std::int16_t>(players);
  // Restored before the messages below, so they do not appear under the wait cursor.
  QApplication::restoreOverrideCursor();

  if (!written) {
    services().prompter->Message(
        this, {tr(Results::kPlayersUpdateTitle),
               tr("The Player List could not be updated.") + QStringLiteral("\n\n") + Support::LastFileError() +
                   QStringLiteral("\n\n") + tr("The Player List on disk has not been changed:") + QLatin1Char('\n') +
                   QDir::toNativeSeparators(QFileInfo(s.DataFile).absoluteFilePath()),
               PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
  } else if (s.NumPlayers >= 2) {
    // A lone record is not ranked again and an empty list records nothing, so the text about
    // standing among other players needs at least two records.
    services().prompter->Message(this, {tr(Results::kPlayersUpdateTitle),
                                        Results::PlayersUpdateText(s.PlayerNames), PromptIcon::Information,
                                        PromptButtons::Ok, std::nullopt});
  }
}

void frmSummary::Leave() {
  // Confirmed while still fading in: go down from where it is rather than flash to opaque.
  const FadeState& now = fader_->State();
  // A window that is not fading starts from 255, fully opaque. One caught at an alpha of 120 goes
  // down from 120, but while FadeStarting is set FadeFrom is used instead.
  const int from = !fader_->IsFading() ? 255 : now.FadeStarting ? now.FadeFrom : now.FadeAlpha;
  fader_->FadeOut(from, 20);
}

void frmSummary::cmdOkay_Click() {
  if (Confirm()) Leave();
}

// With fading this runs twice: the first event is ignored and starts the fade out, and the close()
// from the fader's callback then finds leaving_ set and is accepted.
void frmSummary::closeEvent(QCloseEvent* e) {
  if (leaving_) {
    timerDateTime.stop();
    e->accept();
    return;
  }
  // The close box confirms as O&kay does, so a finished set is always recorded.
  e->ignore();
  if (!Confirm()) return;  // already fading out
  if (session().FadeEnabled) {
    Leave();
    return;
  }
  // Without a fade no callback would close the window later, so this same event is accepted after
  // all, overriding the ignore above.
  leaving_ = true;
  timerDateTime.stop();
  e->accept();
}
