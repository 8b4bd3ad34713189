// Starts a program under the current X display and reports, from the X server's own events,
// when its first top-level window was mapped, when that window had been drawn completely
// (the damage reported since it was mapped, by it or by the program's windows over it, covers
// every pixel of it), and the program's resident memory after a given time. Prints
// "map_ms drawn_ms rss_kib width height" on one line, times counted from the fork.
//
//   window_probe SECONDS program [arguments...]

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

double NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

long ResidentKiB(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  return -1;
}

struct Window {
  xcb_window_t parent = XCB_NONE;
  int x = 0, y = 0, width = 0, height = 0;
  bool overrideRedirect = false;
};

// Which pixels of the first window's place on the screen have been drawn since it was mapped.
struct Coverage {
  int left0 = 0, top0 = 0, width = 0, height = 0;
  long left = 0;
  std::vector<unsigned char> drawn;

  void Reset(int x, int y, int w, int h) {
    left0 = x, top0 = y, width = w, height = h, left = static_cast<long>(w) * h;
    drawn.assign(static_cast<std::size_t>(left), 0);
  }
  void Cover(int screenX, int screenY, int w, int h) {
    const int x = screenX - left0, y = screenY - top0;
    for (int row = std::max(0, y); row < std::min(height, y + h); ++row)
      for (int col = std::max(0, x); col < std::min(width, x + w); ++col) {
        unsigned char& d = drawn[static_cast<std::size_t>(row) * width + col];
        if (!d) d = 1, --left;
      }
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s SECONDS program [arguments...]\n", argv[0]);
    return 2;
  }
  const double rssAfterMs = std::atof(argv[1]) * 1e3;
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(c)) {
    std::fprintf(stderr, "window_probe: no X display\n");
    return 2;
  }
  const xcb_query_extension_reply_t* ext = xcb_get_extension_data(c, &xcb_damage_id);
  if (!ext || !ext->present) {
    std::fprintf(stderr, "window_probe: the X server has no DAMAGE extension\n");
    return 2;
  }
  free(xcb_damage_query_version_reply(c, xcb_damage_query_version(c, 1, 1), nullptr));
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &mask);
  xcb_flush(c);

  const double start = NowMs();
  const pid_t child = fork();
  if (child == 0) {
    execvp(argv[2], argv + 2);
    _exit(127);
  }

  std::map<xcb_window_t, Window> windows;
  Coverage coverage;
  std::map<uint32_t, xcb_window_t> damageOf;
  xcb_window_t first = XCB_NONE;
  double mappedAt = -1, drawnAt = -1;
  pollfd pfd{xcb_get_file_descriptor(c), POLLIN, 0};
  while (NowMs() - start < rssAfterMs) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      std::fprintf(stderr, "window_probe: the program ended early\n");
      return 1;
    }
    poll(&pfd, 1, 5);
    while (xcb_generic_event_t* e = xcb_poll_for_event(c)) {
      const double at = NowMs() - start;
      const uint8_t type = e->response_type & 0x7f;
      if (type == XCB_CREATE_NOTIFY) {
        auto* ce = reinterpret_cast<xcb_create_notify_event_t*>(e);
        // Watched from its creation, so that no drawing between map and watch is missed; its
        // own children too, since a native child widget is a drawable of its own.
        Window& w = windows[ce->window];
        w.parent = ce->parent, w.x = ce->x, w.y = ce->y, w.width = ce->width, w.height = ce->height;
        w.overrideRedirect = ce->override_redirect;
        xcb_change_window_attributes(c, ce->window, XCB_CW_EVENT_MASK, &mask);
        const xcb_damage_damage_t d = xcb_generate_id(c);
        xcb_damage_create(c, d, ce->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        damageOf[d] = ce->window;
        xcb_flush(c);
      } else if (type == XCB_REPARENT_NOTIFY) {
        auto* re = reinterpret_cast<xcb_reparent_notify_event_t*>(e);
        auto it = windows.find(re->window);
        if (it != windows.end()) it->second.parent = re->parent, it->second.x = re->x, it->second.y = re->y;
      } else if (type == XCB_CONFIGURE_NOTIFY) {
        auto* ce = reinterpret_cast<xcb_configure_notify_event_t*>(e);
        auto it = windows.find(ce->window);
        if (it != windows.end())
          it->second.x = ce->x, it->second.y = ce->y, it->second.width = ce->width, it->second.height = ce->height;
      } else if (type == XCB_MAP_NOTIFY) {
        auto* me = reinterpret_cast<xcb_map_notify_event_t*>(e);
        auto it = windows.find(me->window);
        if (first == XCB_NONE && it != windows.end() && it->second.parent == root && !it->second.overrideRedirect) {
          first = me->window;
          mappedAt = at;
          coverage.Reset(it->second.x, it->second.y, it->second.width, it->second.height);
        }
      } else if (type == ext->first_event + XCB_DAMAGE_NOTIFY) {
        auto* de = reinterpret_cast<xcb_damage_notify_event_t*>(e);
        auto it = damageOf.find(de->damage);
        if (it != damageOf.end() && first != XCB_NONE && drawnAt < 0) {
          // Counted on the screen: a native child, or a message box over the window, draws
          // part of what the player sees of it.
          int dx = 0, dy = 0;
          xcb_window_t w = it->second;
          while (w != root && windows.count(w)) {
            dx += windows[w].x, dy += windows[w].y;
            w = windows[w].parent;
          }
          if (w == root) {
            coverage.Cover(de->area.x + dx, de->area.y + dy, de->area.width, de->area.height);
            if (coverage.left == 0) drawnAt = at;
          }
        }
      }
      free(e);
    }
  }
  const long rss = ResidentKiB(child);
  kill(child, SIGTERM);
  int status = 0;
  waitpid(child, &status, 0);
  xcb_disconnect(c);
  if (mappedAt < 0 || drawnAt < 0) {
    std::fprintf(stderr, "window_probe: %s (%ld of %dx%d pixels left)\n",
                 mappedAt < 0 ? "no window was mapped" : "the window was never drawn completely",
                 coverage.left, coverage.width, coverage.height);
    return 1;
  }
  std::printf("%.1f %.1f %ld %d %d\n", mappedAt, drawnAt, rss, coverage.width, coverage.height);
  return 0;
}
