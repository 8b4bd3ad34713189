#pragma once
// One network duel over one Connection: the greeting, the shared seed, the players, and the
// set played in lockstep.
//
// Both games run their own game::SetPlay from the same seed, so only decisions travel. The
// host puts every event of the set in one order (its own shots, the joiner's shots, the
// meteors and strikes its timers start) and numbers them; the joiner asks for its shot and
// fires it when the host's word comes back, so both models see the same events in the same
// order. After each shot both sides send a digest of their state and go on only once the two
// agree. Whatever arrives out of place ends the duel with a message and is never acted on.
//
// The stages, and what each side sends (the joiner's lines first):
//   Greeting   joiner: Hello with the code, Commit.   host: Hello, Commit, Options
//                (or Refuse, and hang up).
//   Seeding    both: Reveal once the other's Commit is in; each half is checked against
//                its Commit.
//   Picking    both: Player once its player has been chosen; the set starts when both have.
//   Playing    host: Shot, Meteor, Lightning.  joiner: Shoot.  both: Digest, Quit, Done.
//   Over       the set ended on this side (Done sent). It counts once the other side's Done
//                is in too; anything else before that abandons it.
//   Ended      the duel is over: Ended() was emitted with the message to show.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "net/Connection.h"
#include "net/Wire.h"

namespace net {

enum class Role { Host, Join };

struct DuelOptions {
  int rounds = 10;
  bool wind = false, meteors = false, lightning = false;
  friend bool operator==(const DuelOptions&, const DuelOptions&) = default;
};

// What ended a duel, for tests and the log; the message says it to the player.
enum class DuelEnd {
  None, Busy, Versions, WrongCode, BadSeed, Protocol, Lost, Silent, Disagree, PeerQuit, LocalQuit, Finished
};

class Duel : public QObject {
  Q_OBJECT
 public:
  enum class Stage { Greeting, Seeding, Picking, Playing, Over, Ended };

  // The host checks `code`; the joiner sends it. The joiner's `options` are replaced by the host's.
  Duel(Role role, QString code, DuelOptions options, Connection* connection, QObject* parent = nullptr);
  ~Duel() override;

  Role role() const { return role_; }
  Stage stage() const { return stage_; }
  // The host is player 1 (left), the joiner player 2.
  int LocalSlot() const { return role_ == Role::Host ? 1 : 2; }
  const DuelOptions& Options() const { return options_; }
  QString RemoteName() const { return remoteName_; }
  QString LocalName() const { return localName_; }
  QString PeerName() const;
  DuelEnd EndedBy() const { return end_; }
  QString EndMessage() const { return endMessage_; }
  // What exactly was wrong with the other side's message, for the log.
  QString Detail() const { return detail_; }
  // The set's seed (game::SetPlay::UseSeed), once both halves are in.
  std::uint64_t Seed() const { return seed_; }

  // Picking: the local player has been chosen.
  void PickPlayer(const QString& name);

  // Playing. `round` and `shot` (shots fired in the set so far) say where the local model is.
  // The local player's shot: true when it is to be fired now (the host's), false when it
  // waits for the host's word (the joiner's), which comes back through NextEvent.
  bool Shoot(int round, int shot, int speed, int angle);
  // Every record the local model makes (its move log's sink). The host sends its shots and
  // hazards on; the joiner's come from the host already.
  void Recorded(const replay::Record& record, int round, int shot);
  // The event to apply now, with the local model waiting for a human at (`round`, `shot`,
  // `turn`) having drawn `draws` numbers; std::nullopt when none has come yet. The host gets
  // the joiner's Shoot, the joiner the host's Shot and Hazard records (skip to their draws
  // first). An event that belongs anywhere else ends the duel.
  std::optional<Message> NextEvent(int round, int shot, int turn, std::uint64_t draws);
  // Shot number `shot` of the set has been resolved to the digest record `digest`: `then`
  // runs once the other side's digest is the same, and never if it is not.
  void Resolved(int shot, const replay::Digest& digest, std::function<void()> then);
  // The local player left the set.
  void Quit();
  // The host has paired with someone else: this one is told the game is taken.
  void TurnAway();
  // The set is over on this side.
  void Finish();

 signals:
  // The code was right and the seed is agreed: the players may be picked.
  void Paired();
  // Both players are chosen and the seed is known: start the set.
  void Started();
  // Something arrived that NextEvent may hand out.
  void EventsWaiting();
  void RemotePicked(const QString& name);
  // Once. `message` is for the player; empty when the set simply ended.
  void Ended(net::DuelEnd why, const QString& message);

 private:
  void Receive(const Message& m);
  void ConnectionEnded(EndReason reason, const QString& detail);
  void End(DuelEnd why, std::optional<RefuseReason> refuse = std::nullopt, const QString& detail = QString(),
           const QString& text = QString());
  void Fault(const QString& what);
  void Send(const Message& m);
  void SendHello();
  void MaybeStart();
  void CompareDigest();
  Message Hello() const;

  Role role_;
  QString code_;
  DuelOptions options_;
  Connection* connection_;
  Stage stage_ = Stage::Greeting;
  DuelEnd end_ = DuelEnd::None;
  QString endMessage_, detail_;

  bool helloIn_ = false, optionsIn_ = false, commitIn_ = false, revealIn_ = false, peerDone_ = false;
  QByteArray half_, peerCommit_, peerHalf_;
  std::uint64_t seed_ = 0;
  QString localName_, remoteName_;

  int nextEvent_ = 0;             // the host's next event number, or the joiner's next expected
  std::deque<Message> incoming_;  // the other side's events (the host: the joiner's Shoot)
  std::optional<Message> awaitedShot_;  // the joiner's Shoot, until the host's word
  std::optional<QByteArray> digest_;  // ours of shot agreedShot_ + 1
  std::function<void()> afterAgreement_;
  int agreedShot_ = 0;            // the last shot both digests agreed on
  std::optional<QByteArray> peerDigest_;  // the other side's digest of shot agreedShot_ + 1
};

// What to show when a duel ends; empty for the ends that need no word (the set played out,
// the local player quitting). `inSet`: a set was under way, and is now abandoned.
QString EndText(DuelEnd why, const QString& remoteName, bool inSet);

}  // namespace net
