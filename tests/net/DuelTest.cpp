// Two games joined over loopback through the real connection and protocol: whole sets agree
// with each other and with the same set on one machine, and every way a peer or the network
// can misbehave ends the duel cleanly, with the right message, before any record changes.

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include "DuelHarness.h"
#include "FaultProxy.h"
#include "RawPeer.h"
#include "common/Version.h"
#include "net/SeedCommitment.h"

namespace {

using duel_test::Aim;
using duel_test::Fault;
using duel_test::OneMachine;
using duel_test::Pair;
using duel_test::Record;
using net::DuelEnd;

std::vector<PlayerRecord> HostFile() { return {Record("Annika", 4, 2, 310), Record("Cecilia", 2, 1, 150)}; }
// The joiner's machine has a player of the host player's name too: it is not the same person.
std::vector<PlayerRecord> JoinFile() { return {Record("Bertil", 9, 3, 280), Record("Annika", 1, 0, 40)}; }
std::vector<PlayerRecord> PlainJoinFile() { return {Record("Dagny", 3, 3, 900), Record("Bertil", 9, 3, 280)}; }

const PlayerRecord* Find(const std::vector<PlayerRecord>& records, const char* name) {
  for (const PlayerRecord& r : records)
    if (r.PlayerName == QLatin1String(name)) return &r;
  return nullptr;
}


TEST(DuelTest, WholeSetsAgreeWithTheSameSetOnOneMachine) {
  const struct {
    std::uint32_t seed;
    net::DuelOptions options;
    int hazardEvery;
  } cases[] = {
      {1, {5, false, false, false}, 0},
      {2, {10, true, false, false}, 0},
      {3, {5, true, true, true}, 2},
      {4, {20, false, true, true}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seed);
    Pair pair(HostFile(), PlainJoinFile(), c.seed, Aim::Wild);
    pair.host.hazardEvery = c.hazardEvery;
    pair.Connect(c.options);
    ASSERT_TRUE(pair.WaitBoth());
    ASSERT_EQ(pair.host.end, DuelEnd::Finished) << pair.host.message.toStdString();
    ASSERT_EQ(pair.join.end, DuelEnd::Finished) << pair.join.message.toStdString();
    EXPECT_EQ(pair.join.duel->Options(), c.options);
    EXPECT_EQ(pair.host.duel->Seed(), pair.join.duel->Seed());

    const duel_test::Trace& host = pair.host.trace;
    EXPECT_EQ(host.fields.size(), static_cast<std::size_t>(c.options.rounds));
    EXPECT_EQ(host, pair.join.trace);
    if (c.hazardEvery) {
      EXPECT_GT(std::count_if(host.events.begin(), host.events.end(), [](auto& e) { return e[0] != 0; }), 0);
    }

    const OneMachine local(pair.host.duel->Seed(), c.options, pair.host.log);
    EXPECT_EQ(local.trace, host);
    for (int i = 1; i <= 2; ++i) {
      EXPECT_EQ(pair.host.s.RoundsWon[i], local.s.RoundsWon[i]);
      EXPECT_EQ(pair.join.s.TotalKills[i], local.s.TotalKills[i]);
    }

    // Each machine's file is what the same set on one machine would leave in it.
    ASSERT_TRUE(pair.host.recorded && pair.join.recorded);
    EXPECT_EQ(duel_test::FileBytes(pair.host.records), duel_test::FileBytes(local.Standings(HostFile())));
    EXPECT_EQ(duel_test::FileBytes(pair.join.records), duel_test::FileBytes(local.Standings(PlainJoinFile())));
  }
}

TEST(DuelTest, OnlyTheLocalPlayersRecordChanges) {
  Pair pair(HostFile(), JoinFile(), 6, Aim::Quick);
  pair.Connect({5, false, false, false});
  ASSERT_TRUE(pair.WaitBoth());
  ASSERT_TRUE(pair.join.recorded);
  // The joiner's machine has its own Annika: the host's player of that name is someone else.
  const PlayerRecord* twin = Find(pair.join.records, "Annika");
  EXPECT_EQ(twin->SetsPlayed, 1);
  EXPECT_EQ(twin->SetsWon, 0);
  EXPECT_EQ(twin->AverageScore, 40);
  EXPECT_EQ(Find(pair.join.records, "Bertil")->SetsPlayed, 10);
  EXPECT_EQ(Find(pair.host.records, "Annika")->SetsPlayed, 5);
  EXPECT_EQ(pair.host.records.size(), 2u);  // the remote player is never added
}

// Every line of a short set, in both directions, meets each fault in turn. Without wind the
// quick aims give the same number of lines whatever the seed.
TEST(DuelTest, FaultAtEveryMessageEndsCleanly) {
  const net::DuelOptions kShort{5, false, true, true};
  // A fault-free run first: how many lines the set has.
  int lines = 0;
  {
    Pair pair(HostFile(), JoinFile(), 11, Aim::Quick);
    pair.host.hazardEvery = 2;
    duel_test::FaultProxy proxy(Fault::Drop, -1);
    pair.Connect(kShort, duel_test::kPatient, "4711", "4711", [&](int port) { return proxy.Start(port); });
    ASSERT_TRUE(pair.WaitBoth());
    ASSERT_EQ(pair.host.end, DuelEnd::Finished);
    ASSERT_EQ(pair.join.end, DuelEnd::Finished);
    lines = proxy.lines;
    ASSERT_GT(lines, 20);
  }
  const net::Timing quick{50, 3000};
  const struct {
    Fault fault;
    const char* name;
    // What the side that received the faulty line and the other side see.
    DuelEnd receiver, other;
  } table[] = {
      {Fault::Drop, "drop", DuelEnd::Lost, DuelEnd::Lost},
      {Fault::Silent, "silent", DuelEnd::Silent, DuelEnd::Silent},
      {Fault::Garbage, "garbage", DuelEnd::Protocol, DuelEnd::Lost},
      {Fault::Oversized, "oversized", DuelEnd::Protocol, DuelEnd::Lost},
      {Fault::Duplicate, "duplicate", DuelEnd::Protocol, DuelEnd::Lost},
      {Fault::Reorder, "reorder", DuelEnd::Protocol, DuelEnd::Lost},
      {Fault::ForgedDigest, "forged digest", DuelEnd::Disagree, DuelEnd::Disagree},
  };
  for (const auto& row : table) {
    // All indices of one fault at once: a silent peer then costs one wait, not one per line.
    std::vector<std::unique_ptr<Pair>> pairs;
    std::vector<std::unique_ptr<duel_test::FaultProxy>> proxies;
    for (int at = 0; at < lines; ++at) {
      pairs.push_back(std::make_unique<Pair>(HostFile(), JoinFile(), 11, Aim::Quick));
      pairs.back()->host.hazardEvery = 2;
      proxies.push_back(std::make_unique<duel_test::FaultProxy>(row.fault, at));
      duel_test::FaultProxy* proxy = proxies.back().get();
      pairs.back()->Connect(kShort, row.fault == Fault::Silent ? quick : duel_test::kPatient, "4711",
                            "4711", [proxy](int port) { return proxy->Start(port); });
    }
    ASSERT_TRUE(duel_test::WaitUntil([&] {
      return std::all_of(pairs.begin(), pairs.end(), [](auto& p) { return p->host.Over() && p->join.Over(); });
    }, 120000)) << row.name;
    for (int at = 0; at < lines; ++at) {
      const Pair& p = *pairs[at];
      const QByteArray kind = proxies[at]->faulted;
      SCOPED_TRACE(std::string(row.name) + " at line " + std::to_string(at) + " (" + kind.toStdString() + ")");
      for (const duel_test::Side* side : {&p.host, &p.join}) {
        // A record changes only on a side whose set ended with both sides done.
        EXPECT_EQ(side->recorded, side->end == DuelEnd::Finished);
        if (!side->recorded) {
          EXPECT_EQ(duel_test::FileBytes(side->records), duel_test::FileBytes(side == &p.host ? HostFile() : JoinFile()));
        }
        if (side->end != DuelEnd::Finished) {
          EXPECT_FALSE(side->message.isEmpty());
        }
      }
      if (kind.isEmpty()) {
        // Not a digest (forged digest only touches those): the set plays out.
        EXPECT_EQ(p.host.end, DuelEnd::Finished);
        EXPECT_EQ(p.join.end, DuelEnd::Finished);
        continue;
      }
      // After a side's own last word, losing the other's changes nothing for it.
      if (kind == "done") continue;
      const duel_test::Side& receiver = proxies[at]->toHost ? p.host : p.join;
      const duel_test::Side& other = proxies[at]->toHost ? p.join : p.host;
      if (row.fault == Fault::Reorder) {
        // A swap may be harmless (two lines that do not depend on each other); otherwise the
        // side that sees a line out of place refuses it, or a seed half its commitment.
        if (p.host.end == DuelEnd::Finished && p.join.end == DuelEnd::Finished) continue;
        EXPECT_TRUE(receiver.end == DuelEnd::Protocol || receiver.end == DuelEnd::BadSeed) << int(receiver.end);
        EXPECT_EQ(other.end, DuelEnd::Lost);
        continue;
      }
      EXPECT_EQ(receiver.end, row.receiver);
      // The last digest twice: the other side may have had the receiver's last word already.
      const bool lastWordIn = row.fault == Fault::Duplicate && kind == "digest" && other.end == DuelEnd::Finished;
      if (!lastWordIn) {
        EXPECT_EQ(other.end, row.other);
      }
      if (row.fault == Fault::ForgedDigest) {
        EXPECT_EQ(p.host.message, QStringLiteral("The two games no longer agree: the set is abandoned"));
        EXPECT_EQ(p.join.message, p.host.message);
      }
      if (row.fault == Fault::Silent) {
        EXPECT_EQ(p.host.end, DuelEnd::Silent);
      }
    }
  }
}

TEST(DuelTest, QuittingAbandonsTheSetOnBothSides) {
  for (const bool hostQuits : {true, false}) {
    Pair pair(HostFile(), JoinFile(), 8, Aim::Quick);
    (hostQuits ? pair.host : pair.join).quitAt = 3;
    pair.Connect({5, false, false, false});
    ASSERT_TRUE(pair.WaitBoth());
    const duel_test::Side& quitter = hostQuits ? pair.host : pair.join;
    const duel_test::Side& other = hostQuits ? pair.join : pair.host;
    EXPECT_EQ(quitter.end, DuelEnd::LocalQuit);
    EXPECT_TRUE(quitter.message.isEmpty());
    EXPECT_EQ(other.end, DuelEnd::PeerQuit);
    EXPECT_EQ(other.message, (hostQuits ? QStringLiteral("Annika") : QStringLiteral("Bertil")) +
                                 QStringLiteral(" has left the set: the set is abandoned."));
    EXPECT_EQ(duel_test::FileBytes(pair.host.records), duel_test::FileBytes(HostFile()));
    EXPECT_EQ(duel_test::FileBytes(pair.join.records), duel_test::FileBytes(JoinFile()));
  }
}

TEST(DuelTest, WrongCodeIsRefusedWithoutSayingWhichDigit) {
  for (const char* typed : {"4710", "0000", "1147"}) {
    Pair pair(HostFile(), JoinFile(), 5, Aim::Quick);
    pair.Connect({}, duel_test::kPatient, "4711", typed);
    ASSERT_TRUE(pair.WaitBoth());
    EXPECT_EQ(pair.join.end, DuelEnd::WrongCode);
    EXPECT_EQ(pair.join.message, QStringLiteral("The join code was not accepted."));
    EXPECT_EQ(pair.host.end, DuelEnd::WrongCode);
    EXPECT_EQ(pair.host.duel->Seed(), 0u);  // nothing of the seed went out
  }
}

// Scripted peers: versions, seed halves and greetings that a real game would never send.
TEST(DuelTest, ScriptedPeerIsRefusedAtEachStep) {
  const QByteArray half = net::DrawHalf();
  const net::Message hello{.kind = net::Kind::Hello, .program = Version::kString, .protocol = net::kProtocolVersion,
                           .code = "1234"};
  const net::Message commit{.kind = net::Kind::Commit, .hex = net::Commitment(half)};
  struct Case {
    const char* name;
    std::vector<net::Message> lines;
    DuelEnd end;
    const char* says;  // a part of the message
  };
  net::Message oldHello = hello;
  oldHello.program = "0.9.1";
  oldHello.protocol = 0;
  const Case cases[] = {
      {"older version", {oldHello}, DuelEnd::Versions, "Varnholt 0.9.1 (network protocol 0)"},
      {"seed half not as promised", {hello, commit, {.kind = net::Kind::Reveal, .hex = net::DrawHalf()}},
       DuelEnd::BadSeed, "does not match"},
      {"reveal before commitment", {hello, {.kind = net::Kind::Reveal, .hex = half}}, DuelEnd::Protocol, "cannot accept"},
      {"player before the seed", {hello, commit, {.kind = net::Kind::Player, .name = "Eve"}}, DuelEnd::Protocol,
       "cannot accept"},
      {"options from the joiner", {hello, {.kind = net::Kind::Options}}, DuelEnd::Protocol, "cannot accept"},
      {"shot before the set", {hello, commit, {.kind = net::Kind::Shoot, .speed = 300, .angle = 45}},
       DuelEnd::Protocol, "cannot accept"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    duel_test::RawPeer peer;
    ASSERT_TRUE(peer.Ready());
    auto* connection = new net::Connection(peer.accepted, duel_test::kPatient);
    net::Duel host(net::Role::Host, "1234", {}, connection);
    connection->setParent(&host);
    QSignalSpy ended(&host, &net::Duel::Ended);
    for (const net::Message& m : c.lines) peer.Send(m);
    ASSERT_TRUE(ended.wait(5000) || !ended.isEmpty());
    EXPECT_EQ(host.EndedBy(), c.end);
    EXPECT_TRUE(host.EndMessage().contains(QLatin1String(c.says))) << host.EndMessage().toStdString();
    EXPECT_EQ(host.stage(), net::Duel::Stage::Ended);
    if (c.end == DuelEnd::Versions) {
      // The other side is told why, with this side's version, before the hang-up.
      EXPECT_EQ(peer.LineOfKind("refuse"),
                net::Encode({.kind = net::Kind::Refuse, .program = Version::kString,
                             .protocol = net::kProtocolVersion, .reason = net::RefuseReason::Version})
                    .chopped(1));
      EXPECT_TRUE(host.EndMessage().contains(QStringLiteral("this one is Varnholt %1").arg(Version::kString)));
    }
    EXPECT_TRUE(peer.LineOfKind("never", 2000).isEmpty());  // and then hangs up
  }
}

TEST(DuelTest, HeartbeatsKeepAQuietConnectionAndSilenceEndsIt) {
  const net::Timing timing{30, 1500};
  // Two real ends with nothing to say for well over a silence period: the pings keep it open.
  QString error;
  const auto listener = net::Listener::Start(0, &error, net::Bind::Loopback4);
  ASSERT_TRUE(listener);
  std::unique_ptr<net::Connection> a, b;
  QObject::connect(listener.get(), &net::Listener::Accepted, [&](int fd) { a = std::make_unique<net::Connection>(fd, timing); });
  net::Connector connector(QStringLiteral("127.0.0.1"), listener->Port());
  QObject::connect(&connector, &net::Connector::Connected,
                   [&](int fd, const QString&) { b = std::make_unique<net::Connection>(fd, timing); });
  connector.Start();
  ASSERT_TRUE(duel_test::WaitUntil([&] { return a && b; }, 5000));
  QSignalSpy endedA(a.get(), &net::Connection::Ended), endedB(b.get(), &net::Connection::Ended);
  duel_test::WaitUntil([] { return false; }, 4000);
  EXPECT_TRUE(endedA.isEmpty() && endedB.isEmpty());
  EXPECT_TRUE(a->Open() && b->Open());
  EXPECT_EQ(b->PeerName(), QStringLiteral("127.0.0.1"));

  // A peer that reads but never writes is given up after the silence period.
  duel_test::RawPeer peer;
  ASSERT_TRUE(peer.Ready());
  auto* connection = new net::Connection(peer.accepted, timing);
  net::Duel host(net::Role::Host, "1234", {}, connection);
  connection->setParent(&host);
  QSignalSpy ended(&host, &net::Duel::Ended);
  EXPECT_TRUE(peer.Line(500).isEmpty());  // pings only, which Line() passes over
  ASSERT_TRUE(ended.wait(10000));
  EXPECT_EQ(host.EndedBy(), DuelEnd::Silent);
  EXPECT_EQ(host.EndMessage(), QStringLiteral("The other game has not answered for 15 seconds, so the connection is lost."));
}

}  // namespace
