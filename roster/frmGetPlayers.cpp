#include "roster/frmGetPlayers.h"

#include "net/DuelSession.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>

#include "common/Twips.h"
#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Standard.h"
#include "roster/FriendMail.h"
#include "roster/NameEntry.h"
#include "roster/PlayerFile.h"
#include "roster/PlayerGrid.h"
#include "shell/Links.h"
#include "shell/Settings.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"

VARNHOLT_REGISTER_WINDOW(frmGetPlayers);

namespace {

using basVarnholt::session;

// The window's outer size is 7560 x 6900 twips; this is what lies inside its borders.
constexpr int kClientWidth = 7560 - 120;
constexpr int kClientHeight = 6900 - 450;
constexpr int kRowHeight = 240;
constexpr int kMaxPlayers = 999;
constexpr const char* kLimitNote = "(The entry will be limited to 20 characters)";

Qt::Alignment AlignmentOf(PlayerGrid::Align align) {
  switch (align) {
    case PlayerGrid::Align::Left: return Qt::AlignLeft | Qt::AlignVCenter;
    case PlayerGrid::Align::Centre: return Qt::AlignCenter;
    case PlayerGrid::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case PlayerGrid::Align::General: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

PromptAnswer Tell(QWidget* owner, const QString& title, const QString& text, PromptIcon icon) {
  return services().prompter->Message(owner, {title, text, icon, PromptButtons::Ok, std::nullopt});
}

int ScreenWidthPixels() { return services().screen->ScreenWidth(); }

}  // namespace

frmGetPlayers::frmGetPlayers(QWidget* parent) : QWidget(parent), fader_(this) {
  fader_.SetEndAction([this] { EndOfFadeOut(); });
  setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QColor(192, 192, 255));
  setPalette(pal);
  setAutoFillBackground(true);

  struct ButtonPlace {
    ZorButton** button;
    const char* name;
    int x, y, height;
  };
  const ButtonPlace places[] = {{&cmdHelp, "cmdHelp", 105, 105, 540},
                                {&cmdAdd, "cmdAdd", 105, 945, 540},
                                {&cmdModify, "cmdModify", 105, 1575, 540},
                                {&cmdDelete, "cmdDelete", 105, 2205, 540},
                                {&cmdEmailFriend, "cmdEmailFriend", 105, 4095, 510},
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
  connect(cmdQuit, &ZorButton::Click, this, &frmGetPlayers::cmdQuit_Click);

  tabMain = new QTabWidget(this);
  tabMain->setObjectName("tabMain");
  tabMain->setGeometry(Twips(840), Twips(735), Twips(6420), Twips(4635));
  tabMain->tabBar()->setFont(QFont(QStringLiteral("Arial"), 9));
  BuildPlayersTab();
  BuildOptionsTab();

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
    labelPlayerName[i]->installEventFilter(this);
  }
  chkComputer = new QCheckBox(frame[2]);
  chkComputer->setObjectName("chkComputer");
  chkComputer->setGeometry(Twips(2520), Twips(225), Twips(1170), Twips(435));
  connect(chkComputer, &QCheckBox::clicked, this, [this] { chkComputer_Click(); });

  // The window's own keys act only while it is the active window; a focused button takes
  // Enter itself (it claims the key before any shortcut sees it).
  const std::pair<QKeyCombination, void (frmGetPlayers::*)()> keys[] = {
      {QKeyCombination(Qt::Key_F1), &frmGetPlayers::cmdHelp_Click},
      {QKeyCombination(Qt::Key_Delete), &frmGetPlayers::DeleteKey},
      {QKeyCombination(Qt::Key_Return), &frmGetPlayers::EnterKey},
      {QKeyCombination(Qt::Key_Enter), &frmGetPlayers::EnterKey},
      {QKeyCombination(Qt::KeypadModifier, Qt::Key_Enter), &frmGetPlayers::EnterKey}};
  for (const auto& [key, handler] : keys) {
    auto* shortcut = new QShortcut(QKeySequence(key), this, nullptr, nullptr, Qt::WindowShortcut);
    connect(shortcut, &QShortcut::activated, this, handler);
  }
  Form_Load();
}

frmGetPlayers::~frmGetPlayers() { Support::ClosePlayerFile(); }

int frmGetPlayers::Twips(int twips) const { return TwipsToPixels(twips, PixelsPerTwip(screen())); }

void frmGetPlayers::BuildPlayersTab() {
  auto* page = new QWidget;
  page->setObjectName("tabPlayers");
  tabMain->addTab(page, QStringLiteral("The Players"));
  grid = new QTableWidget(page);
  grid->setObjectName("grid");
  // The grid's place is given on the whole tab control; the page starts below the tabs.
  const int pageTop = tabMain->tabBar()->sizeHint().height();
  grid->setGeometry(Twips(315) - 2, Twips(630) - pageTop, Twips(5790), Twips(3690));
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  grid->setSelectionMode(QAbstractItemView::SingleSelection);
  grid->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setWordWrap(false);
  grid->verticalHeader()->hide();
  grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->verticalHeader()->setMinimumSectionSize(1);
  grid->verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
  grid->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  grid->horizontalHeader()->setHighlightSections(false);
  grid->horizontalHeader()->setSectionsClickable(false);
  grid->horizontalHeader()->setMinimumSectionSize(1);
  connect(grid, &QTableWidget::cellDoubleClicked, this, [this] { grid_DblClick(); });
}

void frmGetPlayers::BuildOptionsTab() {
  auto* page = new QWidget;
  page->setObjectName("tabOptions");
  tabMain->addTab(page, QStringLiteral("The Options"));

  struct Group {
    int frameIndex;
    const char* caption;
    QStringList choices;
  };
  const Group groups[] = {{3, " Playing field size ", {"Small", "Normal", "Large"}},
                          {5, "Rounds per Set", {"5", "10", "20"}},
                          {4, " Form Fade effects ", {"Enabled", "Disabled"}}};
  const int left[] = {0, 0, 0, 315, 4200, 2250};
  for (const Group& g : groups) {
    QGroupBox* box = new QGroupBox(QString::fromLatin1(g.caption), page);
    box->setObjectName(QStringLiteral("frame%1").arg(g.frameIndex));
    box->setGeometry(Twips(left[g.frameIndex]), Twips(300), Twips(1800), Twips(1500));
    frame[g.frameIndex] = box;
    for (int i = 1; i <= g.choices.size(); ++i) {
      auto* opt = new QRadioButton(g.choices[i - 1], box);
      // Only the mark and the caption take clicks, so the button is no wider than they are.
      opt->move(Twips(240), Twips(60 + 330 * i));
      opt->adjustSize();
      if (g.frameIndex == 3) {
        opt->setObjectName(QStringLiteral("optScreenSize%1").arg(i));
        optScreenSize[i] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { optScreenSize_Click(i); });
      } else if (g.frameIndex == 5) {
        opt->setObjectName(QStringLiteral("optRounds%1").arg(i));
        optRounds[i] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { optRounds_Click(i); });
      } else {
        opt->setObjectName(QStringLiteral("optFormFade%1").arg(i));
        optFormFade[i] = opt;
        connect(opt, &QRadioButton::clicked, this, [this, i] { optFormFade_Click(i); });
      }
    }
  }
  optFormFade[2]->setChecked(true);
}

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
    frame[4]->setToolTip(QStringLiteral(" This effect is not available on your operating system "));
  }
  setFixedSize(Twips(kClientWidth), Twips(kClientHeight));
  setWindowTitle(QStringLiteral(" ") + QString::fromLatin1(basVarnholt::kAppTitle) + QStringLiteral(" Player List"));
  tabMain->setCurrentIndex(0);
}

void frmGetPlayers::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!activated_) QTimer::singleShot(0, this, [this] { Form_Activate(); });
}

void frmGetPlayers::Form_Activate() {
  if (activated_) return;
  activated_ = true;
  session().ManualTopic = 3;
  for (int i = 1; i <= 2; ++i) {
    frame[i]->setTitle(QStringLiteral(" Player %1 ").arg(i));
    labelPlayerName[i]->clear();
  }
  chkComputer->setText(QStringLiteral("Play the\nComputer!"));
  chkComputer->setChecked(false);

  const std::pair<ZorButton*, const char*> tips[] = {
      {cmdHelp, " Help <F1> "},
      {cmdAdd, " Add a New Player to the List "},
      {cmdModify, " Change the Highlighted Player's Name "},
      {cmdDelete, " Delete the Highlighted Player "},
      {cmdEmailFriend, " Email a friend about this game! "},
      {cmdQuit, " Quit the Game <Esc> "}};
  for (const auto& [button, tip] : tips) {
    button->setToolTip(QString::fromLatin1(tip));
    button->Refresh();
  }

  LoadOptions();
  RefreshPlayerList();
  WatchDuel();
  fader_.FadeIn(20);
}

void frmGetPlayers::WatchDuel() {
  net::DuelSession* duel = net::DuelSession::Active();
  if (!duel) return;
  chkComputer->hide();
  connect(duel, &net::DuelSession::Changed, this, [this] { ShowDuel(); });
  connect(duel, &net::DuelSession::Started, this, [this] { DuelStarted(); });
  connect(duel, &net::DuelSession::Ended, this, [this](const QString& message) { DuelEnded(message); });
  ShowDuel();
}

void frmGetPlayers::ShowDuel() {
  net::DuelSession* duel = net::DuelSession::Active();
  if (!duel) return;
  const int local = duel->role() == net::Role::Host ? 1 : 2, remote = 3 - local;
  frame[remote]->setTitle(QStringLiteral(" Player %1 (network) ").arg(remote));
  frame[local]->setTitle(QStringLiteral(" Player %1 (you) ").arg(local));
  const net::Duel* d = duel->duel();
  labelPlayerName[remote]->setWordWrap(true);
  labelPlayerName[remote]->setText(d && !d->RemoteName().isEmpty() ? d->RemoteName() : duel->Status());
  labelPlayerName[remote]->setToolTip(duel->Status());
  labelPlayerName[local]->setText(duelPick_);
  if (d && !duelPick_.isEmpty()) net::DuelSession::Active()->duel()->PickPlayer(duelPick_);
}

void frmGetPlayers::PickForDuel(const QString& name) {
  if (!duelPick_.isEmpty() || leaving_) return;
  duelPick_ = name;
  ShowDuel();
}

void frmGetPlayers::DuelStarted() {
  net::DuelSession* duel = net::DuelSession::Active();
  if (!duel || !duel->duel() || leaving_) return;
  leaving_ = true;
  auto& s = session();
  const int local = duel->role() == net::Role::Host ? 1 : 2;
  s.PlayerNames[local] = duelPick_;
  s.PlayerNames[3 - local] = duel->duel()->RemoteName();
  s.LocalPlayer = static_cast<std::int16_t>(local);
  s.NumRounds = static_cast<std::int16_t>(duel->duel()->Options().rounds);
  Settings::WriteScreenSize(s.ScreenSize);
  ContinueToGame();
}

// The duel ended before its set began: say why and go back to the one-machine Player List.
void frmGetPlayers::DuelEnded(const QString& message) {
  if (leaving_) return;
  net::DuelSession::Finish();
  duelPick_.clear();
  if (!message.isEmpty())
    services().prompter->Message(this, {QStringLiteral("Network duel"), message, PromptIcon::Exclamation,
                                        PromptButtons::Ok, std::nullopt});
  for (int i = 1; i <= 2; ++i) frame[i]->setTitle(QStringLiteral(" Player %1 ").arg(i));
  labelPlayerName[1]->clear();
  labelPlayerName[2]->clear();
  labelPlayerName[2]->setToolTip(QString());
  chkComputer->show();
}

void frmGetPlayers::LoadOptions() {
  auto& s = session();
  s.ScreenSize = Settings::ScreenSize();
  optScreenSize[s.ScreenSize]->setChecked(true);
  optScreenSize_Click(s.ScreenSize);
  if (ScreenWidthPixels() < 800) {
    if (s.ScreenSize == 3) {
      optScreenSize[2]->setChecked(true);
      optScreenSize_Click(2);
      Settings::WriteScreenSize(2);
    }
    optScreenSize[3]->hide();
  }
  // Where fading cannot work the stored "2" would read as on; the choice then shows off.
  if (fadeAvailable_ && Settings::FadeStatus()) {
    optFormFade[1]->setChecked(true);
    optFormFade_Click(1);
  }
  const std::int16_t rounds = Settings::NumRoundsOption();
  optRounds[rounds]->setChecked(true);
  optRounds_Click(rounds);
}

void frmGetPlayers::optScreenSize_Click(int index) { session().ScreenSize = static_cast<std::int16_t>(index); }

void frmGetPlayers::optRounds_Click(int index) {
  Settings::WriteNumRoundsOption(static_cast<std::int16_t>(index));
  session().NumRounds = static_cast<std::int16_t>(optRounds[index]->text().toInt());
}

void frmGetPlayers::optFormFade_Click(int) {
  if (!fadeAvailable_) return;
  const bool enabled = optFormFade[1]->isChecked();
  Settings::WriteFadeStatus(enabled);
  session().FadeEnabled = enabled;
}

void frmGetPlayers::RefreshPlayerList() {
  UpdateGrid();
  SetButtonStates();
}

void frmGetPlayers::SetButtonStates() {
  const std::int16_t n = session().NumPlayers;
  cmdAdd->SetEnabled(n < kMaxPlayers);
  cmdModify->SetEnabled(n != 0);
  cmdDelete->SetEnabled(n != 0);
}

void frmGetPlayers::ResetGrid() {
  rows_.clear();
  grid->clear();
  grid->setRowCount(0);
  const std::vector<PlayerGrid::Column> columns = PlayerGrid::ParseFormat(QString::fromLatin1(PlayerGrid::kFormat));
  // The record column is known from the row itself (row r is record r); kept out of the grid,
  // it is neither shown nor read out by a screen reader.
  grid->setColumnCount(PlayerGrid::kRecordColumn);
  for (int c = 0; c < PlayerGrid::kRecordColumn; ++c) {
    auto* heading = new QTableWidgetItem(columns[c].heading);
    heading->setData(Qt::TextAlignmentRole, int(AlignmentOf(columns[c].align)) | Qt::TextWordWrap);
    grid->setHorizontalHeaderItem(c, heading);
    grid->setColumnWidth(c, Twips(PlayerGrid::kColumnWidths[c]));
  }
  grid->horizontalHeader()->setFixedHeight(Twips(PlayerGrid::kHeadingHeight));
}

void frmGetPlayers::UpdateGrid() {
  setCursor(Qt::WaitCursor);
  grid->hide();
  grid->setEnabled(false);
  ResetGrid();
  grid->setUpdatesEnabled(false);

  auto& s = session();
  const bool opened = Support::OpenPlayerFile();
  if (!opened) {
    Tell(this, QStringLiteral("Player List"),
         QStringLiteral("The Player List could not be read.\n\n") + Support::LastFileError(), PromptIcon::Exclamation);
  } else if (Support::TakeDamageNotice()) {
    Tell(this, QStringLiteral("Damaged Player List"),
         QStringLiteral("The Player List file \"%1\" is damaged: only its first %2 players could be read.\n\n"
                        "Before the list is next changed, the damaged file is copied to \"%3\", so nothing in it "
                        "is lost.")
             .arg(s.DataFile)
             .arg(s.NumPlayers)
             .arg(Support::DamagedCopyName()),
         PromptIcon::Exclamation);
  }

  if (s.NumPlayers == 0) {
    if (opened)
      Tell(this, QStringLiteral("Empty Player List"),
         QStringLiteral("There are currently no players in the Player List.\n\n"
                        "Please add players to the list, and then select them\n"
                        "by double-clicking on the players' names."),
         PromptIcon::Information);
  } else {
    const std::vector<PlayerGrid::Column> columns =
        PlayerGrid::ParseFormat(QString::fromLatin1(PlayerGrid::kFormat));
    for (std::int16_t i = 1; i <= s.NumPlayers; ++i) {
      if (!Support::ReadPlayerRecord(i)) break;
      rows_.push_back(s.PlayerRec);
    }
    grid->setRowCount(static_cast<int>(rows_.size()));
    for (int r = 0; r < grid->rowCount(); ++r) {
      const auto cells = PlayerGrid::RowCells(rows_[r], r + 1);
      for (int c = 0; c < PlayerGrid::kRecordColumn; ++c) {
        auto* item = new QTableWidgetItem(cells[c]);
        item->setTextAlignment(AlignmentOf(columns[c].align));
        grid->setItem(r, c, item);
      }
    }
    // The name column takes up the width the other columns leave.
    const int frameWidth = grid->frameWidth();
    const int inside = grid->height() - 2 * frameWidth - grid->horizontalHeader()->height();
    const bool scrolls = grid->rowCount() * Twips(kRowHeight) > inside;
    const int bar = scrolls ? grid->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid) : 0;
    const int view = grid->width() - 2 * frameWidth - bar;
    int others = 0;
    for (int c = 1; c < PlayerGrid::kRecordColumn; ++c) others += grid->columnWidth(c);
    grid->setColumnWidth(0, PlayerGrid::WidenedNameColumn(grid->columnWidth(0), others, view,
                                                          std::max(1, Twips(PlayerGrid::kWidenStep))));
    grid->setEnabled(true);
    grid->show();
    grid->setFocus();
    HighlightRow(1);
  }
  grid->setUpdatesEnabled(true);
  Support::ClosePlayerFile();
  unsetCursor();
}

int frmGetPlayers::CurrentRow() const {
  return grid->rowCount() > 0 ? grid->currentRow() + 1 : 0;
}

int frmGetPlayers::TopRow() const {
  const int row = grid->rowAt(0);
  return row < 0 ? 0 : row + 1;
}

void frmGetPlayers::HighlightRow(int row) {
  if (row < 1 || row > grid->rowCount()) return;
  grid->setCurrentCell(row - 1, 0);
  grid->selectRow(row - 1);
}

void frmGetPlayers::ShowSlots() {
  labelPlayerName[1]->setText(slots_.Slot(1));
  labelPlayerName[2]->setText(slots_.Slot(2));
  frame[1]->setTitle(slots_.Slot(1).isEmpty() ? QStringLiteral(" Player 1 ")
                                              : QStringLiteral(" Double-click to UNselect "));
  chkComputer->setChecked(slots_.ComputerTicked());
}

void frmGetPlayers::grid_DblClick() {
  // The heading row names no player.
  const int row = CurrentRow();
  if (row < 1) return;
  if (net::DuelSession::Active()) return PickForDuel(rows_[row - 1].PlayerName);
  slots_.ChooseRow(rows_[row - 1].PlayerName);
  ShowSlots();
  StartSetIfReady();
}

void frmGetPlayers::labelPlayerName_DblClick(int index) {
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
  leaving_ = true;
  auto& s = session();
  s.PlayerNames[1] = slots_.Slot(1);
  s.PlayerNames[2] = slots_.Slot(2);
  Settings::WriteScreenSize(s.ScreenSize);
  if (s.PlayerNames[2] == PlayerSlots::Computer()) {
    ShowWindowModal(QString::fromLatin1(WindowNames::kGetSkillLevel), [this] { ContinueToGame(); });
    return;
  }
  ContinueToGame();
}

void frmGetPlayers::ShowWindowModal(const QString& name, std::function<void()> afterwards) {
  QWidget* w = WindowRegistry::Instance(name);
  w->setParent(this, w->windowFlags() | Qt::Window);
  w->setWindowModality(Qt::WindowModal);
  if (afterwards) connect(w, &QObject::destroyed, this, std::move(afterwards), Qt::QueuedConnection);
  w->show();
}

void frmGetPlayers::ContinueToGame() {
  markedForGame_ = true;
  fader_.FadeOut(255, 20);
}

void frmGetPlayers::EndOfFadeOut() {
  leaving_ = true;
  if (markedForGame_) {
    close();
    WindowRegistry::Show(QString::fromLatin1(WindowNames::kPlayGame));
    return;
  }
  WindowRegistry::CloseAll();
  close();
}

void frmGetPlayers::cmdHelp_Click() {
  session().ManualTopic = 3;
  ShowWindowModal(QString::fromLatin1(WindowNames::kManual), {});
}

void frmGetPlayers::cmdEmailFriend_Click() {
  Links::OpenLink(Links::kMailLink, this,
                     FriendMail::Text(QString::fromLatin1(basVarnholt::kAppTitle), Settings::MakerName(),
                                      Settings::MakerWeb()));
}

void frmGetPlayers::cmdQuit_Click() {
  if (leaving_) return;
  const PromptAnswer answer = services().prompter->Message(
      this, {QStringLiteral("Confirm"), QStringLiteral("Are you sure you wish to quit?"), PromptIcon::Question,
             PromptButtons::YesNo, PromptAnswer::Yes});
  if (answer != PromptAnswer::Yes) return;
  if (services().clock && services().clock->Seconds() < 10) Standard::PlayWave(QStringLiteral("thatsall"));
  Support::ClosePlayerFile();
  leaving_ = true;
  markedForGame_ = false;
  fader_.FadeOut(255, 20);
}

void frmGetPlayers::closeEvent(QCloseEvent* event) {
  // The close box and the system menu (spontaneous closes) ask like Quit; closes the program
  // starts itself go through.
  if (event->spontaneous()) {
    event->ignore();
    if (!leaving_) QTimer::singleShot(0, this, [this] { cmdQuit_Click(); });
    return;
  }
  QWidget::closeEvent(event);
}

bool frmGetPlayers::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonDblClick && watched == labelPlayerName[1]) {
    labelPlayerName_DblClick(1);
    return true;
  }
  if (event->type() == QEvent::MouseButtonDblClick && watched == labelPlayerName[2]) {
    labelPlayerName_DblClick(2);
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

void frmGetPlayers::EnterKey() {
  if (!rows_.empty()) grid_DblClick();
}

void frmGetPlayers::DeleteKey() {
  if (cmdDelete->isEnabled()) cmdDelete_Click();
}

QString frmGetPlayers::AskForName(ZorButton* button, const QString& prompt) {
  const std::optional<QString> typed =
      services().prompter->Input(this, {button->Caption().mid(1), prompt, QString()});
  const QString name = NameEntry::CleanEntry(typed.value_or(QString()));
  if (name.isEmpty()) return QString();
  if (!NameEntry::IsStorable(name)) {
    Tell(this, QStringLiteral("Error"),
         QStringLiteral("The name \"%1\" has a character the Player List cannot store.\n\n"
                        "Please use the letters, digits and punctuation of Western European languages.")
             .arg(name),
         PromptIcon::Information);
    return QString();
  }
  return name;
}

void frmGetPlayers::ReportFileFailure(const QString& whatFailed) {
  Tell(this, QStringLiteral("Player List"),
       whatFailed + QStringLiteral("\n\n") + Support::LastFileError() +
           QStringLiteral("\n\nThe Player List on disk has not been changed:\n") +
           QDir::toNativeSeparators(QFileInfo(session().DataFile).absoluteFilePath()),
       PromptIcon::Exclamation);
}

bool frmGetPlayers::RequireHighlightedPlayer() {
  if (CurrentRow() >= 1) return true;
  Tell(this, QStringLiteral("Player List"), QStringLiteral("Please click on a player's name first."),
       PromptIcon::Information);
  return false;
}

bool frmGetPlayers::NameAlreadyExists(const QString& name) {
  bool exists = false;
  if (!Support::OpenPlayerFile()) return false;
  for (std::int16_t i = 1; i <= session().NumPlayers; ++i) {
    if (!Support::ReadPlayerRecord(i)) break;
    if (session().PlayerRec.PlayerName == name) {
      Tell(this, QStringLiteral("Error"), QStringLiteral("That name is already in the Player List!"),
           PromptIcon::Information);
      exists = true;
      break;
    }
  }
  Support::ClosePlayerFile();
  return exists;
}

void frmGetPlayers::cmdAdd_Click() {
  const QString name = AskForName(
      cmdAdd, QStringLiteral("\nEnter a Player's Name\n\n\n\n") + QString::fromLatin1(kLimitNote));
  if (name.isEmpty() || NameAlreadyExists(name)) return;
  if (!Support::AddPlayer(name)) {
    ReportFileFailure(QStringLiteral("The player could not be added."));
    return;
  }
  RefreshPlayerList();
  const int last = grid->rowCount();
  HighlightRow(last);
  if (last > 0) grid->scrollToItem(grid->item(last - 1, 0), QAbstractItemView::PositionAtTop);
}

void frmGetPlayers::cmdModify_Click() {
  if (!RequireHighlightedPlayer()) return;
  const int row = CurrentRow();
  const QString oldName = rows_[row - 1].PlayerName;
  const QString name = AskForName(cmdModify, QStringLiteral("Change name from ") + oldName +
                                                 QStringLiteral("\n\nto...\n\n\n") + QString::fromLatin1(kLimitNote));
  if (name.isEmpty() || name == oldName || NameAlreadyExists(name)) return;
  if (!Support::RenamePlayer(static_cast<std::int16_t>(row), name)) {
    ReportFileFailure(QStringLiteral("The name could not be changed."));
    return;
  }
  rows_[row - 1].PlayerName = name;
  grid->item(row - 1, 0)->setText(name);
  grid->setFocus();
}

void frmGetPlayers::cmdDelete_Click() {
  if (!RequireHighlightedPlayer()) return;
  const int top = TopRow();
  const int current = CurrentRow();
  const QString name = rows_[current - 1].PlayerName;
  const PromptAnswer answer = services().prompter->Message(
      this, {QStringLiteral("Confirm"),
             QStringLiteral("Are you sure you wish to remove ") + name + QStringLiteral(" from the list?"),
             PromptIcon::Question, PromptButtons::YesNo, PromptAnswer::No});
  if (answer != PromptAnswer::Yes) return;
  if (!Support::DeletePlayer(static_cast<std::int16_t>(current))) {
    ReportFileFailure(QStringLiteral("The player could not be removed."));
    return;
  }
  RefreshPlayerList();
  if (session().NumPlayers == 0) return;
  grid->verticalScrollBar()->setValue(top - 1);
  HighlightRow(std::max(current - 1, TopRow()));
}

