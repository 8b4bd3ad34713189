// A network duel through the real windows of the host: the Player List with the duel
// waiting, the player picked in the grid, every host shot fired with the Shoot button, every
// summary confirmed; the joiner is a second game over loopback without windows, playing by
// the same protocol. Both games must agree to the end, and the host's file records its own
// player only.

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <map>

#include "button/ZorButton.h"
#include "game/PlayGameProbe.h"
#include "game/frmPlayGame.h"
#include "net/DuelHarness.h"
#include "net/DuelSession.h"
#include "roster/PlayerFile.h"
#include "roster/PlayerListProbe.h"
#include "roster/RosterFixture.h"
#include "roster/frmGetPlayers.h"
#include "shell/Settings.h"
#include "shell/basVarnholt.h"

namespace {

using basVarnholt::session;

constexpr int kPatience = 20000;

class NetworkSet : public RosterTest {
 protected:
  void SetUp() override {
    RosterTest::SetUp();
    fakes.clock.secondMs = 100;
    Settings::Write("GameSpeed", "99");
    WritePlayers({Rec("Ace", 4, 3, 45, 1), Rec("Dora", 2, 1, 30, 2), Rec("Bertil", 1, 0, 10, 3)});
  }
  void TearDown() override {
    net::DuelSession::Finish();
    session().LocalPlayer = 0;
    fakes.clock.secondMs = 1000;
    RosterTest::TearDown();
    lock_.reset();
  }
  std::unique_ptr<QLockFile> lock_;
};

QWidget* OpenSummary() {
  QWidget* summary = WindowRegistry::Find("frmSummary");
  return summary && summary->isVisible() && !summary->windowTitle().isEmpty() ? summary : nullptr;
}

// Each role in turn at the windows; the other game is the windowless one of the duel tests,
// as host with meteors and strikes its timers start, which the joiner's window draws.
TEST_F(NetworkSet, AWholeSetThroughTheWindowsOfEitherSide) {
  for (const bool windowsHost : {true, false}) {
    SCOPED_TRACE(windowsHost ? "host at the windows" : "joiner at the windows");
    WritePlayers({Rec("Ace", 4, 3, 45, 1), Rec("Dora", 2, 1, 30, 2), Rec("Bertil", 1, 0, 10, 3)});
    // The other game: its own player "Bertil" (a different person from the one in this file).
    duel_test::Side other(windowsHost ? net::Role::Join : net::Role::Host, "Bertil", {Rec("Bertil", 7, 2, 20)}, 9,
                          duel_test::Aim::Quick);
    other.hazardEvery = 2;
    std::unique_ptr<net::Listener> listener;
    std::unique_ptr<net::Connector> connector;
    net::DuelSession* duel = nullptr;
    const net::DuelOptions options{5, false, true, true};
    if (windowsHost) {
      QString error;
      duel = net::DuelSession::Host(0, "0815", options, &error, net::Bind::Loopback4);
      ASSERT_NE(duel, nullptr) << error.toStdString();
      connector = std::make_unique<net::Connector>(QStringLiteral("127.0.0.1"), duel->Port());
      QObject::connect(connector.get(), &net::Connector::Connected, &other,
                       [&](int fd, const QString&) { other.Attach(new net::Connection(fd, net::Timing{}), "0815", {}); });
    } else {
      QString error;
      listener = net::Listener::Start(0, &error, net::Bind::Loopback4);
      ASSERT_TRUE(listener);
      QObject::connect(listener.get(), &net::Listener::Accepted, &other,
                       [&](int fd) { other.Attach(new net::Connection(fd, net::Timing{}), "0815", options); });
      duel = net::DuelSession::Join(QStringLiteral("127.0.0.1"), listener->Port(), "0815");
    }
    lock_ = basVarnholt::Main(QStringLiteral("frmGetPlayers"));
    ASSERT_NE(lock_, nullptr);
    frmGetPlayers* list = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      list = WindowRegistry::Find<frmGetPlayers>("frmGetPlayers");
      return list && list->isVisible() && PlayerListProbe(list).grid->rowCount() > 0;
    }, kPatience));
    const int local = windowsHost ? 1 : 2, remote = 3 - local;
    if (windowsHost) {
      EXPECT_TRUE(PlayerListProbe(list).labelPlayerName[2]->text().contains(QStringLiteral("join code 0815")))
          << PlayerListProbe(list).labelPlayerName[2]->text().toStdString();
      connector->Start();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return PlayerListProbe(list).labelPlayerName[remote]->text() == QLatin1String("Bertil"); },
                                kPatience));
    EXPECT_EQ(PlayerListProbe(list).frame[remote]->title(), QStringLiteral(" Player %1 (network) ").arg(remote));

    // Enter on a row picks it, as in a one-machine set.
    PlayerListProbe(list).grid->setCurrentCell(0, 0);
    ASSERT_EQ(PlayerListProbe(list).grid->item(0, 0)->text(), QStringLiteral("Ace"));
    list->grid_DblClick();
    frmPlayGame* found = nullptr;
    ASSERT_TRUE(QTest::qWaitFor([&] {
      found = WindowRegistry::Find<frmPlayGame>("frmPlayGame");
      return found && found->isVisible() && !WindowRegistry::Find("frmGetPlayers");
    }, kPatience));
    QPointer<frmPlayGame> game(found);
    EXPECT_EQ(session().PlayerNames[local], "Ace");
    EXPECT_EQ(session().PlayerNames[remote], "Bertil");

    int shots = 0, summaries = 0;
    const auto confirm = [&](QWidget* summary) {
      QPointer<QWidget> s(summary);
      QTest::mouseClick(summary->findChild<ZorButton*>("cmdOkay"), Qt::LeftButton);
      EXPECT_TRUE(QTest::qWaitFor([&] { return s.isNull(); }, kPatience));
      ++summaries;
    };
    for (int step = 0; step < 3000 && !other.Over(); ++step) {
      if (QWidget* summary = OpenSummary()) {
        confirm(summary);
        continue;
      }
      if (game && game->Turn() == local && Probe(game).cmdShoot->isEnabled() && !game->Animating()) {
        // Off the field, then onto its own piece: short rounds in which both players shoot.
        Probe(game).scrollSpeed[local]->setValue(shots % 2 ? 300 : 999);
        Probe(game).scrollAngle[local]->setValue(shots % 2 ? 90 : 85);
        QTest::mouseClick(Probe(game).cmdShoot, Qt::LeftButton);
        ++shots;
      }
      QTest::qWait(10);
    }
    // The last summaries come after the duel's last word.
    for (QWidget* summary = nullptr; summaries < 6 && QTest::qWaitFor([&] { return (summary = OpenSummary()); }, 5000);)
      confirm(summary);
    EXPECT_EQ(other.end, net::DuelEnd::Finished) << other.message.toStdString();
    if (!windowsHost) {
      const auto& events = other.trace.events;
      EXPECT_GT(std::count_if(events.begin(), events.end(), [](const auto& e) { return e[0] != 0; }), 0)
          << "the joiner's window drew the host's meteors and strikes";
    }
    EXPECT_GT(shots, 0);
    EXPECT_EQ(summaries, 6);  // five rounds and the set
    ASSERT_TRUE(QTest::qWaitFor([&] { return WindowRegistry::Find("frmGetPlayers") != nullptr; }, kPatience));
    EXPECT_EQ(session().LocalPlayer, 0);
    EXPECT_EQ(net::DuelSession::Active(), nullptr);

    std::map<QString, int> played;
    for (const PlayerRecord& r : Support::ReadAllPlayers()) played[r.PlayerName] = r.SetsPlayed;
    EXPECT_EQ(played.size(), 3u);
    EXPECT_EQ(played["Ace"], 5);
    EXPECT_EQ(played["Dora"], 2);
    EXPECT_EQ(played["Bertil"], 1);  // this file's Bertil is someone else
    EXPECT_TRUE(other.recorded);
    EXPECT_EQ(other.records[0].SetsPlayed, 8);
    for (QWidget* w : QApplication::topLevelWidgets()) w->close();
    QTest::qWait(50);
    lock_.reset();
  }
}

// The other side leaves mid-set: the window says so, the set is abandoned and the Player List
// comes back over an unchanged file.
TEST_F(NetworkSet, TheOtherSideLeavingAbandonsTheSet) {
  const std::vector<PlayerRecord> lobby = {Rec("Ace", 4, 3, 45, 1), Rec("Dora", 2, 1, 30, 2)};
  WritePlayers(lobby);
  duel_test::Side other(net::Role::Host, "Bertil", {}, 9, duel_test::Aim::Quick);
  other.quitAt = 3;
  QString error;
  const auto listener = net::Listener::Start(0, &error, net::Bind::Loopback4);
  ASSERT_TRUE(listener);
  QObject::connect(listener.get(), &net::Listener::Accepted, &other,
                   [&](int fd) { other.Attach(new net::Connection(fd, net::Timing{}), "0815", {5, false, false, false}); });
  net::DuelSession::Join(QStringLiteral("127.0.0.1"), listener->Port(), "0815");
  lock_ = basVarnholt::Main(QStringLiteral("frmGetPlayers"));
  ASSERT_NE(lock_, nullptr);
  frmGetPlayers* list = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    list = WindowRegistry::Find<frmGetPlayers>("frmGetPlayers");
    return list && list->isVisible() && PlayerListProbe(list).grid->rowCount() > 0 && PlayerListProbe(list).labelPlayerName[1]->text() == "Bertil";
  }, kPatience));
  PlayerListProbe(list).grid->setCurrentCell(0, 0);
  list->grid_DblClick();
  QPointer<frmPlayGame> game;
  ASSERT_TRUE(QTest::qWaitFor([&] { return (game = WindowRegistry::Find<frmPlayGame>("frmPlayGame")) != nullptr; }, kPatience));
  for (int step = 0; step < 2000 && fakes.prompter.messages.isEmpty(); ++step) {
    if (QWidget* summary = OpenSummary()) QTest::mouseClick(summary->findChild<ZorButton*>("cmdOkay"), Qt::LeftButton);
    if (game && game->Turn() == 2 && Probe(game).cmdShoot->isEnabled() && !game->Animating()) {
      Probe(game).scrollSpeed[2]->setValue(999);
      Probe(game).scrollAngle[2]->setValue(85);
      QTest::mouseClick(Probe(game).cmdShoot, Qt::LeftButton);
    }
    QTest::qWait(10);
  }
  ASSERT_FALSE(fakes.prompter.messages.isEmpty());
  EXPECT_EQ(fakes.prompter.messages[0].request.text, QStringLiteral("Bertil has left the set: the set is abandoned."));
  ASSERT_TRUE(QTest::qWaitFor([&] { return WindowRegistry::Find("frmGetPlayers") != nullptr; }, kPatience));
  EXPECT_TRUE(game.isNull() || !game->isVisible());
  EXPECT_EQ(net::DuelSession::Active(), nullptr);
  EXPECT_EQ(session().LocalPlayer, 0);
  EXPECT_EQ(BytesOf(Support::ReadAllPlayers()), BytesOf(lobby));
  for (QWidget* w : QApplication::topLevelWidgets()) w->close();
  QTest::qWait(50);
}

}  // namespace
