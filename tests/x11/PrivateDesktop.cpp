#include "PrivateDesktop.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <xcb/xcb.h>

extern char** environ;

namespace {

pid_t Spawn(const std::vector<std::string>& argv, const posix_spawn_file_actions_t* actions) {
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  return posix_spawnp(&pid, args[0], actions, nullptr, args.data(), environ) == 0 ? pid : -1;
}

bool Owned(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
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
  if (pipe(pipeFds) != 0) return fail("no pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 3);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const pid_t server = Spawn({"Xvfb", "-displayfd", "3", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  close(pipeFds[1]);
  if (server < 0) {
    close(pipeFds[0]);
    return fail("Xvfb did not start (it is part of the set-up)");
  }
  children_.push_back(server);
  std::string number;
  pollfd p{pipeFds[0], POLLIN, 0};
  char ch = 0;
  while (poll(&p, 1, 20000) > 0 && read(pipeFds[0], &ch, 1) == 1 && ch != '\n') number += ch;
  close(pipeFds[0]);
  if (number.empty()) return fail("Xvfb named no display");
  display_ = ":" + number;
  setenv("DISPLAY", display_.c_str(), 1);

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
  for (const char* manager : {"xcompmgr", "openbox"}) {
    const pid_t pid = Spawn({manager}, &quiet);
    if (pid < 0) {
      posix_spawn_file_actions_destroy(&quiet);
      return fail(std::string(manager) + " did not start (it is part of the set-up)");
    }
    children_.push_back(pid);
  }
  posix_spawn_file_actions_destroy(&quiet);

  xcb_connection_t* c = xcb_connect(display_.c_str(), nullptr);
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return fail("cannot reach " + display_);
  }
  const bool ready = WaitUntil([c] { return Owned(c, "_NET_WM_CM_S0") && Owned(c, "WM_S0"); }, std::chrono::seconds(20));
  xcb_disconnect(c);
  if (!ready) error = "the compositing or the window manager did not take the screen";
  return ready;
}
