/*
 * Runs the protocol of a network duel over one Connection, from greeting to the end of the set,
 * with one side as host and the other as joiner. The joiner greets with its code, the host checks
 * it and answers with its options, and both exchange commitments and then halves of a shared seed.
 * Once both players are picked, the joiner asks for its shots, the host sends every shot and
 * hazard as numbered events, and both compare a digest per shot. The stage and a few flags decide
 * which messages are acceptable; one out of place ends the duel through Fault, and every ending
 * passes through End.
 */
#include "net/Duel.h"

#include <QCoreApplication>

#include "common/Version.h"
#include "net/SeedCommitment.h"

namespace net {
namespace {

// More events than a turn can hold: a peer that sends them is not playing.
constexpr std::size_t kMaxWaiting = 16;

// Differences are gathered over the whole length, so the time taken does not show where the first
// one is: for "1234" and "1254" the third pair sets bits in diff that the fourth cannot clear.
// Unequal lengths return at once.
bool ConstantTimeEqual(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  unsigned diff = 0;
  for (qsizetype i = 0; i < a.size(); ++i) diff |= a[i].unicode() ^ b[i].unicode();
  return diff == 0;
}

// Works for a greeting and for a refusal alike, as End builds its refusal from Hello and so
// includes program and protocol.
QString VersionsText(const Message& peer) {
  return QCoreApplication::translate("Duel", "The other game is Varnholt %1 (network protocol %2); this one is Varnholt %3 "
             "(network protocol %4). Both players need the same version.")
      .arg(peer.program)
      .arg(peer.protocol)
      .arg(QLatin1String(Version::kString))
      .arg(kProtocolVersion);
}

}  // namespace

// Whole sentences, so that every language can word the end of a set in its own order.
QString EndText(DuelEnd why, const QString& remoteName, bool inSet) {
  switch (why) {
    case DuelEnd::None:
    case DuelEnd::LocalQuit:
    case DuelEnd::Finished: return QString();
    case DuelEnd::Busy: return QCoreApplication::translate("Duel", "That game already has its second player.");
    case DuelEnd::Versions: return QString();  // composed with both versions where it happens
    case DuelEnd::WrongCode: return QCoreApplication::translate("Duel", "The join code was not accepted.");
    case DuelEnd::BadSeed:
      return QCoreApplication::translate("Duel", "The other game's share of the seed does not match what it promised: the game is refused.");
    case DuelEnd::Protocol:
      return inSet ? QCoreApplication::translate("Duel", "The other game sent a message this game cannot accept, so the connection is closed: "
                         "the set is abandoned.")
                   : QCoreApplication::translate("Duel", "The other game sent a message this game cannot accept, so the connection is closed.");
    case DuelEnd::Lost:
      return inSet ? QCoreApplication::translate("Duel", "The connection to the other game was lost: the set is abandoned.")
                   : QCoreApplication::translate("Duel", "The connection to the other game was lost.");
    // The 15 seconds are part of the sentence and match the default silenceMs of 15000; change one
    // and the other must follow.
    case DuelEnd::Silent:
      return inSet ? QCoreApplication::translate("Duel", "The other game has not answered for 15 seconds, so the connection is lost: the set is "
                         "abandoned.")
                   : QCoreApplication::translate("Duel", "The other game has not answered for 15 seconds, so the connection is lost.");
    case DuelEnd::Disagree: return QCoreApplication::translate("Duel", "The two games no longer agree: the set is abandoned");
    case DuelEnd::PeerQuit: {
      // The name is still empty if the other side leaves before it has picked a player.
      if (remoteName.isEmpty())
        return inSet ? QCoreApplication::translate("Duel", "The other player has left the set: the set is abandoned.")
                     : QCoreApplication::translate("Duel", "The other player has left the set.");
      return (inSet ? QCoreApplication::translate("Duel", "%1 has left the set: the set is abandoned.") : QCoreApplication::translate("Duel", "%1 has left the set.")).arg(remoteName);
    }
  }
  return QString();
}

Duel::Duel(Role role, QString code, DuelOptions options, Connection* connection, QObject* parent)
    : QObject(parent), role_(role), code_(std::move(code)), options_(options), connection_(connection),
      half_(DrawHalf()) {
  connect(connection_, &Connection::Received, this, &Duel::Receive);
  connect(connection_, &Connection::Ended, this, &Duel::ConnectionEnded);
  // The joiner speaks first and need not wait: its commitment gives nothing away about the half
  // itself. The host commits in Receive, after the greeting has passed.
  if (role_ == Role::Join) {
    SendHello();
    Send({.kind = Kind::Commit, .hex = Commitment(half_)});
  }
}

Duel::~Duel() = default;

QString Duel::PeerName() const { return connection_->PeerName(); }

Message Duel::Hello() const {
  Message m{.kind = Kind::Hello, .program = QString::fromLatin1(Version::kString), .protocol = kProtocolVersion};
  // Only the joiner shows a code; a joiner that receives one from the host treats it as a fault.
  if (role_ == Role::Join) m.code = code_;
  return m;
}

void Duel::SendHello() { Send(Hello()); }

void Duel::Send(const Message& m) {
  if (stage_ != Stage::Ended) connection_->Send(m);
}

void Duel::Fault(const QString& what) { End(DuelEnd::Protocol, std::nullopt, what); }

void Duel::End(DuelEnd why, std::optional<RefuseReason> refuse, const QString& detail, const QString& text) {
  // The first reason stands: later calls, including those caused by closing, change nothing.
  if (stage_ == Stage::Ended) return;
  // Worked out before stage_ changes, because the wording depends on whether a set was under way.
  const bool inSet = stage_ == Stage::Playing || stage_ == Stage::Over;
  if (refuse) {
    Message m = Hello();
    m.kind = Kind::Refuse;
    m.reason = *refuse;
    m.code.clear();
    connection_->Send(m);
  }
  stage_ = Stage::Ended;
  end_ = why;
  endMessage_ = text.isEmpty() ? EndText(why, remoteName_, inSet) : text;
  detail_ = detail;
  // Close writes what is queued, so a refusal or quit sent just before still has its chance to go
  // out. It emits no Ended of its own, and does nothing if the connection has already ended.
  connection_->Close();
  emit Ended(why, endMessage_);
}

void Duel::ConnectionEnded(EndReason reason, const QString& detail) {
  switch (reason) {
    case EndReason::Silent: return End(DuelEnd::Silent);
    case EndReason::Oversized:
    case EndReason::Malformed: return Fault(detail);
    // A hang-up without a quit message counts as a lost connection too.
    default: return End(DuelEnd::Lost);
  }
}

void Duel::Receive(const Message& m) {
  if (stage_ == Stage::Ended) return;
  const bool playing = stage_ == Stage::Playing;
  switch (m.kind) {
    case Kind::Hello: {
      if (helloIn_) return Fault(QStringLiteral("a second greeting"));
      helloIn_ = true;
      // Checked before the code, so players with different versions hear about that even if the
      // code is wrong as well. Both values must match exactly.
      if (m.program != QLatin1String(Version::kString) || m.protocol != kProtocolVersion) {
        return End(DuelEnd::Versions, RefuseReason::Version, QString(), VersionsText(m));
      }
      if (role_ == Role::Join) {
        if (!m.code.isEmpty()) return Fault(QStringLiteral("a code from the host"));
        stage_ = Stage::Seeding;
        return;
      }
      // Which digit is wrong is never told: a wrong code is simply refused.
      if (!ConstantTimeEqual(m.code, code_)) return End(DuelEnd::WrongCode, RefuseReason::Code);
      stage_ = Stage::Seeding;
      // The greeting must go first, since the joiner refuses a commitment or options that arrive
      // before it.
      SendHello();
      Send({.kind = Kind::Commit, .hex = Commitment(half_)});
      Send({.kind = Kind::Options, .rounds = options_.rounds, .wind = options_.wind, .meteors = options_.meteors,
            .lightning = options_.lightning});
      return;
    }
    case Kind::Refuse: {
      if (stage_ != Stage::Greeting && stage_ != Stage::Seeding) return Fault(QStringLiteral("a late refusal"));
      if (m.reason == RefuseReason::Version) {
        return End(DuelEnd::Versions, std::nullopt, QString(), VersionsText(m));
      }
      return End(m.reason == RefuseReason::Code ? DuelEnd::WrongCode : DuelEnd::Busy);
    }
    case Kind::Commit:
      if (!helloIn_ || commitIn_) return Fault(QStringLiteral("a commitment out of place"));
      commitIn_ = true;
      peerCommit_ = m.hex;
      // Our half is revealed only once the peer's commitment is held, so the peer cannot choose
      // its half to suit ours.
      Send({.kind = Kind::Reveal, .hex = half_});
      return;
    case Kind::Reveal: {
      if (!commitIn_ || revealIn_) return Fault(QStringLiteral("a seed half out of place"));
      if (!Matches(m.hex, peerCommit_)) return End(DuelEnd::BadSeed);
      revealIn_ = true;
      peerHalf_ = m.hex;
      // Both games pass the host's half first. With halves H and J, the host calls SharedSeed(H,
      // J) from its own and the peer's, and the joiner makes the same call from the peer's and its
      // own.
      seed_ = role_ == Role::Host ? SharedSeed(half_, peerHalf_) : SharedSeed(peerHalf_, half_);
      return MaybeStart();
    }
    case Kind::Options:
      if (role_ != Role::Join || !helloIn_ || optionsIn_) return Fault(QStringLiteral("options out of place"));
      optionsIn_ = true;
      options_ = {m.rounds, m.wind, m.meteors, m.lightning};
      return MaybeStart();
    case Kind::Player:
      // A side sends its name only after its own reveal, and messages arrive in order, so the
      // receiver has reached Picking by then.
      if (stage_ != Stage::Picking || !remoteName_.isEmpty()) return Fault(QStringLiteral("a player out of place"));
      remoteName_ = m.name;
      emit RemotePicked(remoteName_);
      return MaybeStart();
    case Kind::Shot:
    case Kind::Hazard:
      if (!playing || role_ != Role::Join) return Fault(QStringLiteral("an event out of place"));
      // Event numbers have no gaps: if 8 is expected, a repeated 7 or an early 9 ends the duel.
      if (m.event != nextEvent_) return Fault(QStringLiteral("an event out of order"));
      if (incoming_.size() >= kMaxWaiting) return Fault(QStringLiteral("too many events"));
      ++nextEvent_;
      incoming_.push_back(m);
      emit EventsWaiting();
      return;
    case Kind::Shoot:
      if (!playing || role_ != Role::Host) return Fault(QStringLiteral("a shot out of place"));
      // The host holds one requested shot at a time; whether it fits the turn is judged in
      // NextEvent.
      if (!incoming_.empty()) return Fault(QStringLiteral("a second shot"));
      incoming_.push_back(m);
      emit EventsWaiting();
      return;
    case Kind::Digest:
      // One digest at a time, for the shot right after the last agreed one: with agreedShot_ at 4
      // only shot 5 will do. It may come before our own is ready and is then kept.
      if (!playing || peerDone_ || m.shot != agreedShot_ + 1 || peerDigest_)
        return Fault(QStringLiteral("a digest out of place"));
      peerDigest_ = m.rec;
      return CompareDigest();
    case Kind::Differ:
      if (!playing && stage_ != Stage::Over) return Fault(QStringLiteral("a difference out of place"));
      return End(DuelEnd::Disagree);
    case Kind::Quit:
      if (peerDone_) return Fault(QStringLiteral("a quit after the end"));
      return End(DuelEnd::PeerQuit);
    case Kind::Done:
      if ((!playing && stage_ != Stage::Over) || peerDone_ || peerDigest_)
        return Fault(QStringLiteral("an end out of place"));
      peerDone_ = true;
      // If this side is still playing, peerDone_ is just remembered and Finish ends the duel.
      if (stage_ == Stage::Over) End(DuelEnd::Finished);
      return;
    case Kind::Ping: return;
  }
}

// Called after each step that may complete a stage. The joiner needs the options as well as the
// seed, while the host already has its own.
void Duel::MaybeStart() {
  if (stage_ == Stage::Seeding && revealIn_ && (role_ == Role::Host || optionsIn_)) {
    stage_ = Stage::Picking;
    // A name picked before pairing was held back by PickPlayer and goes out now.
    if (!localName_.isEmpty()) Send({.kind = Kind::Player, .name = localName_});
    emit Paired();
    if (stage_ != Stage::Picking) return;  // ended meanwhile
  }
  if (stage_ == Stage::Picking && !localName_.isEmpty() && !remoteName_.isEmpty()) {
    stage_ = Stage::Playing;
    emit Started();
  }
}

void Duel::PickPlayer(const QString& name) {
  if (!localName_.isEmpty() || name.isEmpty() || stage_ == Stage::Ended) return;
  localName_ = name;
  if (stage_ == Stage::Picking) Send({.kind = Kind::Player, .name = localName_});
  MaybeStart();
}

// True tells the caller to carry out the shot itself, which only the host may do. For the joiner
// the shot is a request, and it comes back as an event through NextEvent.
bool Duel::Shoot(int round, int shot, int speed, int angle) {
  if (stage_ != Stage::Playing) return false;
  if (role_ == Role::Host) return true;
  if (awaitedShot_) return false;
  awaitedShot_ = Message{.kind = Kind::Shoot, .round = round, .shot = shot, .speed = speed, .angle = angle};
  Send(*awaitedShot_);
  return false;
}

void Duel::Recorded(const replay::Record& record, int round, int shot) {
  if (stage_ != Stage::Playing || role_ != Role::Host) return;
  const bool isShot = std::holds_alternative<replay::Shot>(record);
  // Other records are left out before nextEvent_ is raised, so the numbers the joiner sees stay
  // unbroken.
  if (!isShot && !std::holds_alternative<replay::Hazard>(record)) return;
  Send(WithRecord({.kind = isShot ? Kind::Shot : Kind::Hazard, .event = nextEvent_++, .round = round, .shot = shot},
                  record));
}

std::optional<Message> Duel::NextEvent(int round, int shot, int turn, std::uint64_t draws) {
  if (stage_ != Stage::Playing || incoming_.empty()) return std::nullopt;
  // A copy, because pop_front destroys the original before it is returned.
  const Message m = incoming_.front();
  if (role_ == Role::Host) {
    // Turn 2 is the joiner's, the only one for which the host takes a shot from the network.
    if (turn != 2 || m.round != round || m.shot != shot) {
      Fault(QStringLiteral("a shot out of turn"));
      return std::nullopt;
    }
    incoming_.pop_front();
    return m;
  }
  bool fits = m.round == round && m.shot == shot && m.record;
  if (fits && m.kind == Kind::Shot) {
    const auto& rec = std::get<replay::Shot>(*m.record);
    // The record's draw count may not lie below the caller's: with draws at 40, a record with 40
    // or 45 fits and one with 39 does not.
    fits = rec.player == turn && rec.draws >= draws;
    // The joiner's own shot comes back exactly as it was asked for, and only then.
    if (fits && rec.player == 2)
      fits = awaitedShot_ && awaitedShot_->round == round && awaitedShot_->shot == shot &&
             awaitedShot_->speed == rec.speed && awaitedShot_->angle == rec.angle;
  } else if (fits) {
    fits = std::get<replay::Hazard>(*m.record).draws >= draws;
  }
  if (!fits) {
    Fault(QStringLiteral("an event that does not fit"));
    return std::nullopt;
  }
  // The request is answered, so Shoot will accept the next one.
  if (m.kind == Kind::Shot && std::get<replay::Shot>(*m.record).player == 2) awaitedShot_.reset();
  incoming_.pop_front();
  return m;
}

void Duel::Resolved(int shot, const replay::Digest& digest, std::function<void()> then) {
  // A repeated shot or one out of order is ignored, and its callback is dropped.
  if (stage_ != Stage::Playing || shot != agreedShot_ + 1 || digest_) return;
  const Message m = WithRecord({.kind = Kind::Digest, .shot = shot}, digest);
  digest_ = m.rec;
  // Stored before the comparison, which may run it before this method returns if the peer's digest
  // is already here.
  afterAgreement_ = std::move(then);
  Send(m);
  CompareDigest();
}

void Duel::CompareDigest() {
  // Called when either digest arrives; the second one to come does the comparing.
  if (!digest_ || !peerDigest_) return;
  if (*digest_ != *peerDigest_) {
    // Sent before End, which closes the connection.
    Send({.kind = Kind::Differ});
    return End(DuelEnd::Disagree);
  }
  ++agreedShot_;
  digest_.reset();
  peerDigest_.reset();
  // The digests are cleared and the callback taken out first, because the callback may itself call
  // Resolved for the next shot.
  if (auto then = std::exchange(afterAgreement_, nullptr)) then();
}

void Duel::Quit() {
  if (stage_ == Stage::Ended) return;
  // Must come before End, as Send drops everything once the stage is Ended.
  Send({.kind = Kind::Quit});
  End(DuelEnd::LocalQuit);
}

void Duel::TurnAway() { End(DuelEnd::Busy, RefuseReason::Busy); }

void Duel::Finish() {
  if (stage_ != Stage::Playing) return;
  // A shot still waiting at the end was sent twice, or after the set.
  if (!incoming_.empty()) return Fault(QStringLiteral("a move after the end"));
  // Over lasts until the peer's Done arrives. The connection stays open meanwhile, so a difference
  // or a quit from the peer is still heard.
  stage_ = Stage::Over;
  Send({.kind = Kind::Done});
  if (peerDone_) End(DuelEnd::Finished);
}

}  // namespace net
