/*
 * Lets two players meet for a network duel, one hosting and one joining. The host window opens a
 * listening session and shows the addresses, port and join code to pass on; the join window takes
 * an address, typed or picked from the games found, and the code. Both build their controls
 * through a common base, whose Follow ties the window to the session's signals. Pairing closes the
 * window and leaves the session running, while cancelling or a failure finishes the session. The
 * flag leaving_ makes sure that closing is started only once.
 */
#include "roster/frmNetworkDuel.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QShortcut>
#include <QTimer>

#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Twips.h"
#include "net/Connection.h"
#include "net/DuelSession.h"
#include "net/LocalAddresses.h"
#include "shell/PlayerListLook.h"
#include "shell/Session.h"
#include "shell/Settings.h"
#include "shell/WindowNames.h"
#include "shell/WindowPlacement.h"
#include "shell/WindowRegistry.h"

VARNHOLT_REGISTER_WINDOW(frmHostDuel);
VARNHOLT_REGISTER_WINDOW(frmJoinDuel);

namespace {

// The manual's topic on the network duel.
constexpr std::int16_t kManualTopic = 8;
// These sizes are in twips, like the coordinates given to AddLabel, AddButton and AddList.
constexpr int kClientWidth = 5760;
constexpr int kButtonWidth = 1845;
constexpr int kButtonHeight = 585;
// A crowded network shows no more than a screenful; the rest are not worth a scroll bar.
constexpr std::size_t kMostGamesShown = 50;

// The translation context here must match the one in the QT_TRANSLATE_NOOP marks, or the titles
// stay untranslated. The leading space is trimmed again where the title is reused for a message.
QString WindowTitle(const char* what) {
  return QStringLiteral(" %1 %2").arg(QString::fromLatin1(basVarnholt::kAppTitle), QCoreApplication::translate("frmNetworkDuel", what));
}

// What the joiner types for a game found: IPv6 in brackets, since a port follows.
QString AddressToType(const FoundGame& game) {
  // Brackets are used only together with a port. An IPv6 host on the default port is given bare;
  // on another port, say 5000, it becomes [host]:5000, so that the last colon clearly starts the
  // port.
  const QString host = game.address.contains(u':') ? QStringLiteral("[%1]").arg(game.address) : game.address;
  return game.port == net::kDefaultPort ? game.address : QStringLiteral("%1:%2").arg(host).arg(game.port);
}

}  // namespace

// Takes the host's rounds and box settings as they are when hosting starts. A box counts as on
// only when its setting is exactly 1.
net::DuelOptions HostDuelOptions() {
  return {Settings::NumRounds(), Settings::BoxSetting(Settings::Box::Wind) == 1,
          Settings::BoxSetting(Settings::Box::Meteors) == 1, Settings::BoxSetting(Settings::Box::Lightning) == 1};
}

DuelWindow::DuelWindow(QWidget* parent, const char* layout, const QString& title, int widthTwips, int heightTwips)
    : QWidget(parent), layout_(layout) {
  setWindowTitle(title);
  UsePlayerListLook(this);
  setFixedSize(Twips(widthTwips), Twips(heightTwips));
  // The window-wide context makes F1 work whichever control has the focus.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this, nullptr, nullptr, Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, &DuelWindow::cmdHelp_Click);
}

int DuelWindow::Twips(int twips) const { return TwipsToPixels(twips, PixelsPerTwip(screen())); }

QLabel* DuelWindow::AddLabel(const char* name, int x, int y, int width, int height) {
  auto* label = PlainLabel(new QLabel(this));
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(Twips(x), Twips(y), Twips(width), Twips(height));
  // Only labels taller than 300 twips wrap: one of 435 does, one of 240 stays on a single line.
  label->setWordWrap(height > 300);
  return label;
}

ZorButton* DuelWindow::AddButton(const char* name, const QString& caption, int x, int y) {
  auto* b = new ZorButton(this);
  b->setObjectName(QString::fromLatin1(name));
  b->LoadLayout(QString::fromLatin1(layout_), QString::fromLatin1(name));
  b->SetCaption(caption);
  b->setGeometry(Twips(x), Twips(y), Twips(kButtonWidth), Twips(kButtonHeight));
  return b;
}

// The label must already have its text, because the list's accessible name is made from it:
// "&Games on the local network:" becomes "Games on the local network". As the label's buddy, the
// list also gets the focus from the label's shortcut key.
QListWidget* DuelWindow::AddList(const char* name, QLabel* label, int x, int y, int width, int height) {
  auto* list = new QListWidget(this);
  list->setObjectName(QString::fromLatin1(name));
  list->setGeometry(Twips(x), Twips(y), Twips(width), Twips(height));
  list->setAccessibleName(QString(label->text()).remove(u'&').remove(u':').trimmed());
  label->setBuddy(list);
  return list;
}

void DuelWindow::cmdHelp_Click() {
  // The manual gets its topic through the session, so it has to be set before the window opens.
  basVarnholt::session().ManualTopic = kManualTopic;
  WindowRegistry::ShowModalOver(this, QString::fromLatin1(WindowNames::kManual));
}

void DuelWindow::cmdCancel_Click() {
  // The flag is set before the session is finished. A second call does nothing, and an Ended
  // signal arriving during Finish is ignored by the handler in Follow.
  if (std::exchange(leaving_, true)) return;
  net::DuelSession::Finish();
  close();
}

QString DuelWindow::StatusOf(const net::DuelSession& session) const { return session.Status(); }

void DuelWindow::showEvent(QShowEvent* event) {
  // Places the window on its first showing only, so a later one keeps the position the player gave
  // it.
  if (!std::exchange(placed_, true)) PlaceOverOwner(this);
  QWidget::showEvent(event);
}

// Connects a running session to this window. It is called once for each session, so a new attempt
// after a failure needs its own call.
void DuelWindow::Follow(net::DuelSession* session) {
  connect(session, &net::DuelSession::Changed, labelStatus, [this, session] { labelStatus->setText(StatusOf(*session)); });
  // Finish is not called here, because the paired session must outlive the window to carry the
  // duel.
  connect(session, &net::DuelSession::Paired, this, [this] {
    if (std::exchange(leaving_, true)) return;
    close();
  });
  connect(session, &net::DuelSession::Ended, this, [this](const QString& message) {
    if (leaving_) return;
    // The session is over; the window may start another (or be cancelled).
    net::DuelSession::Finish();
    Failed(message);
  });
  // Changes made before the connections existed sent nothing to this label, so the current status
  // is fetched once.
  labelStatus->setText(StatusOf(*session));
}

// The close box is Cancel; a close the window makes itself goes through.
void DuelWindow::closeEvent(QCloseEvent* event) {
  // Only a close from the window system is spontaneous; close() called by the program is not, and
  // passes straight through. The cancel is put off to the event loop so that close() does not run
  // inside this close event.
  if (event->spontaneous() && !leaving_) {
    event->ignore();
    QTimer::singleShot(0, this, [this] { cmdCancel_Click(); });
    return;
  }
  QWidget::closeEvent(event);
}

frmHostDuel::frmHostDuel(QWidget* parent)
    : DuelWindow(parent, WindowNames::kHostDuel, WindowTitle(QT_TRANSLATE_NOOP("frmNetworkDuel", "Host a Network Duel")),
                 kClientWidth, 4335) {
  QLabel* intro = AddLabel("labelIntro", 105, 105, 5550, 435);
  intro->setText(tr("Give your friend one of these addresses, the port and the join code. The set starts once "
                    "both of you have picked your player."));
  QLabel* addresses = AddLabel("labelAddresses", 105, 645, 2700, 240);
  addresses->setText(tr("&Addresses of this computer:"));
  lstAddresses = AddList("lstAddresses", addresses, 105, 900, 2700, 1620);

  AddLabel("labelPortCaption", 3060, 645, 2595, 240)->setText(tr("Port:"));
  labelPort = AddLabel("labelPort", 3060, 900, 2595, 300);
  AddLabel("labelCodeCaption", 3060, 1350, 2595, 240)->setText(tr("Join code:"));
  labelCode = AddLabel("labelCode", 3060, 1605, 2595, 600);
  // The code is shown at twice the size of the port. Wrapping is turned off because AddLabel turns
  // it on for the tall code label, and the text can be selected with the mouse for copying.
  for (QLabel* value : {labelPort, labelCode}) {
    QFont bold(QStringLiteral("Arial"), value == labelCode ? 20 : 10);
    bold.setBold(true);
    value->setFont(bold);
    value->setWordWrap(false);
    value->setTextInteractionFlags(Qt::TextSelectableByMouse);
  }
  labelAnnounced = AddLabel("labelAnnounced", 105, 2625, 5550, 435);
  labelStatus = AddLabel("labelStatus", 105, 3105, 5550, 435);

  cmdHelp = AddButton("cmdHelp", tr("&Help <F1>"), 105, 3645);
  cmdCancel = AddButton("cmdCancel", tr("&Cancel <Esc>"), 3810, 3645);
  cmdCancel->SetCancel(true);
  connect(cmdHelp, &ZorButton::Click, this, &DuelWindow::cmdHelp_Click);
  connect(cmdCancel, &ZorButton::Click, this, &DuelWindow::cmdCancel_Click);
  setTabOrder(lstAddresses, cmdHelp);
  setTabOrder(cmdHelp, cmdCancel);
}

void frmHostDuel::showEvent(QShowEvent* event) {
  DuelWindow::showEvent(event);
  // Nothing listens before the player has asked to host.
  if (!std::exchange(started_, true)) QTimer::singleShot(0, this, [this] { StartHosting(); });
}

// Opens the session, fills in what the friend needs and then follows it. The port and code shown
// are read back from the session, so they are the ones really in use.
void frmHostDuel::StartHosting() {
  QString error;
  net::DuelSession* session = net::DuelSession::HostOnAnyPort(net::DuelSession::RandomCode(), HostDuelOptions(), &error);
  // There is no session to follow here, so Failed reports the error and closes the window.
  if (!session) return Failed(tr("This game cannot listen for the other player:\n%1").arg(error));
  lstAddresses->clear();
  lstAddresses->addItems(net::AddressesToGive(net::MachineAddresses()));
  if (lstAddresses->count() > 0) lstAddresses->setCurrentRow(0);
  labelPort->setText(QString::number(session->Port()));
  labelCode->setText(session->Code());
  labelAnnounced->setText(session->Announced()
                              ? tr("Players on the local network also find this game in their list of games.")
                              : tr("This game cannot be announced on the local network: give your friend the "
                                   "address."));
  Follow(session);
  lstAddresses->setFocus(Qt::OtherFocusReason);
}

// The port and the code are shown large already: the line says what the host waits for.
QString frmHostDuel::StatusOf(const net::DuelSession& session) const {
  // Once a duel exists or a greeting is under way, the session's own status is the useful one.
  if (session.duel() || session.Greeting()) return session.Status();
  // A refused attempt does not end the waiting: the reason is put in front of the usual waiting
  // text.
  return session.Refusal().isEmpty() ? tr("Waiting for your friend to join...")
                                     : tr("%1 Waiting for your friend to join...").arg(session.Refusal());
}

// A host has nothing to correct in this window, so after the message it is cancelled, unlike the
// join window, which stays open for another try.
void frmHostDuel::Failed(const QString& message) {
  services().prompter->Message(this, {windowTitle().trimmed(), message, PromptIcon::Exclamation, PromptButtons::Ok,
                                      std::nullopt});
  cmdCancel_Click();
}

frmJoinDuel::frmJoinDuel(QWidget* parent)
    : DuelWindow(parent, WindowNames::kJoinDuel, WindowTitle(QT_TRANSLATE_NOOP("frmNetworkDuel", "Join a Network Duel")),
                 kClientWidth, 4155) {
  QLabel* found = AddLabel("labelGames", 105, 105, 5550, 240);
  found->setText(tr("&Games on the local network:"));
  lstGames = AddList("lstGames", found, 105, 360, 5550, 1365);
  labelSearch = AddLabel("labelSearch", 105, 1770, 5550, 435);

  QLabel* address = AddLabel("labelAddress", 105, 2295, 2550, 240);
  address->setText(tr("&Address (host or host:port):"));
  txtAddress = new QLineEdit(this);
  txtAddress->setObjectName(QStringLiteral("txtAddress"));
  txtAddress->setGeometry(Twips(2700), Twips(2250), Twips(2955), Twips(315));
  txtAddress->setMaxLength(255);
  address->setBuddy(txtAddress);
  QLabel* code = AddLabel("labelCode", 105, 2700, 2550, 240);
  code->setText(tr("Join &code:"));
  txtCode = new QLineEdit(this);
  txtCode->setObjectName(QStringLiteral("txtCode"));
  txtCode->setGeometry(Twips(2700), Twips(2655), Twips(900), Twips(315));
  // The pattern has to accept fewer than four digits so that the code can be typed one by one;
  // cmdJoin_Click checks the full length.
  txtCode->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), txtCode));
  code->setBuddy(txtCode);
  labelStatus = AddLabel("labelStatus", 105, 3105, 5550, 240);

  cmdJoin = AddButton("cmdJoin", tr("&Join"), 105, 3465);
  cmdHelp = AddButton("cmdHelp", tr("&Help <F1>"), 1957, 3465);
  cmdCancel = AddButton("cmdCancel", tr("&Cancel <Esc>"), 3810, 3465);
  cmdJoin->SetDefault(true);
  cmdCancel->SetCancel(true);
  connect(cmdJoin, &ZorButton::Click, this, &frmJoinDuel::cmdJoin_Click);
  connect(cmdHelp, &ZorButton::Click, this, &DuelWindow::cmdHelp_Click);
  connect(cmdCancel, &ZorButton::Click, this, &DuelWindow::cmdCancel_Click);
  // Moving through the list already fills in the address. A double click does so again, which
  // helps when the row was current but the address had been edited, and goes on to the code.
  connect(lstGames, &QListWidget::currentRowChanged, this, [this] { ChooseGame(); });
  connect(lstGames, &QListWidget::itemDoubleClicked, this, [this] {
    ChooseGame();
    txtCode->setFocus(Qt::OtherFocusReason);
  });
  setTabOrder(lstGames, txtAddress);
  setTabOrder(txtAddress, txtCode);
  setTabOrder(txtCode, cmdJoin);
  setTabOrder(cmdJoin, cmdHelp);
  setTabOrder(cmdHelp, cmdCancel);

  // Browsing starts after the controls exist, because its callback fills the list and the search
  // label.
  browsing_ = services().discovery->Browse(this, [this](const std::vector<FoundGame>& games) { ShowGames(games); });
  // Shows the right search text before any game is reported. It depends on browsing_, which must
  // be set by now.
  ShowGames({});
  (browsing_ ? static_cast<QWidget*>(lstGames) : txtAddress)->setFocus(Qt::OtherFocusReason);
}

frmJoinDuel::~frmJoinDuel() {
  // The browse callback holds a pointer to this window, so browsing has to stop before the window
  // is gone.
  if (browsing_) services().discovery->StopBrowsing();
}

void frmJoinDuel::ShowGames(const std::vector<FoundGame>& games) {
  // The choice is remembered by address, since a game may move to another row. It must be read
  // before games_ is replaced, while rows and entries still match.
  const QString chosen = lstGames->currentRow() >= 0 ? AddressToType(games_[static_cast<std::size_t>(lstGames->currentRow())])
                                                      : QString();
  games_.assign(games.begin(), games.begin() + static_cast<std::ptrdiff_t>(std::min(games.size(), kMostGamesShown)));
  // Without this, clearing the list and restoring the choice would run ChooseGame and overwrite an
  // address the player is typing.
  const QSignalBlocker quiet(lstGames);
  lstGames->clear();
  for (const FoundGame& g : games_) {
    lstGames->addItem(tr("%1 (%2)").arg(g.name, AddressToType(g)));
    if (AddressToType(g) == chosen) lstGames->setCurrentRow(lstGames->count() - 1);
  }
  if (!browsing_)
    labelSearch->setText(tr("No games can be found on the local network. Type the address your friend gives you."));
  else if (games_.empty())
    labelSearch->setText(tr("Looking for games on the local network... Or type the address your friend gives you."));
  else
    labelSearch->setText(tr("Choose a game, or type the address your friend gives you."));
}

void frmJoinDuel::ChooseGame() {
  const int row = lstGames->currentRow();
  // The row is -1 when nothing is chosen; the address field then keeps its text.
  if (row < 0 || row >= static_cast<int>(games_.size())) return;
  txtAddress->setText(AddressToType(games_[static_cast<std::size_t>(row)]));
}

void frmJoinDuel::cmdJoin_Click() {
  // Stops a second attempt while one is running, including one started by the default key.
  if (!cmdJoin->Enabled() || net::DuelSession::Active()) return;
  QString host;
  int port = 0;
  const QString typed = txtAddress->text().trimmed();
  // The address is checked before the code, and the first problem found gets the message and the
  // focus. Nothing is sent until both have the right form.
  if (typed.isEmpty() || !net::SplitHostPort(typed, &host, &port)) {
    labelStatus->setText(tr("Type the host's address: a name, an IPv4 or IPv6 address, with :port if it has one."));
    return txtAddress->setFocus(Qt::OtherFocusReason);
  }
  if (txtCode->text().size() != 4) {
    labelStatus->setText(tr("Type the four digits of the join code."));
    return txtCode->setFocus(Qt::OtherFocusReason);
  }
  // The button stays off while the attempt runs; only Failed turns it on again.
  cmdJoin->SetEnabled(false);
  Follow(net::DuelSession::Join(host, port, txtCode->text()));
}

// The attempt failed: say why where the player typed, and let them try again.
void frmJoinDuel::Failed(const QString& message) {
  labelStatus->setText(message);
  cmdJoin->SetEnabled(true);
  // The code is selected so that typing replaces it, while the address is kept for the next try.
  txtCode->selectAll();
  txtCode->setFocus(Qt::OtherFocusReason);
}
