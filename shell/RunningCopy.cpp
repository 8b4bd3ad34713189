#include "shell/RunningCopy.h"

#include <QApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>
#include <QWidget>

#include "shell/basVarnholt.h"

namespace RunningCopy {
namespace {

constexpr int kWaitMs = 500;
const QByteArray kRaise = QByteArrayLiteral("raise\n");

QPointer<QLocalServer>& Server() {
  static QPointer<QLocalServer> server;
  return server;
}

void Serve(QLocalSocket* peer) {
  QObject::connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
  QObject::connect(peer, &QLocalSocket::readyRead, peer, [peer] {
    // Only ever one short word; anything longer is not one of ours.
    if (peer->bytesAvailable() > 64) {
      peer->abort();
      return;
    }
    if (!peer->canReadLine()) return;
    if (peer->readLine() == kRaise) RaiseCurrentWindow();
    peer->disconnectFromServer();
  });
}

}  // namespace

QString SocketPath() {
  const QString lock = basVarnholt::InstanceLockPath();
  return QFileInfo(lock).path() + QStringLiteral("/Varnholt.socket");
}

bool Listen() {
  StopListening();
  auto* server = new QLocalServer(QCoreApplication::instance());
  server->setSocketOptions(QLocalServer::UserAccessOption);
  // We hold the instance lock, so a socket file already there was left by a copy that died.
  QLocalServer::removeServer(SocketPath());
  if (!server->listen(SocketPath())) {
    delete server;
    return false;
  }
  QObject::connect(server, &QLocalServer::newConnection, server, [server] {
    while (QLocalSocket* peer = server->nextPendingConnection()) Serve(peer);
  });
  Server() = server;
  return true;
}

void StopListening() {
  if (Server()) {
    Server()->close();
    delete Server().data();
  }
}

bool AskToRaise() {
  QLocalSocket socket;
  socket.connectToServer(SocketPath());
  if (!socket.waitForConnected(kWaitMs)) return false;
  socket.write(kRaise);
  const bool sent = socket.waitForBytesWritten(kWaitMs);
  socket.disconnectFromServer();
  if (socket.state() != QLocalSocket::UnconnectedState) socket.waitForDisconnected(kWaitMs);
  return sent;
}

QWidget* CurrentWindow() {
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  if (QWidget* active = QApplication::activeWindow()) return active;
  QWidget* last = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->isVisible() && w->windowType() != Qt::ToolTip && w->windowType() != Qt::Popup) last = w;
  return last;
}

void RaiseCurrentWindow() {
  QWidget* w = CurrentWindow();
  if (!w) return;
  // A message box over a minimized window brings that window back with it.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (top->isVisible() && top->isMinimized()) top->setWindowState(top->windowState() & ~Qt::WindowMinimized);
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace RunningCopy
