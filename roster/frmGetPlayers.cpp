/*
 * Runs the Player List window, where two players are picked on one machine or paired over a
 * network duel before the game opens. The constructor builds the controls and calls Form_Load();
 * the first show queues Form_Activate(), which fills the window and fades it in. Local picks pass
 * through slots_ to StartSetIfReady(), while duel picks go through duelPick_ to DuelStarted().
 * Both write the names to the session and reach EndOfFadeOut() by way of ContinueToGame(). The
 * flag leaving_ is shared by these paths and blocks a second departure once one has begun.
 */
#include "roster/frmGetPlayers.h"

#include "net/DuelSession.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QRadioButton>
#include <QShortcut>
#include <QTableWidget>

#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Standard.h"
#include "common/Twips.h"
#include "roster/FriendMail.h"
#include "roster/PlayerFile.h"
#include "shell/Links.h"
#include "shell/PlayerListLook.h"
#include "shell/Session.h"
#include "shell/Settings.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"

VARNHOLT_REGISTER_WINDOW(frmGetPlayers);

namespace {

using basVarnholt::session;

// The window's outer size is 7560 x 6900 twips; this is what lies inside its borders.
constexpr int kClientWidth = 7560 - 120;
constexpr int kClientHeight = 6900 - 450;

}  // namespace

frmGetPlayers::frmGetPlayers(QWidget* parent) : QWidget(parent), fader_(this) {
  fader_.SetEndAction([this] { EndOfFadeOut(); });
  UsePlayerListLook(this);

  // Holds the address of the member pointer, so the loop can store the new button in it.
  struct ButtonPlace {
    ZorButton** button;
    const char* name;
    int x, y, height;
  };
  const ButtonPlace places[] = {{&cmdHelp, "cmdHelp", 105, 105, 540},
                                {&cmdAdd, "cmdAdd", 105, 945, 540},
                                {&cmdModify, "cmdModify", 105, 1575, 540},
                                {&cmdDelete, "cmdDelete", 105, 2205, 540},
                                {&cmdReplays, "cmdReplays", 105, 2835, 540},
                                {&cmdHost, "cmdHost", 105, 3465, 540},
                                {&cmdJoin, "cmdJoin", 105, 4095, 540},
                                {&cmdEmailFriend, "cmdEmailFriend", 105, 4725, 510},
                                {&cmdQuit, "cmdQuit", 6615, 105, 540}};
  for (const ButtonPlace& p : places) {
    auto* b = new ZorButton(this);
    b->setObjectName(p.name);
    b->LoadLayout(QStringLiteral("frmGetPlayers"), QString::fromLatin1(p.name));
    b->setGeometry(Twips(p.x), Twips(p.y), Twips(585), Twips(p.height));
    *p.button = b;
  }
  cmdQuit->SetCancel(true);
  connect(cmdHelp, &ZorButton::Click, this, &frmGetPlayers::cmdHelp_Click);
  connect(cmdAdd, &ZorButton::Click, this, &frmGetPlayers::cmdAdd_Click);
  connect(cmdModify, &ZorButton::Click, this, &frmGetPlayers::cmdModify_Click);
  connect(cmdDelete, &ZorButton::Click, this, &frmGetPlayers::cmdDelete_Click);
  connect(cmdEmailFriend, &ZorButton::Click, this, &frmGetPlayers::cmdEmailFriend_Click);
  connect(cmdReplays, &ZorButton::Click, this, &frmGetPlayers::cmdReplays_Click);
  connect(cmdHost, &ZorButton::Click, this, &frmGetPlayers::cmdHost_Click);
  connect(cmdJoin, &ZorButton::Click, this, &frmGetPlayers::cmdJoin_Click);
  connect(cmdQuit, &ZorButton::Click, this, &frmGetPlayers::cmdQuit_Click);

  tabMain = new QTabWidget(this);
  tabMain->setObjectName("tabMain");
  tabMain->setGeometry(Twips(840), Twips(735), Twips(6420), Twips(4635));
  tabMain->tabBar()->setFont(QFont(QStringLiteral("Arial"), 9));
  BuildPlayersTab();
  BuildOptionsTab();
  // The grid keeps Ctrl+Page Up/Down for itself otherwise; the tab control's own keys switch
  // its pages from any control on them, as Ctrl+Tab does.
  for (const auto& [key, step] : {std::pair{Qt::Key_PageDown, 1}, std::pair{Qt::Key_PageUp, -1}}) {
    auto* page = new QShortcut(QKeySequence(Qt::ControlModifier | key), tabMain, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    // The init-capture copies the step, since the loop's structured binding ends with each pass.
    // Adding the count keeps the sum from going negative: with two pages, stepping back from page
    // 0 gives (0 - 1 + 2) % 2 = 1.
    connect(page, &QShortcut::activated, this, [this, step = step] {
      const int count = tabMain->count();
      tabMain->setCurrentIndex((tabMain->currentIndex() + step + count) % count);
    });
  }

  // Entry 0 is a filler, so that the index equals the player number.
  const int frameX[] = {0, 840, 3465};
  const int frameWidth[] = {0, 2535, 3795};
  for (int i = 1; i <= 2; ++i) {
    frame[i] = new QGroupBox(this);
    frame[i]->setObjectName(QStringLiteral("frame%1").arg(i));
    frame[i]->setGeometry(Twips(frameX[i]), Twips(5460), Twips(frameWidth[i]), Twips(750));
    labelPlayerName[i] = PlainLabel(new QLabel(frame[i]));
    labelPlayerName[i]->setObjectName(QStringLiteral("labelPlayerName%1").arg(i));
    labelPlayerName[i]->setGeometry(Twips(105), Twips(330), Twips(2325), Twips(300));
    QFont bold = labelPlayerName[i]->font();
    bold.setBold(true);
    labelPlayerName[i]->setFont(bold);
    // QLabel has no double-click signal; eventFilter() catches the event instead.
    labelPlayerName[i]->installEventFilter(this);
  }
  chkComputer = new QCheckBox(frame[2]);
  chkComputer->setObjectName("chkComputer");
  chkComputer->setGeometry(Twips(2520), Twips(225), Twips(1170), Twips(435));
  // Uses clicked, which setChecked() does not emit, so ShowSlots() can update the box without
  // coming back here.
  connect(chkComputer, &QCheckBox::clicked, this, [this] { chkComputer_Click(); });

  // The window's own keys act only while it is the active window. It has no default button, so
  // Enter chooses the current player wherever the focus is; Space presses a focused button.
  const std::pair<QKeyCombination, void (frmGetPlayers::*)()> keys[] = {
      {QKeyCombination(Qt::Key_F1), &frmGetPlayers::cmdHelp_Click},
      {QKeyCombination(Qt::AltModifier, Qt::Key_R), &frmGetPlayers::cmdReplays_Click},
      {QKeyCombination(Qt::AltModifier, Qt::Key_H), &frmGetPlayers::cmdHost_Click},
      {QKeyCombination(Qt::AltModifier, Qt::Key_J), &frmGetPlayers::cmdJoin_Click},
      {QKeyCombination(Qt::Key_Delete), &frmGetPlayers::DeleteKey},
      {QKeyCombination(Qt::Key_Return), &frmGetPlayers::EnterKey},
      {QKeyCombination(Qt::Key_Enter), &frmGetPlayers::EnterKey},
      {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter), &frmGetPlayers::EnterKey}};
  for (const auto& [key, handler] : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, handler);
  }
  // Must come last: it uses tabMain, the fade option buttons and frame[4].
  Form_Load();
}

// Covers the ways out that skip cmdQuit_Click(), such as going on to the game or the replays.
frmGetPlayers::~frmGetPlayers() { Support::ClosePlayerFile(); }

PromptAnswer frmGetPlayers::Tell(const QString& title, const QString& text, PromptIcon icon) {
  return services().prompter->Message(this, {title, text, icon, PromptButtons::Ok, std::nullopt});
}

int frmGetPlayers::Twips(int twips) const { return TwipsToPixels(twips, PixelsPerTwip(screen())); }

void frmGetPlayers::BuildPlayersTab() {
  auto* page = new QWidget;
  page->setObjectName("tabPlayers");
  tabMain->addTab(page, tr("The Players"));
  grid = new QTableWidget(page);
  grid->setObjectName("grid");
  // The grid's place is given on the whole tab control; the page starts below the tabs.
  const int pageTop = tabMain->tabBar()->sizeHint().height();
  // Subtracting the tab bar's height turns a position on the tab control into one on the page.
  grid->setGeometry(Twips(315) - 2, Twips(630) - pageTop, Twips(5790), Twips(3690));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  // A one-choice list: the arrows move the row, Tab moves on to the next control.
  grid->setTabKeyNavigation(false);
  grid->setAccessibleName(tr("Players"));
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setWordWrap(false);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  // Qt's own minimum could be larger than the row height asked for, so it is lowered first.
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->horizontalHeader()->setMinimumSectionSize(1);
  // Drops the signal's row and column; grid_DblClick() asks for the current row, which lets the
  // Enter key share it.
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { grid_DblClick(); });
}

// The first SetupFade() call also tells whether fading is available. If it is but the user has
// switched it off, the window is set to 255 and the session flag cleared; if it is not, that is
// written to the settings and two of the fade choices are disabled.
void frmGetPlayers::Form_Load() {
  using modFadeInOut::SetupFade;
  fadeAvailable_ = SetupFade(this, 0, true);
  session().FadeEnabled = fadeAvailable_;
  if (fadeAvailable_ && !Settings::FadeStatus()) {
    SetupFade(this, 255, true);
    session().FadeEnabled = false;
  }
  if (!fadeAvailable_) {
    Settings::WriteFadeUnavailable();
    optFormFade[1]->setEnabled(false);
    optFormFade[2]->setEnabled(false);
    frame[4]->setToolTip(tr(" This effect is not available on your operating system "));
  }
  setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
  setWindowTitle(tr(" %1 Player List").arg(QString::fromLatin1(basVarnholt::kAppTitle)));
  tabMain->setCurrentIndex(0);
}

void frmGetPlayers::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The zero timer lets the show event finish first. Several shows may queue several calls before
  // the first one runs, which is why Form_Activate() tests the flag again.
  if (!activated_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmGetPlayers::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  session().ManualTopic = 3;
  for (int i = 1; i <= 2; ++i) {
    frame[i]->setTitle(tr(" Player %1 ").arg(i));
    labelPlayerName[i]->clear();
  }
  chkComputer->setText(tr("Play the\nComputer!"));
  chkComputer->setChecked(false);

  const std::pair<ZorButton*, const char*> tips[] = {
      {cmdHelp, QT_TR_NOOP(" Help <F1> ")},
      {cmdAdd, QT_TR_NOOP(" Add a New Player to the List ")},
      {cmdModify, QT_TR_NOOP(" Change the Highlighted Player's Name ")},
      {cmdDelete, QT_TR_NOOP(" Delete the Highlighted Player ")},
      {cmdReplays, QT_TR_NOOP(" Watch the Sets Played <Alt+R> ")},
      {cmdHost, QT_TR_NOOP(" Host a Network Duel <Alt+H> ")},
      {cmdJoin, QT_TR_NOOP(" Join a Network Duel <Alt+J> ")},
      {cmdEmailFriend, QT_TR_NOOP(" Email a friend about this game! ")},
      {cmdQuit, QT_TR_NOOP(" Quit the Game <Esc> ")}};
  for (const auto& [button, tip] : tips) {
    // QT_TR_NOOP only marks the texts for translation; the lookup happens here.
    button->setToolTip(tr(tip));
    button->Refresh();
  }

  LoadOptions();
  RefreshPlayerList();
  WatchPlayerFile();
  // Follows the reset of titles, names and computer box above, because a duel already active
  // replaces what they show.
  WatchDuel();
  fader_.FadeIn(20);
}

void frmGetPlayers::cmdHost_Click() { StartDuelWindow(WindowNames::kHostDuel); }

void frmGetPlayers::cmdJoin_Click() { StartDuelWindow(WindowNames::kJoinDuel); }

// An active duel has to be left before another is set up; answering No keeps it and opens no
// window.
void frmGetPlayers::StartDuelWindow(const char* window) {
  if (leaving_ || !LeaveDuel()) return;
  // The window either hands a paired duel over or leaves none behind.
  ShowWindowModal(QString::fromLatin1(window), [this] {
    // Runs after the duel window is gone, by which time this window may itself be on its way out.
    if (!leaving_) WatchDuel();
  });
}

bool frmGetPlayers::LeaveDuel() {
  net::DuelSession* duel = net::DuelSession::Active();
  if (!duel) return true;
  const PromptAnswer answer = services().prompter->Message(
      this, {tr("Network duel"), tr("Leave the network duel?"), PromptIcon::Question, PromptButtons::YesNo,
             PromptAnswer::No});
  // The duel can end or be replaced while the question is open, so Yes counts only for the session
  // that was asked about.
  if (answer != PromptAnswer::Yes || net::DuelSession::Active() != duel) return false;
  // An empty message makes DuelEnded() reset the window without a message box.
  DuelEnded(QString());
  return true;
}

// Each call adds new connections, so it should run once per session; StartDuelWindow() leaves any
// old duel before a new one is watched.
void frmGetPlayers::WatchDuel() {
  net::DuelSession* duel = net::DuelSession::Active();
  if (!duel) return;
  // One-machine choices made before the duel give way to it.
  slots_ = PlayerSlots();
  ShowSlots();
  chkComputer->hide();
  connect(duel, &net::DuelSession::Changed, this, [this] { ShowDuel(); });
  connect(duel, &net::DuelSession::Started, this, [this] { DuelStarted(); });
  connect(duel, &net::DuelSession::Ended, this, [this](const QString& message) { DuelEnded(message); });
  ShowDuel();
}

void frmGetPlayers::ShowDuel() {
  net::DuelSession* duel = net::DuelSession::Active();
  if (!duel) return;
  // The host sits in seat 1 and the joining side in seat 2; 3 - local gives the other seat, 2 for
  // 1 and 1 for 2.
  const int local = duel->role() == net::Role::Host ? 1 : 2, remote = 3 - local;
  frame[remote]->setTitle(tr(" Player %1 (network) ").arg(remote));
  frame[local]->setTitle(tr(" Player %1 (you) ").arg(local));
  // May be null while the session exists; the label then shows the session's status instead of a
  // name.
  const net::Duel* d = duel->duel();
  // The other player's name in bold as any chosen name; the duel's state in plain type.
  const bool named = d && !d->RemoteName().isEmpty();
  QFont font = labelPlayerName[remote]->font();
  font.setBold(named);
  labelPlayerName[remote]->setFont(font);
  labelPlayerName[remote]->setText(named ? d->RemoteName() : duel->Status());
  labelPlayerName[remote]->setToolTip(duel->Status());
  labelPlayerName[local]->setText(duelPick_);
  // Repeated at each change of the session, so a name picked before duel() existed is passed on
  // once it does. PickPlayer() therefore gets the same name more than once.
  if (d && !duelPick_.isEmpty()) net::DuelSession::Active()->duel()->PickPlayer(duelPick_);
}

void frmGetPlayers::PickForDuel(const QString& name) {
  // The first pick stands until the duel ends; later double-clicks are ignored.
  if (!duelPick_.isEmpty() || leaving_) return;
  duelPick_ = name;
  ShowDuel();
}

void frmGetPlayers::DuelStarted() {
  net::DuelSession* duel = net::DuelSession::Active();
  if (!duel || !duel->duel() || leaving_) return;
  // Set before anything else, so that an end of the duel reported during the fade no longer resets
  // this window.
  leaving_ = true;
  auto& s = session();
  const int local = duel->role() == net::Role::Host ? 1 : 2;
  s.PlayerNames[local] = duelPick_;
  s.PlayerNames[3 - local] = duel->duel()->RemoteName();
  s.LocalPlayer = static_cast<std::int16_t>(local);
  // The number of rounds comes from the duel's options and replaces the one in the session.
  s.NumRounds = static_cast<std::int16_t>(duel->duel()->Options().rounds);
  Settings::WriteScreenSize(s.ScreenSize);
  ContinueToGame();
}

// The duel ended before its set began: say why and go back to the one-machine Player List.
void frmGetPlayers::DuelEnded(const QString& message) {
  // Once the set is starting, the session must stay for the game, so it is not finished here.
  if (leaving_) return;
  net::DuelSession::Finish();
  // An empty pick lets PickForDuel() accept a name in the next duel.
  duelPick_.clear();
  if (!message.isEmpty())
    services().prompter->Message(this, {tr("Network duel"), message, PromptIcon::Exclamation,
                                        PromptButtons::Ok, std::nullopt});
  for (int i = 1; i <= 2; ++i) frame[i]->setTitle(tr(" Player %1 ").arg(i));
  labelPlayerName[1]->clear();
  labelPlayerName[2]->clear();
  labelPlayerName[2]->setToolTip(QString());
  // ShowDuel() may have set either label in plain type, depending on which seat was remote, so
  // both return to bold.
  for (int i = 1; i <= 2; ++i) {
    QFont bold = labelPlayerName[i]->font();
    bold.setBold(true);
    labelPlayerName[i]->setFont(bold);
  }
  chkComputer->show();
}

// Redraws both seats and the box from slots_, so it has to follow each change there. Choosing the
// computer by its row ticks the box this way.
void frmGetPlayers::ShowSlots() {
  labelPlayerName[1]->setText(slots_.Slot(1));
  labelPlayerName[2]->setText(slots_.Slot(2));
  frame[1]->setTitle(slots_.Slot(1).isEmpty() ? tr(" Player 1 ")
                                              : tr(" Double-click to UNselect "));
  chkComputer->setChecked(slots_.ComputerTicked());
}

void frmGetPlayers::grid_DblClick() {
  // The heading row names no player.
  const int row = CurrentRow();
  // Grid row 1 is rows_[0], so the list and the grid must keep the same order.
  if (row < 1) return;
  // During a duel the double-click names the local player only and leaves slots_ alone.
  if (net::DuelSession::Active()) return PickForDuel(rows_[row - 1].PlayerName);
  slots_.ChooseRow(rows_[row - 1].PlayerName);
  ShowSlots();
  StartSetIfReady();
}

void frmGetPlayers::labelPlayerName_DblClick(int index) {
  // Seat 2 is not released by a double-click, and an empty seat 1 has nothing to release.
  if (index != 1 || slots_.Slot(1).isEmpty()) return;
  slots_.ReleaseSlot1();
  ShowSlots();
}

void frmGetPlayers::chkComputer_Click() {
  slots_.SetComputer(chkComputer->isChecked());
  ShowSlots();
  StartSetIfReady();
}

void frmGetPlayers::StartSetIfReady() {
  if (!slots_.Ready() || leaving_) return;
  // Set before the fade or the skill window, so a further double-click cannot start the set again.
  leaving_ = true;
  auto& s = session();
  s.PlayerNames[1] = slots_.Slot(1);
  s.PlayerNames[2] = slots_.Slot(2);
  Settings::WriteScreenSize(s.ScreenSize);
  if (s.PlayerNames[2] == PlayerSlots::Computer()) {
    // Against the computer the skill window comes first, and the game follows when that window is
    // destroyed, however it was closed.
    ShowWindowModal(QString::fromLatin1(WindowNames::kGetSkillLevel), [this] { ContinueToGame(); });
    return;
  }
  ContinueToGame();
}

void frmGetPlayers::ShowWindowModal(const QString& name, std::function<void()> afterwards) {
  QWidget* w = WindowRegistry::ShowModalOver(this, name);
  // The queued connection runs the follow-up from the event loop, after the destruction is over.
  // With this window as context, it is dropped if this window goes first.
  if (afterwards) connect(w, &QObject::destroyed, this, std::move(afterwards), Qt::QueuedConnection);
}

void frmGetPlayers::ContinueToGame() {
  // EndOfFadeOut() reads this flag to tell going to the game from quitting, so it is set before
  // the fade starts.
  markedForGame_ = true;
  fader_.FadeOut(255, 20);
}

void frmGetPlayers::EndOfFadeOut() {
  leaving_ = true;
  if (markedForGame_) {
    // The program's own close() is not spontaneous, so closeEvent() lets it through without
    // asking.
    close();
    WindowRegistry::Show(QString::fromLatin1(WindowNames::kPlayGame));
    return;
  }
  WindowRegistry::CloseAll();
  close();
}

void frmGetPlayers::cmdHelp_Click() {
  // The topic is shared through the session and may have changed since activation, so it is set
  // again.
  session().ManualTopic = 3;
  ShowWindowModal(QString::fromLatin1(WindowNames::kManual), {});
}

void frmGetPlayers::cmdReplays_Click() {
  if (leaving_) return;
  // Goes straight to the replays without a fade; the flag keeps a second key press from opening
  // them twice.
  leaving_ = true;
  close();
  WindowRegistry::Show(QString::fromLatin1(WindowNames::kReplays));
}

void frmGetPlayers::cmdEmailFriend_Click() {
  Links::OpenLink(Links::kMailLink, this,
                     FriendMail::Text(QString::fromLatin1(basVarnholt::kAppTitle), Settings::MakerName(),
                                      Settings::MakerWeb()));
}

void frmGetPlayers::cmdQuit_Click() {
  if (leaving_) return;
  const PromptAnswer answer = services().prompter->Message(
      this, {tr("Confirm"), tr("Are you sure you wish to quit?"), PromptIcon::Question,
             PromptButtons::YesNo, PromptAnswer::Yes});
  if (answer != PromptAnswer::Yes) return;
  // The sound plays only when a clock is present and its seconds read below 10.
  if (services().clock && services().clock->Seconds() < 10) Standard::PlayWave(QStringLiteral("thatsall"));
  Support::ClosePlayerFile();
  leaving_ = true;
  // Sends EndOfFadeOut() down the branch that closes the remaining windows too.
  markedForGame_ = false;
  fader_.FadeOut(255, 20);
}

void frmGetPlayers::closeEvent(QCloseEvent* event) {
  // The close box and the system menu (spontaneous closes) ask like Quit; closes the program
  // starts itself go through.
  if (event->spontaneous()) {
    event->ignore();
    // Asking from a zero timer lets the refused close event finish before the question opens.
    // Nothing is asked when the window is already leaving.
    if (!leaving_) QTimer::singleShot(0, this, [this] { cmdQuit_Click(); });
    return;
  }
  QWidget::closeEvent(event);
}

bool frmGetPlayers::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == labelPlayerName[1]) {
    labelPlayerName_DblClick(1);
    // Returning true ends the event here, so the label does not handle it as well.
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == labelPlayerName[2]) {
    labelPlayerName_DblClick(2);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmGetPlayers::EnterKey() {
  // With no players listed there is no row to choose.
  if (!rows_.empty()) grid_DblClick();
}

void frmGetPlayers::DeleteKey() {
  // The shortcut fires whatever the button's state, so a disabled button has to be respected here.
  if (cmdDelete->isEnabled()) cmdDelete_Click();
}

