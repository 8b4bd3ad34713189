#pragma once
// A private X server with a compositing manager and a window manager, as a player's desktop
// has them: what the offscreen platform cannot show (fades reaching the screen, the frames a
// window manager draws) is tested there.

#include <string>
#include <sys/types.h>
#include <vector>

class PrivateDesktop {
 public:
  PrivateDesktop() = default;
  ~PrivateDesktop();
  PrivateDesktop(const PrivateDesktop&) = delete;
  PrivateDesktop& operator=(const PrivateDesktop&) = delete;

  // Starts Xvfb, xcompmgr and openbox and waits until both managers own their parts of the
  // screen; false with `error` set when one is missing or does not come up.
  bool Start(std::string& error);
  const std::string& Display() const { return display_; }

 private:
  std::vector<pid_t> children_;
  std::string display_;
};
