#pragma once
// The network duel this copy of the game takes part in, from `--host` or `--join` until the
// set is over or abandoned: the host's listening socket (only while it waits for its second
// player), the connection and the Duel on it. The Player List and the game window read it;
// without one they are the one-machine game they always were.

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

#include "net/Connection.h"
#include "net/Duel.h"

namespace net {

class DuelSession : public QObject {
  Q_OBJECT
 public:
  // The one duel of this copy; nullptr without one.
  static DuelSession* Active();
  // Listens on `port` for one joiner with `code`; nullptr (and `error`) when it cannot listen.
  // While it listens it is announced on the local network (DNS-SD), where that can be done.
  static DuelSession* Host(int port, const QString& code, const DuelOptions& options, QString* error,
                           Bind bind = Bind::Any);
  // Hosting chosen in the Player List: the usual port, or any free one when that is taken.
  static DuelSession* HostOnAnyPort(const QString& code, const DuelOptions& options, QString* error);
  // Tests keep every duel on this machine: the Player List's host listens on 127.0.0.1 only
  // (on any free port), and a joiner reaches no other host (and asks no name server).
  static void KeepToLoopback(bool keep);
  // A join code for a new duel: four random digits.
  static QString RandomCode();
  static DuelSession* Join(const QString& host, int port, const QString& code);
  // Ends the duel (the other side is told the player left) and forgets it.
  static void Finish();

  ~DuelSession() override;

  Role role() const { return role_; }
  const QString& Code() const { return code_; }
  int Port() const { return port_; }
  // The host's duel is told of on the local network.
  bool Announced() const { return announced_; }
  // The duel once connected; nullptr while the host waits or the joiner connects. The host's
  // is the first knock to give the right code and agree a seed.
  Duel* duel() const { return duel_; }
  // The host is greeting someone who knocked.
  bool Greeting() const { return !greeting_.empty(); }
  // What the Player List shows about the duel.
  QString Status() const { return status_; }
  // While the host waits: why the last one to knock was turned away (a wrong code, another
  // version); empty when no one was.
  QString Refusal() const { return refusal_; }
  // The message of an end the player must hear of; empty otherwise.
  QString EndMessage() const { return endMessage_; }

 signals:
  void Changed();
  // The other side is there, the code was right: each side may pick its player.
  void Paired();
  void Started();
  void Ended(const QString& message);

 private:
  DuelSession(Role role, QString code, DuelOptions options);
  Duel* NewDuel(int fd);
  void Attach(int fd, const QString& peer);
  void Greet(int fd);
  void Adopt(Duel* duel);
  void AnnouncePaired();
  void Refused(Duel* knock, DuelEnd why, const QString& message);
  void SetStatus(const QString& status);
  void StopListening();

  Role role_;
  QString code_;
  DuelOptions options_;
  int port_ = 0;
  bool announced_ = false;
  std::unique_ptr<Listener> listener_;
  std::unique_ptr<Connector> connector_;
  Duel* duel_ = nullptr;
  std::vector<Duel*> greeting_;  // the host's knocks not yet paired, each greeted on its own
  QString status_, endMessage_, refusal_;
};

}  // namespace net
