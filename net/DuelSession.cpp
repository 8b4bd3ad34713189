#include "net/DuelSession.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QSysInfo>
#include <unistd.h>

#include "common/Services.h"

namespace net {
namespace {

DuelSession*& Current() {
  static DuelSession* current = nullptr;
  return current;
}

constexpr std::size_t kMostGreeted = 8;

bool& Loopback() {
  static bool keep = false;
  return keep;
}

}  // namespace

DuelSession* DuelSession::Active() { return Current(); }

DuelSession::DuelSession(Role role, QString code, DuelOptions options)
    : QObject(QCoreApplication::instance()), role_(role), code_(std::move(code)), options_(options) {
  delete Current();
  Current() = this;
}

DuelSession::~DuelSession() {
  StopListening();
  if (Current() == this) Current() = nullptr;
}

void DuelSession::StopListening() {
  listener_.reset();
  if (std::exchange(announced_, false)) services().discovery->StopAnnouncing();
}

void DuelSession::KeepToLoopback(bool keep) { Loopback() = keep; }

QString DuelSession::RandomCode() {
  return QStringLiteral("%1").arg(QRandomGenerator::system()->bounded(10000), 4, 10, QChar(u'0'));
}

DuelSession* DuelSession::HostOnAnyPort(const QString& code, const DuelOptions& options, QString* error) {
  const Bind bind = Loopback() ? Bind::Loopback4 : Bind::Any;
  // Kept to this machine (tests side by side), each takes a free port of its own: one that
  // closes could not be told from another that opened the usual port meanwhile.
  if (!Loopback()) {
    if (DuelSession* session = Host(kDefaultPort, code, options, error, Bind::Any)) return session;
  }
  return Host(0, code, options, error, bind);
}

DuelSession* DuelSession::Host(int port, const QString& code, const DuelOptions& options, QString* error, Bind bind) {
  std::unique_ptr<Listener> listener = Listener::Start(port, error, bind);
  if (!listener) return nullptr;
  auto* session = new DuelSession(Role::Host, code, options);
  session->port_ = listener->Port();
  session->listener_ = std::move(listener);
  connect(session->listener_.get(), &Listener::Accepted, session, [session](int fd) {
    // Every knock is greeted on its own, so one that lingers or goes (a port scan, a program
    // that says nothing) cannot turn the friend away; the number greeted at once is bounded.
    if (session->duel_ || session->greeting_.size() >= kMostGreeted) return void(::close(fd));
    session->Greet(fd);
  });
  session->SetStatus(QCoreApplication::translate("DuelSession", "Port %1, join code %2").arg(session->port_).arg(code));
  session->announced_ = services().discovery->Announce(QSysInfo::machineHostName(), session->port_);
  return session;
}

DuelSession* DuelSession::Join(const QString& host, int port, const QString& code) {
  auto* session = new DuelSession(Role::Join, code, {});
  session->port_ = port;
  // Kept to this machine, anywhere else is port 0 of loopback, which refuses at once.
  const bool here = host == QLatin1String("127.0.0.1") || host == QLatin1String("::1");
  session->connector_ = std::make_unique<Connector>(Loopback() && !here ? QStringLiteral("127.0.0.1") : host,
                                                    Loopback() && !here ? 0 : port);
  connect(session->connector_.get(), &Connector::Connected, session, [session](int fd, const QString& peer) {
    session->Attach(fd, peer);
  });
  connect(session->connector_.get(), &Connector::Failed, session, [session](const QString& message) {
    session->endMessage_ = message;
    session->SetStatus(message);
    emit session->Ended(message);
  });
  session->SetStatus(QCoreApplication::translate("DuelSession", "Connecting to %1...").arg(host));
  session->connector_->Start();
  return session;
}

void DuelSession::Finish() {
  // Forgotten first: whoever hears of the end below finds no duel left to finish.
  DuelSession* s = std::exchange(Current(), nullptr);
  if (!s) return;
  s->StopListening();
  if (s->duel_) s->duel_->Quit();
  s->deleteLater();
}

Duel* DuelSession::NewDuel(int fd) {
  auto* connection = new Connection(fd, Timing{});
  auto* duel = new Duel(role_, code_, options_, connection, this);
  connection->setParent(duel);
  return duel;
}

void DuelSession::Attach(int fd, const QString&) {
  duel_ = NewDuel(fd);
  SetStatus(QCoreApplication::translate("DuelSession", "Checking the join code..."));
  connect(duel_, &Duel::Paired, this, &DuelSession::AnnouncePaired);
  Adopt(duel_);
}

void DuelSession::Greet(int fd) {
  Duel* knock = NewDuel(fd);
  greeting_.push_back(knock);
  connect(knock, &Duel::Paired, this, [this, knock] {
    std::erase(greeting_, knock);
    duel_ = knock;
    for (Duel* other : std::exchange(greeting_, {})) {
      other->TurnAway();
      other->deleteLater();
    }
    Adopt(knock);
    AnnouncePaired();
  });
  connect(knock, &Duel::Ended, this, [this, knock](DuelEnd why, const QString& message) {
    if (std::erase(greeting_, knock)) Refused(knock, why, message);
  });
  SetStatus(QCoreApplication::translate("DuelSession", "Checking the join code..."));
}

// The duel has its second player: no one else may connect, and each side picks its player.
void DuelSession::AnnouncePaired() {
  StopListening();
  SetStatus(QCoreApplication::translate("DuelSession", "Connected: pick your player"));
  emit Paired();
}

// A knock that ended before it was paired: the host goes on waiting. The friend may have
// mistyped the code, and whatever else knocked and went is no reason to stop.
void DuelSession::Refused(Duel* knock, DuelEnd why, const QString& message) {
  knock->deleteLater();
  if (why == DuelEnd::WrongCode) {
    refusal_ = QCoreApplication::translate("DuelSession", "A wrong code was tried.");
    SetStatus(QCoreApplication::translate("DuelSession", "A wrong code was tried. Port %1, join code %2").arg(port_).arg(code_));
  } else if (why == DuelEnd::Versions) {
    refusal_ = message;
    SetStatus(message);
  } else if (greeting_.empty()) {
    SetStatus(QCoreApplication::translate("DuelSession", "Port %1, join code %2").arg(port_).arg(code_));
  }
}

// The duel this copy plays from now on: what the Player List hears of it.
void DuelSession::Adopt(Duel* duel) {
  connect(duel, &Duel::RemotePicked, this, [this](const QString& name) {
    SetStatus(QCoreApplication::translate("DuelSession", "%1 is ready").arg(name));
  });
  connect(duel, &Duel::Started, this, &DuelSession::Started);
  connect(duel, &Duel::Ended, this, [this](DuelEnd, const QString& message) {
    endMessage_ = message;
    SetStatus(message);
    emit Ended(message);
  });
  emit Changed();
}

void DuelSession::SetStatus(const QString& status) {
  status_ = status;
  emit Changed();
}

}  // namespace net
