/*
 * Gathers property-change times on a background thread so that a test can cut them into spans. The
 * constructor subscribes to the root window and starts Run, which subscribes to new children in
 * turn and files opacity times by window. Mark changes a property on a window of its own and waits
 * until Run has stored that event; two marks then bound a call to Changes. mutex_ guards both
 * stores of times. Mark needs Ok() to be true.
 */
#include "OpacityTrace.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <poll.h>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, static_cast<uint16_t>(std::strlen(name)), name), nullptr);
  const xcb_atom_t atom = reply ? reply->atom : XCB_ATOM_NONE;
  free(reply);
  return atom;
}

}  // namespace

OpacityTrace::OpacityTrace() {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  // xcb_connect returns an object even on failure, and it must be released. connection_ stays
  // null, so the destructor has no thread to join.
  if (xcb_connection_has_error(c)) {
    xcb_disconnect(c);
    return;
  }
  connection_ = c;
  opacity_ = Atom(c, "_NET_WM_WINDOW_OPACITY");
  markAtom_ = Atom(c, "VARNHOLT_TRACE_MARK");
  xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
  // Qt's top-level windows are created as children of the root: each is watched from its
  // creation on, before it can first change its opacity in a fade.
  const uint32_t rootMask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, screen->root, XCB_CW_EVENT_MASK, &rootMask);
  marker_ = xcb_generate_id(c);
  const uint32_t markerMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
  xcb_create_window(c, XCB_COPY_FROM_PARENT, marker_, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                    XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &markerMask);
  xcb_flush(c);
  // Started last, because Run reads the connection, atoms and marker without the lock.
  reader_ = std::thread([this] { Run(); });
}

OpacityTrace::~OpacityTrace() {
  if (!connection_) return;
  stop_ = true;
  reader_.join();
  xcb_disconnect(connection_);
}

std::uint32_t OpacityTrace::Mark() {
  std::unique_lock lock(mutex_);
  const std::size_t before = marks_.size();
  const uint8_t none = 0;
  // Replacing a property raises an event even when its value stays the same. Events arrive in
  // order, so opacity changes reported before this one are stored by the time it is.
  xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, marker_, markAtom_, XCB_ATOM_CARDINAL, 8, 1, &none);
  xcb_flush(connection_);
  marked_.wait_for(lock, std::chrono::seconds(10), [&] { return marks_.size() > before; });
  return marks_.size() > before ? marks_.back() : 0;
}

std::vector<std::uint32_t> OpacityTrace::Changes(WId window, std::uint32_t from, std::uint32_t to) const {
  std::lock_guard lock(mutex_);
  std::vector<std::uint32_t> times;
  const auto it = changes_.find(static_cast<xcb_window_t>(window));
  if (it == changes_.end()) return times;
  // With `from` 100 and `to` 200, a change at 100 is left out and one at 200 kept, so adjoining
  // spans do not share a change.
  for (std::uint32_t t : it->second)
    if (t > from && t <= to) times.push_back(t);
  return times;
}

void OpacityTrace::Run() {
  pollfd p{xcb_get_file_descriptor(connection_), POLLIN, 0};
  while (!stop_) {
    xcb_generic_event_t* e = xcb_poll_for_event(connection_);
    if (!e) {
      if (xcb_connection_has_error(connection_)) return;
      // The 50 ms limit lets the loop notice stop_ when no events come.
      poll(&p, 1, 50);
      continue;
    }
    // The top bit marks events sent by a client. Errors have type 0 and end in default, for
    // example when a new window vanished before the subscription reached it.
    switch (e->response_type & 0x7F) {
      case XCB_CREATE_NOTIFY: {
        const uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_change_window_attributes(connection_, reinterpret_cast<xcb_create_notify_event_t*>(e)->window,
                                     XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection_);
        break;
      }
      case XCB_PROPERTY_NOTIFY: {
        const auto* n = reinterpret_cast<xcb_property_notify_event_t*>(e);
        std::lock_guard lock(mutex_);
        if (n->window == marker_ && n->atom == markAtom_) {
          marks_.push_back(n->time);
          marked_.notify_all();
        } else if (n->atom == opacity_) {
          changes_[n->window].push_back(n->time);
        }
        break;
      }
      default: break;
    }
    free(e);
  }
}
