#pragma once
// Watches, from a connection of its own, when the X server takes each change of the
// compositor's opacity property of the top-level windows. The times are the server's own, so
// a busy test process does not blur them.

#include <QtGlobal>
#include <QWidget>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <thread>
#include <vector>
#include <xcb/xcb.h>

class OpacityTrace {
 public:
  OpacityTrace();
  ~OpacityTrace();
  OpacityTrace(const OpacityTrace&) = delete;
  OpacityTrace& operator=(const OpacityTrace&) = delete;

  bool Ok() const { return connection_ != nullptr; }
  // The server's time now, in milliseconds: a mark to split a window's changes by.
  std::uint32_t Mark();
  // Server times of the opacity changes of `window` after `from`, up to and including `to`.
  std::vector<std::uint32_t> Changes(WId window, std::uint32_t from, std::uint32_t to) const;

 private:
  void Run();

  xcb_connection_t* connection_ = nullptr;
  xcb_window_t marker_ = 0;
  xcb_atom_t opacity_ = 0;
  xcb_atom_t markAtom_ = 0;
  std::atomic<bool> stop_{false};
  std::thread reader_;
  mutable std::mutex mutex_;
  std::condition_variable marked_;
  std::map<xcb_window_t, std::vector<std::uint32_t>> changes_;
  std::vector<std::uint32_t> marks_;
};
