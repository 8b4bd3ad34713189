#pragma once
// Two games of a network duel in one process, each with its own session, clock, model and
// player file, joined over loopback through the real connection and protocol. Each side plays
// its set as the game window does (shot, resolve, digest, wait for agreement, next turn),
// only without drawing; its player aims from a private generator, never the set's stream.

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "Fakes.h"
#include "game/SetPlay.h"
#include "net/Connection.h"
#include "net/Duel.h"
#include "results/SetPoints.h"
#include "results/Standings.h"
#include "roster/PlayerFile.h"
#include "shell/basVarnholt.h"

namespace duel_test {

// What one side saw, in the order it happened: enough to compare two games move by move.
struct Trace {
  std::vector<QByteArray> fields;  // each round's battlefield at its start (digest)
  std::vector<int> winds;
  // In order: {0, player, speed, angle, impact x, impact y} for a shot, {1, points, strike x}
  // for a meteor, {2, bolts, pause} for a strike.
  std::vector<std::array<int, 6>> events;
  std::vector<std::string> digests;
  friend bool operator==(const Trace&, const Trace&) = default;
};

enum class Aim { Wild, Quick };

// Runs the event loop until `done` holds (checked every millisecond) or `ms` have passed.
// QTest::qWaitFor sleeps between its rounds, which would pace the exchange instead of the sockets.
inline bool WaitUntil(const std::function<bool()>& done, int ms) {
  QEventLoop loop;
  QTimer check, limit;
  QObject::connect(&check, &QTimer::timeout, &loop, [&] {
    if (done()) loop.quit();
  });
  QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
  check.start(1);
  limit.start(ms);
  if (!done()) loop.exec();
  return done();
}

inline game::Rgb NoColour(int, int) { return {}; }

// A hazard's record repeated, as the joiner does with the host's.
inline void ReplayHazard(game::SetPlay& play, const replay::Hazard& h, Trace& trace);

inline void TraceMeteor(game::SetPlay& play, const std::optional<game::Meteor>& m, Trace& trace) {
  trace.events.push_back({1, m ? int(m->points.size()) : -1, m && m->strike ? m->strike->x : -1});
  play.EndMeteor();
}

inline void TraceStrike(game::SetPlay& play, const std::optional<game::Lightning>& l, Trace& trace) {
  trace.events.push_back({2, l ? int(l->bolts.size()) : -1, l ? l->pauseMilliseconds : -1});
  play.EndLightning();
}

inline void ReplayHazard(game::SetPlay& play, const replay::Hazard& h, Trace& trace) {
  play.SkipTo(h.draws);
  if (h.kind == replay::HazardKind::Meteor) return TraceMeteor(play, play.ReplayMeteor(NoColour), trace);
  TraceStrike(play, play.ReplayLightning(h.sound), trace);
}

inline void TraceField(const game::SetPlay& play, Trace& trace) {
  const game::Battlefield& f = play.Field();
  QByteArray field;
  for (int x = 1; x <= game::kFieldColumns; ++x) field += QByteArray::number(f.terrain(x)) + ',';
  for (const game::Star& star : f.stars) field += QByteArray::number(star.x) + '/' + QByteArray::number(star.y) + ',';
  trace.fields.push_back(field);
  trace.winds.push_back(play.Wind());
}

inline QByteArray FileBytes(const std::vector<PlayerRecord>& records) {
  QByteArray bytes;
  for (const PlayerRecord& r : records) {
    const Support::RecordBytes b = Support::EncodeRecord(r);
    bytes.append(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size()));
  }
  return bytes;
}

inline PlayerRecord Record(const char* name, int played, int won, int average) {
  PlayerRecord r;
  r.PlayerName = QString::fromLatin1(name);
  r.SetsPlayed = static_cast<std::int16_t>(played);
  r.SetsWon = static_cast<std::int16_t>(won);
  r.AverageScore = static_cast<std::int16_t>(average);
  return r;
}

class Side : public QObject {
 public:
  Side(net::Role role, QString name, std::vector<PlayerRecord> records, std::uint32_t aimSeed, Aim aim)
      : records(std::move(records)), role_(role), name_(std::move(name)), aim_(aimSeed), aimStyle_(aim) {}

  void Attach(net::Connection* connection, const QString& code, net::DuelOptions options) {
    connection->setParent(this);
    duel = new net::Duel(role_, code, options, connection, this);
    connect(duel, &net::Duel::Started, this, [this] { Start(); });
    connect(duel, &net::Duel::EventsWaiting, this, [this] { Post(); });
    connect(duel, &net::Duel::Ended, this, [this](net::DuelEnd why, const QString& text) {
      if (play_ && why != net::DuelEnd::Finished) play_->Quit();
      end = why;
      message = text;
      if (why == net::DuelEnd::Finished && play_ && play_->phase() == game::Phase::SetOver) Record();
    });
    duel->PickPlayer(name_);
  }

  bool Over() const { return end != net::DuelEnd::None; }
  int Slot() const { return role_ == net::Role::Host ? 1 : 2; }

  net::Duel* duel = nullptr;
  basVarnholt::Session s;
  std::vector<PlayerRecord> records;
  Trace trace;
  net::DuelEnd end = net::DuelEnd::None;
  QString message;
  bool recorded = false;
  std::vector<replay::Record> log;  // what the local model recorded
  // Host: every how many of its own turns its timers start a meteor (odd) or a strike (even).
  int hazardEvery = 0;
  // The player leaves the set at its own turn once this many shots have been fired.
  int quitAt = -1;

 private:
  void Post() { QTimer::singleShot(0, this, [this] { Pump(); }); }

  void Start() {
    const net::DuelOptions& o = duel->Options();
    s.NumRounds = static_cast<std::int16_t>(o.rounds);
    s.PlayerNames[Slot()] = name_;
    s.PlayerNames[3 - Slot()] = duel->RemoteName();
    s.LocalPlayer = static_cast<std::int16_t>(Slot());
    play_ = std::make_unique<game::SetPlay>(s, unused_, clock_);
    play_->UseSeed(duel->Seed());
    play_->StartRecording(
        [this](const replay::Record& r) {
          log.push_back(r);
          duel->Recorded(r, play_->RoundNumber(), play_->ShotsInSet());
        },
        {}, {o.rounds, 2, o.wind, o.meteors, o.lightning, false});
    play_->StartSet();
    NewRound();
  }

  void NewRound() {
    play_->StartRound(duel->Options().wind);
    TraceField(*play_, trace);
    Turn();
  }

  void Turn() {
    if (play_->BeginTurn() == game::TurnStart::NoMen) return RoundOver();
    Post();
  }

  void Pump() {
    if (!play_ || Over() || play_->phase() != game::Phase::AwaitingHuman) return;
    const int round = play_->RoundNumber(), shots = play_->ShotsInSet(), turn = play_->Turn();
    if (const std::optional<net::Message> event = duel->NextEvent(round, shots, turn, play_->Draws())) {
      if (event->kind == net::Kind::Shoot) return Fire(event->speed, event->angle);
      if (event->kind == net::Kind::Hazard) {
        ReplayHazard(*play_, std::get<replay::Hazard>(*event->record), trace);
        return Post();
      }
      const auto& shot = std::get<replay::Shot>(*event->record);
      play_->SkipTo(shot.draws);
      return Fire(shot.speed, shot.angle);
    }
    if (Over() || turn != Slot() || waiting_) return;
    if (quitAt >= 0 && shots >= quitAt) return duel->Quit();
    ++ownTurns_;
    if (role_ == net::Role::Host && hazardEvery > 0 && ownTurns_ % hazardEvery == 0) HostTimers();
    const auto [speed, angle] = Choose();
    waiting_ = true;
    if (duel->Shoot(round, shots, speed, angle)) Fire(speed, angle);
  }

  std::pair<int, int> Choose() {
    if (aimStyle_ == Aim::Quick) {
      // Out of the field, then straight up onto its own gun: short rounds with both sides shooting.
      return ++quick_ % 2 ? std::pair{999, 85} : std::pair{300, 90};
    }
    return {std::uniform_int_distribution(250, 800)(aim_), std::uniform_int_distribution(20, 88)(aim_)};
  }

  // The host's timers after 12 quiet seconds: ticks until a meteor or a strike comes, each
  // tick that brings none drawing its chance from the set's stream.
  void HostTimers() {
    clock_.now = clock_.now.addSecs(13);
    const bool meteor = (ownTurns_ / hazardEvery) % 2;
    for (int tick = 0; tick < 500; ++tick) {
      if (meteor) {
        if (auto m = play_->MeteorTick(NoColour)) return TraceMeteor(*play_, m, trace);
      } else if (auto l = play_->LightningTick(ownTurns_ % 3 == 0)) {
        return TraceStrike(*play_, l, trace);
      }
    }
  }

  void Fire(int speed, int angle) {
    waiting_ = false;
    const int me = play_->Turn();
    const game::Shot shot = play_->Fire(speed, angle);
    trace.events.push_back({0, me, speed, angle, shot.impact.x, shot.impact.y});
    const game::AfterShot after = play_->Resolve();
    const replay::Digest digest{play_->Digest()};
    trace.digests.push_back(replay::ToLine(digest));
    duel->Resolved(play_->ShotsInSet(), digest, [this, after] {
      if (after == game::AfterShot::NextTurn) return Turn();
      RoundOver();
    });
  }

  void RoundOver() {
    play_->EndRound();
    if (!play_->LastRound()) return QTimer::singleShot(0, this, [this] { if (!Over()) NewRound(); });
    play_->EndSet();
    duel->Finish();
  }

  // The set summary's standings update, for this side's own player only.
  void Record() {
    PerPlayer<std::int16_t> points;
    for (int i = 1; i <= 2; ++i) points[i] = Results::SetPointsFor(s.TotalKills[i], s.RoundsWon[i]);
    Results::UpdateStandings(records, s.PlayerNames, points, Results::SetWinner(points), s.LocalPlayer);
    recorded = true;
  }

  net::Role role_;
  QString name_;
  std::mt19937 aim_;
  Aim aimStyle_;
  int quick_ = 0;
  int ownTurns_ = 0;
  bool waiting_ = false;
  FakeClock clock_;
  ScriptedRandom unused_;  // the set draws from its seed alone
  std::unique_ptr<game::SetPlay> play_;
};

// The same set played on one machine: one model from the same seed, driven by the host's
// move log as a replay drives it.
struct OneMachine {
  basVarnholt::Session s;
  ScriptedRandom unused;
  FakeClock clock;
  game::SetPlay play{s, unused, clock};
  Trace trace;

  OneMachine(std::uint64_t seed, net::DuelOptions options, const std::vector<replay::Record>& log) {
    s.PlayerNames[1] = "Annika";
    s.PlayerNames[2] = "Bertil";
    s.NumRounds = static_cast<std::int16_t>(options.rounds);
    play.UseSeed(seed);
    play.StartSet();
    NewRound(options.wind);
    for (const replay::Record& r : log) {
      if (const auto* h = std::get_if<replay::Hazard>(&r)) ReplayHazard(play, *h, trace);
      const auto* e = std::get_if<replay::Shot>(&r);
      if (!e) continue;
      play.SkipTo(e->draws);
      const game::Shot shot = play.Fire(e->speed, e->angle);
      trace.events.push_back({0, e->player, e->speed, e->angle, shot.impact.x, shot.impact.y});
      const game::AfterShot after = play.Resolve();
      trace.digests.push_back(replay::ToLine(replay::Digest{play.Digest()}));
      if (after == game::AfterShot::NextTurn) {
        Turn(options.wind);
      } else {
        RoundOver(options.wind);
      }
    }
  }
  void NewRound(bool wind) {
    play.StartRound(wind);
    TraceField(play, trace);
    Turn(wind);
  }
  void Turn(bool wind) {
    if (play.BeginTurn() == game::TurnStart::NoMen) RoundOver(wind);
  }
  void RoundOver(bool wind) {
    play.EndRound();
    if (play.LastRound()) return play.EndSet();
    NewRound(wind);
  }
  std::vector<PlayerRecord> Standings(std::vector<PlayerRecord> records) const {
    PerPlayer<std::int16_t> points;
    for (int i = 1; i <= 2; ++i) points[i] = Results::SetPointsFor(s.TotalKills[i], s.RoundsWon[i]);
    Results::UpdateStandings(records, s.PlayerNames, points, Results::SetWinner(points));
    return records;
  }
};

constexpr net::Timing kPatient{100, 10000};

// Host and joiner, joined over 127.0.0.1 (through `via` when given: it gets the host's port
// and returns the port the joiner should use).
struct Pair {
  std::unique_ptr<net::Listener> listener;
  Side host, join;

  Pair(std::vector<PlayerRecord> hostFile, std::vector<PlayerRecord> joinFile, std::uint32_t seed, Aim aim)
      : host(net::Role::Host, "Annika", std::move(hostFile), seed, aim),
        join(net::Role::Join, "Bertil", std::move(joinFile), seed + 1, aim) {}

  void Connect(net::DuelOptions options, net::Timing timing = kPatient, QString hostCode = "4711",
               QString joinCode = "4711", std::function<int(int)> via = nullptr) {
    QString error;
    listener = net::Listener::Start(0, &error, net::Bind::Loopback4);
    ASSERT_TRUE(listener) << error.toStdString();
    QObject::connect(listener.get(), &net::Listener::Accepted, &host, [this, options, timing, hostCode](int fd) {
      if (host.duel) return void(::close(fd));
      host.Attach(new net::Connection(fd, timing), hostCode, options);
    });
    const int port = via ? via(listener->Port()) : listener->Port();
    auto* connector = new net::Connector(QStringLiteral("127.0.0.1"), port, 5000, &join);
    QObject::connect(connector, &net::Connector::Connected, &join, [this, timing, joinCode](int fd, const QString&) {
      join.Attach(new net::Connection(fd, timing), joinCode, {});
    });
    QObject::connect(connector, &net::Connector::Failed, &join, [this](const QString& m) {
      join.end = net::DuelEnd::Lost;
      join.message = m;
    });
    connector->Start();
  }

  bool WaitBoth(int ms = 60000) {
    return WaitUntil([this] { return host.Over() && join.Over(); }, ms);
  }
};

}  // namespace duel_test
