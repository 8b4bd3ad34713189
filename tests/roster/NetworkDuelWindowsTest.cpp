// Hosting and joining a network duel from the Player List, through the real windows, over
// loopback; the other game is the windowless one of the duel tests. DNS-SD is the fake.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QSpontaneKeyEvent>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ControlProbe.h"
#include "net/DuelHarness.h"
#include "net/DuelSession.h"
#include "roster/GetPlayersFixture.h"
#include "roster/frmNetworkDuel.h"

namespace {

constexpr int kPatience = 10000;

// A socket connected to 127.0.0.1:port that says nothing; -1 when nothing listens there.
int Knock(int port) {
  const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<std::uint16_t>(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0) return fd;
  ::close(fd);
  return -1;
}

// Whether something listens on 127.0.0.1:port.
bool Accepts(int port) {
  const int fd = Knock(port);
  if (fd >= 0) ::close(fd);
  return fd >= 0;
}

// All a knock's socket receives until the game hangs up (or `ms` pass).
QByteArray Heard(int fd, int ms) {
  QByteArray heard;
  QDeadlineTimer deadline(ms);
  while (!deadline.hasExpired()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 10) <= 0) continue;
    char buffer[512];
    const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    heard.append(buffer, n);
  }
  return heard;
}

template <typename T>
T* Control(const QWidget* w, const char* name) {
  T* control = nullptr;
  probe::Find(w, control, QString::fromLatin1(name));
  return control;
}

class NetworkDuelWindows : public GetPlayersTest {
 protected:
  void SetUp() override {
    GetPlayersTest::SetUp();
    net::DuelSession::KeepToLoopback(true);
    WritePlayers({Rec("Ace", 4, 3, 45, 1), Rec("Dora", 2, 1, 30, 2)});
    list = Open();
    ASSERT_NE(list, nullptr);
  }
  void TearDown() override {
    net::DuelSession::Finish();
    net::DuelSession::KeepToLoopback(false);
    GetPlayersTest::TearDown();
  }

  QWidget* OpenDuelWindow(const char* button, const char* window) {
    Click(Control<ZorButton>(list, button));
    QWidget* w = nullptr;
    EXPECT_TRUE(QTest::qWaitFor([&] { return (w = WindowRegistry::Find(window)) && w->isVisible(); }, kPatience));
    ProcessEvents();
    return w;
  }

  // The one-machine Player List: plain seats, the computer box, no duel, nothing listening.
  void ExpectOneMachinePlay(int port) {
    EXPECT_EQ(net::DuelSession::Active(), nullptr);
    EXPECT_FALSE(fakes.discovery.announced);
    EXPECT_FALSE(Accepts(port));
    EXPECT_EQ(PlayerListProbe(list).frame[1]->title(), " Player 1 ");
    EXPECT_EQ(PlayerListProbe(list).frame[2]->title(), " Player 2 ");
    EXPECT_FALSE(PlayerListProbe(list).chkComputer->isHidden());
  }

  frmGetPlayers* list = nullptr;
};

// Nothing listens until the player hosts; the window shows what the friend needs, and Cancel,
// Esc or the close box leave no socket and no announcement behind.
TEST_F(NetworkDuelWindows, HostingListensOnlyWhileItsWindowWaits) {
  EXPECT_EQ(net::DuelSession::Active(), nullptr);
  const struct {
    const char* how;
    bool daemon;
  } cases[] = {{"Cancel", true}, {"Esc", false}, {"close box", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    fakes.discovery.daemon = c.daemon;
    QWidget* host = OpenDuelWindow("cmdHost", "frmHostDuel");
    ASSERT_NE(host, nullptr);
    net::DuelSession* duel = net::DuelSession::Active();
    ASSERT_NE(duel, nullptr);
    const int port = duel->Port();
    EXPECT_TRUE(Accepts(port));
    EXPECT_EQ(Control<QLabel>(host, "labelPort")->text(), QString::number(port));
    EXPECT_EQ(Control<QLabel>(host, "labelCode")->text(), duel->Code());
    EXPECT_TRUE(QRegularExpression("^[0-9]{4}$").match(duel->Code()).hasMatch()) << duel->Code().toStdString();
    EXPECT_GT(Control<QListWidget>(host, "lstAddresses")->count(), 0);
    EXPECT_EQ(Control<QLabel>(host, "labelStatus")->text(), "Waiting for your friend to join...");
    EXPECT_EQ(fakes.discovery.announced.has_value(), c.daemon);
    if (c.daemon) {
      EXPECT_EQ(fakes.discovery.announced->second, port);
    }
    EXPECT_EQ(Control<QLabel>(host, "labelAnnounced")->text().contains("cannot be announced"), !c.daemon);

    if (QLatin1String(c.how) == QLatin1String("Cancel")) {
      Click(Control<ZorButton>(host, "cmdCancel"));
    } else if (QLatin1String(c.how) == QLatin1String("Esc")) {
      QTest::keyClick(host, Qt::Key_Escape);
    } else {
      QCloseEvent closeBox;
      QSpontaneKeyEvent::setSpontaneous(&closeBox);
      qApp->notify(host, &closeBox);
    }
    ASSERT_TRUE(QTest::qWaitFor([] { return !WindowRegistry::Find("frmHostDuel"); }, kPatience));
    ExpectOneMachinePlay(port);
  }
}

// A wrong code is refused and the host goes on waiting; the right one pairs the two, the window
// closes, the Player List carries the duel, and the host stops listening and announcing. A
// knock that stays and says nothing keeps no one out: it is told the game is taken.
TEST_F(NetworkDuelWindows, AFriendWithTheRightCodeIsHandedToThePlayerList) {
  QWidget* host = OpenDuelWindow("cmdHost", "frmHostDuel");
  ASSERT_NE(host, nullptr);
  const int port = net::DuelSession::Active()->Port();
  const QString code = net::DuelSession::Active()->Code();
  const QString wrong = QStringLiteral("%1").arg((code.toInt() + 1) % 10000, 4, 10, QChar(u'0'));

  std::vector<std::unique_ptr<duel_test::Side>> friends;
  const auto tryCode = [&](const QString& typed) {
    auto side = std::make_unique<duel_test::Side>(net::Role::Join, "Bertil", std::vector<PlayerRecord>{}, 3,
                                                  duel_test::Aim::Quick);
    auto* connector = new net::Connector(QStringLiteral("127.0.0.1"), port, 5000, side.get());
    duel_test::Side* s = side.get();
    QObject::connect(connector, &net::Connector::Connected, s,
                     [s, typed](int fd, const QString&) { s->Attach(new net::Connection(fd, net::Timing{}), typed, {}); });
    connector->Start();
    friends.push_back(std::move(side));
    return s;
  };

  duel_test::Side* mistyped = tryCode(wrong);
  ASSERT_TRUE(QTest::qWaitFor([&] { return mistyped->Over(); }, kPatience));
  EXPECT_EQ(mistyped->end, net::DuelEnd::WrongCode);
  EXPECT_FALSE(mistyped->message.contains(code)) << mistyped->message.toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Control<QLabel>(host, "labelStatus")->text() ==
                                     "A wrong code was tried. Waiting for your friend to join..."; },
                              kPatience));
  EXPECT_TRUE(WindowRegistry::Find("frmHostDuel"));

  const int lingering = Knock(port);
  ASSERT_GE(lingering, 0);
  ASSERT_TRUE(QTest::qWaitFor([] { return Control<QLabel>(WindowRegistry::Find("frmHostDuel"), "labelStatus")->text() ==
                                          "Checking the join code..."; },
                              kPatience));
  // A knock that goes again at once (as a port scan's) leaves the host waiting too.
  EXPECT_TRUE(Accepts(port));
  duel_test::Side* rightly = tryCode(code);
  ASSERT_TRUE(QTest::qWaitFor([] { return !WindowRegistry::Find("frmHostDuel"); }, kPatience));
  const QByteArray toldLingering = Heard(lingering, kPatience);
  ::close(lingering);
  EXPECT_TRUE(toldLingering.contains(R"("k":"refuse")") && toldLingering.contains(R"("busy")"))
      << toldLingering.toStdString();
  ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerListProbe(list).labelPlayerName[2]->text() == "Bertil"; }, kPatience))
      << PlayerListProbe(list).labelPlayerName[2]->text().toStdString();
  EXPECT_FALSE(rightly->Over());
  EXPECT_EQ(PlayerListProbe(list).frame[1]->title(), " Player 1 (you) ");
  EXPECT_EQ(PlayerListProbe(list).frame[2]->title(), " Player 2 (network) ");
  EXPECT_TRUE(PlayerListProbe(list).chkComputer->isHidden());
  EXPECT_FALSE(fakes.discovery.announced);
  EXPECT_FALSE(Accepts(port));

  // A network button again offers to leave; No keeps the duel, Yes ends it on both sides.
  fakes.prompter.answers = {PromptAnswer::No};
  Click(Control<ZorButton>(list, "cmdJoin"));
  EXPECT_NE(net::DuelSession::Active(), nullptr);
  EXPECT_FALSE(WindowRegistry::Find("frmJoinDuel"));
  fakes.prompter.answers = {PromptAnswer::Yes};
  Click(Control<ZorButton>(list, "cmdHost"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return rightly->Over(); }, kPatience));
  EXPECT_EQ(rightly->end, net::DuelEnd::PeerQuit);
  // The player asked for the host window: it opens on a new duel of its own.
  ASSERT_TRUE(QTest::qWaitFor([] { return WindowRegistry::Find("frmHostDuel"); }, kPatience));
  Click(Control<ZorButton>(WindowRegistry::Find("frmHostDuel"), "cmdCancel"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !WindowRegistry::Find("frmHostDuel"); }, kPatience));
  ExpectOneMachinePlay(port);
}

// The games DNS-SD finds are listed and fill in the address; without a daemon the list says
// none can be found, and a typed address is what counts either way.
TEST_F(NetworkDuelWindows, TheJoinWindowListsTheGamesFoundOrSaysNoneCanBe) {
  fakes.discovery.daemon = false;
  QWidget* join = OpenDuelWindow("cmdJoin", "frmJoinDuel");
  ASSERT_NE(join, nullptr);
  EXPECT_FALSE(fakes.discovery.browsing);
  EXPECT_EQ(Control<QListWidget>(join, "lstGames")->count(), 0);
  EXPECT_TRUE(Control<QLabel>(join, "labelSearch")->text().startsWith("No games can be found on the local network"));
  EXPECT_TRUE(Control<QLineEdit>(join, "txtAddress")->hasFocus());
  Click(Control<ZorButton>(join, "cmdCancel"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !WindowRegistry::Find("frmJoinDuel"); }, kPatience));

  fakes.discovery.daemon = true;
  join = OpenDuelWindow("cmdJoin", "frmJoinDuel");
  ASSERT_NE(join, nullptr);
  EXPECT_TRUE(fakes.discovery.browsing);
  auto* games = Control<QListWidget>(join, "lstGames");
  EXPECT_TRUE(games->hasFocus()) << "the arrows choose from the list as soon as games come";
  auto* address = Control<QLineEdit>(join, "txtAddress");
  EXPECT_TRUE(Control<QLabel>(join, "labelSearch")->text().startsWith("Looking for games"));
  const FoundGame a{"boxa", "192.0.2.7", net::kDefaultPort}, b{"<b>boxb</b>", "2001:db8::7", 50000};
  fakes.discovery.Show({a, b});
  ASSERT_EQ(games->count(), 2);
  EXPECT_EQ(games->item(1)->text(), "<b>boxb</b> ([2001:db8::7]:50000)");
  games->setCurrentRow(1);
  EXPECT_EQ(address->text(), "[2001:db8::7]:50000");
  games->setCurrentRow(0);
  EXPECT_EQ(address->text(), "192.0.2.7");
  // The list changes under the player: the game chosen stays chosen.
  fakes.discovery.Show({FoundGame{"boxc", "192.0.2.9", 47000}, a});
  EXPECT_EQ(games->currentRow(), 1);
  fakes.discovery.Show({});
  EXPECT_EQ(games->count(), 0);
  EXPECT_TRUE(Control<QLabel>(join, "labelSearch")->text().startsWith("Looking for games"));

  // What cannot be joined is said beside the fields, and nothing is tried.
  const struct {
    const char* address;
    const char* code;
    const char* says;
  } refused[] = {{"", "1234", "Type the host's address"},
                 {"host:99999", "1234", "Type the host's address"},
                 {"[2001:db8::7", "1234", "Type the host's address"},
                 {"127.0.0.1", "12", "four digits"}};
  for (const auto& r : refused) {
    SCOPED_TRACE(r.address);
    address->setText(r.address);
    Control<QLineEdit>(join, "txtCode")->setText(r.code);
    Click(Control<ZorButton>(join, "cmdJoin"));
    EXPECT_TRUE(Control<QLabel>(join, "labelStatus")->text().contains(r.says))
        << Control<QLabel>(join, "labelStatus")->text().toStdString();
    EXPECT_EQ(net::DuelSession::Active(), nullptr);
  }
  Control<QLineEdit>(join, "txtCode")->clear();
  QTest::keyClicks(Control<QLineEdit>(join, "txtCode"), "12a45");
  EXPECT_EQ(Control<QLineEdit>(join, "txtCode")->text(), "1245") << "four digits, nothing else";

  QTest::keyClick(join, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([] { return !WindowRegistry::Find("frmJoinDuel"); }, kPatience));
  EXPECT_FALSE(fakes.discovery.browsing);
}

// A wrong code is refused without a word about its digits and may be typed again; the right
// one pairs the two and the Player List shows the host in seat 1.
TEST_F(NetworkDuelWindows, JoiningWithAWrongCodeThenTheRightOne) {
  QString error;
  const auto listener = net::Listener::Start(0, &error, net::Bind::Loopback4);
  ASSERT_TRUE(listener) << error.toStdString();
  std::vector<std::unique_ptr<duel_test::Side>> hosts;
  QObject::connect(listener.get(), &net::Listener::Accepted, list, [&](int fd) {
    hosts.push_back(std::make_unique<duel_test::Side>(net::Role::Host, "Annika", std::vector<PlayerRecord>{}, 5,
                                                      duel_test::Aim::Quick));
    hosts.back()->Attach(new net::Connection(fd, net::Timing{}), "4711", {5, false, false, false});
  });

  QWidget* join = OpenDuelWindow("cmdJoin", "frmJoinDuel");
  ASSERT_NE(join, nullptr);
  Control<QLineEdit>(join, "txtAddress")->setText(QStringLiteral("127.0.0.1:%1").arg(listener->Port()));
  Control<QLineEdit>(join, "txtCode")->setText("4712");
  QTest::keyClick(Control<QLineEdit>(join, "txtCode"), Qt::Key_Return);
  auto* status = Control<QLabel>(join, "labelStatus");
  ASSERT_TRUE(QTest::qWaitFor([&] { return status->text() == net::EndText(net::DuelEnd::WrongCode, {}, false); },
                              kPatience))
      << status->text().toStdString();
  EXPECT_EQ(net::DuelSession::Active(), nullptr);
  EXPECT_TRUE(Control<ZorButton>(join, "cmdJoin")->Enabled());
  EXPECT_EQ(fakes.prompter.messages.size(), 0) << "said in the window, not in a box";

  Control<QLineEdit>(join, "txtCode")->setText("4711");
  Click(Control<ZorButton>(join, "cmdJoin"));
  ASSERT_TRUE(QTest::qWaitFor([] { return !WindowRegistry::Find("frmJoinDuel"); }, kPatience));
  ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerListProbe(list).labelPlayerName[1]->text() == "Annika"; }, kPatience));
  EXPECT_EQ(PlayerListProbe(list).frame[1]->title(), " Player 1 (network) ");
  EXPECT_EQ(PlayerListProbe(list).frame[2]->title(), " Player 2 (you) ");
  ASSERT_EQ(hosts.size(), 2u);
  EXPECT_EQ(hosts[0]->end, net::DuelEnd::WrongCode);
  EXPECT_FALSE(hosts[1]->Over());
}

}  // namespace
