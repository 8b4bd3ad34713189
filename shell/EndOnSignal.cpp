#include "shell/EndOnSignal.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <unistd.h>

namespace EndOnSignal {
namespace {

// The handler may only write to a pipe; the event loop reads the other end.
int pipeEnds[2] = {-1, -1};

void Caught(int) {
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t n = ::write(pipeEnds[1], &byte, 1);
  errno = saved;
}

}  // namespace

bool Install(std::function<void()> release) {
  if (pipeEnds[0] >= 0) return true;
  if (::pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) return false;
  auto* notifier = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, QCoreApplication::instance());
  QObject::connect(notifier, &QSocketNotifier::activated, notifier, [notifier, release = std::move(release)] {
    char drain[16];
    while (::read(pipeEnds[0], drain, sizeof drain) > 0) {
    }
    notifier->setEnabled(false);
    if (release) release();
    // exit(), not quit(): quit() would first close the windows, and a window that asks
    // before it closes would ask now.
    QCoreApplication::exit(0);
  });
  struct sigaction action {};
  action.sa_handler = Caught;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  bool all = true;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) all = ::sigaction(signal, &action, nullptr) == 0 && all;
  return all;
}

}  // namespace EndOnSignal
