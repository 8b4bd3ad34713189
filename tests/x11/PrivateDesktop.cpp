/*
 * Brings up a display server and its two managers as child processes and stops them again. Start
 * runs in a fixed order: the server reports its display number through a pipe, DISPLAY is set from
 * it, the managers inherit that, and selection ownership shows when both are at work. Each started
 * child goes into children_ at once, so the destructor also cleans up after a Start that failed
 * halfway.
 */
#include "PrivateDesktop.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

namespace {

// Starts `argv` with its output thrown away and, when `displayFd` is given, that descriptor as
// descriptor 3. The child goes when the test program does, even when it crashes. -1 when the
// program could not be started.
pid_t Spawn(const std::vector<std::string>& argv, int displayFd = -1) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int failed[2];
  // Tells a failed exec from a good one. A successful exec closes the write end, so the parent
  // reads 0 bytes; a failed one sends 1 byte first.
  if (pipe2(failed, O_CLOEXEC) != 0) return -1;
  const pid_t parent = getpid();
  const pid_t pid = fork();
  if (pid == 0) {
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    // The parent may have died before prctl took effect, and then no signal would come.
    if (getppid() != parent) _exit(1);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, 1);
    dup2(null, 2);
    // dup2 clears close-on-exec on the copy, so descriptor 3 survives the exec while the original
    // closes.
    if (displayFd >= 0) dup2(displayFd, 3);
    execvp(args[0], args.data());
    const char why = 1;
    (void)!write(failed[1], &why, 1);
    _exit(127);
  }
  // While the parent held its own write end, the read below could not reach end of file.
  close(failed[1]);
  char why = 0;
  const bool started = pid > 0 && read(failed[0], &why, 1) == 0;
  close(failed[0]);
  // Reaps the child whose exec failed, so that no zombie is left.
  if (pid > 0 && !started) waitpid(pid, nullptr, 0);
  return started ? pid : -1;
}

bool Owned(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  // A missing reply counts as not owned, so with a broken connection WaitUntil simply runs into
  // its limit.
  if (!atom) return false;
  xcb_get_selection_owner_reply_t* owner = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom->atom), nullptr);
  const bool owned = owner && owner->owner != XCB_NONE;
  free(owner);
  free(atom);
  return owned;
}

template <typename Ready>
bool WaitUntil(Ready ready, std::chrono::milliseconds limit) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return true;
}

}  // namespace

PrivateDesktop::~PrivateDesktop() {
  // Managers first, so that the server does not see them lose their connection mid-request.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    kill(*it, SIGTERM);
    waitpid(*it, nullptr, 0);
  }
}

bool PrivateDesktop::Start(std::string& error) {
  const auto fail = [&error](std::string why) {
    error = std::move(why);
    return false;
  };
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return fail("no pipe");
  const pid_t server = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, pipeFds[1]);
  // With this copy closed, a server that dies early ends the read below at once instead of after
  // the timeout.
  close(pipeFds[1]);
  if (server < 0) {
    close(pipeFds[0]);
    return fail("Xvfb did not start (it is part of the set-up)");
  }
  children_.push_back(server);
  std::string number;
  // The 20 seconds apply to each character. A server that writes "99" and a newline gives the
  // display ":99".
  pollfd p{pipeFds[0], POLLIN, 0};
  char ch = 0;
  while (poll(&p, 1, 20000) > 0 && read(pipeFds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(pipeFds[0]);
  if (number.empty()) return fail("Xvfb named no display");
  display_ = ":" + number;
  // Must come before the managers are spawned; later connections from this process that name no
  // display use it too.
  setenv("DISPLAY", display_.c_str(), 1);

  for (const char* manager : {"xcompmgr", "openbox"}) {
    const pid_t pid = Spawn({manager});
    if (pid < 0) return fail(std::string(manager) + " did not start (it is part of the set-up)");
    children_.push_back(pid);
  }

  xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return fail("cannot reach " + display_);
  }
  // A started manager has not necessarily taken the screen yet; owning its selection for screen 0
  // shows that it has.
  const bool ready = WaitUntil([c] { return Owned(c, "_NET_WM_CM_S0") && Owned(c, "WM_S0"); }, std::chrono::seconds(20));
  xcb_disconnect(c);
  if (!ready) error = "the compositing or the window manager did not take the screen";
  return ready;
}
