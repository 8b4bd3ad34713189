// DNS-SD through the Avahi daemon, driven from the Qt event loop: Avahi's watches and
// timeouts are socket notifiers and timers here, so every callback runs on the
// user-interface thread and nothing waits on the daemon after the client is made.

#include <avahi-client/client.h>
#include <avahi-client/lookup.h>
#include <avahi-client/publish.h>
#include <avahi-common/alternative.h>
#include <avahi-common/error.h>
#include <avahi-common/malloc.h>
#include <avahi-common/timeval.h>

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <map>
#include <memory>
#include <tuple>
#include <type_traits>

#include "common/DiscoveryModule.h"

namespace {

constexpr char kServiceType[] = "_varnholt._tcp";
// The network may announce anything; a list this long is already more than anyone reads.
constexpr std::size_t kMostGames = 64;

}  // namespace

// Avahi's poll API on Qt. Avahi may free a watch or a timeout from inside its own callback;
// then the notifier or timer that is calling goes once it has returned.

struct AvahiWatch {
  int fd;
  AvahiWatchCallback callback;
  void* userdata;
  AvahiWatchEvent happened = static_cast<AvahiWatchEvent>(0);
  std::unique_ptr<QSocketNotifier> read, write;
  bool firing = false, freed = false;
};

struct AvahiTimeout {
  AvahiTimeoutCallback callback;
  void* userdata;
  std::unique_ptr<QTimer> timer;
  bool firing = false, freed = false;
};

namespace {

void Fire(AvahiWatch* w, AvahiWatchEvent event) {
  w->happened = event;
  w->firing = true;
  w->callback(w, w->fd, event, w->userdata);
  w->firing = false;
  if (!w->freed) return;
  w->read.release()->deleteLater();
  w->write.release()->deleteLater();
  delete w;
}

void UpdateWatch(AvahiWatch* w, AvahiWatchEvent event) {
  w->read->setEnabled(event & AVAHI_WATCH_IN);
  w->write->setEnabled(event & AVAHI_WATCH_OUT);
}

AvahiWatch* NewWatch(const AvahiPoll*, int fd, AvahiWatchEvent event, AvahiWatchCallback callback, void* userdata) {
  auto* w = new AvahiWatch{fd, callback, userdata, static_cast<AvahiWatchEvent>(0), nullptr, nullptr};
  w->read = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
  w->write = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Write);
  QObject::connect(w->read.get(), &QSocketNotifier::activated, [w] { Fire(w, AVAHI_WATCH_IN); });
  QObject::connect(w->write.get(), &QSocketNotifier::activated, [w] { Fire(w, AVAHI_WATCH_OUT); });
  UpdateWatch(w, event);
  return w;
}

AvahiWatchEvent WatchEvents(AvahiWatch* w) { return w->happened; }

void FreeWatch(AvahiWatch* w) {
  w->read->setEnabled(false);
  w->write->setEnabled(false);
  if (w->firing)
    w->freed = true;
  else
    delete w;
}

void UpdateTimeout(AvahiTimeout* t, const struct timeval* tv) {
  t->timer->stop();
  if (!tv) return;
  const AvahiUsec wait = -avahi_age(tv);
  t->timer->start(wait > 0 ? static_cast<int>(std::min<AvahiUsec>(wait / 1000, 24 * 3600 * 1000)) : 0);
}

AvahiTimeout* NewTimeout(const AvahiPoll*, const struct timeval* tv, AvahiTimeoutCallback callback, void* userdata) {
  auto* t = new AvahiTimeout{callback, userdata, std::make_unique<QTimer>()};
  t->timer->setSingleShot(true);
  QObject::connect(t->timer.get(), &QTimer::timeout, [t] {
    t->firing = true;
    t->callback(t, t->userdata);
    t->firing = false;
    if (!t->freed) return;
    t->timer.release()->deleteLater();
    delete t;
  });
  UpdateTimeout(t, tv);
  return t;
}

void FreeTimeout(AvahiTimeout* t) {
  t->timer->stop();
  if (t->firing)
    t->freed = true;
  else
    delete t;
}

const AvahiPoll kQtPoll = {nullptr, NewWatch, UpdateWatch, WatchEvents, FreeWatch, NewTimeout, UpdateTimeout, FreeTimeout};


class AvahiDiscovery : public Discovery {
 public:
  ~AvahiDiscovery() override {
    StopBrowsing();
    StopAnnouncing();
    if (client_) avahi_client_free(client_);
  }

  bool Announce(const QString& name, int port) override {
    StopAnnouncing();
    if (!Client()) return false;
    name_.reset(avahi_strdup(name.left(63).toUtf8().constData()));
    port_ = port;
    group_ = avahi_entry_group_new(client_, &AvahiDiscovery::GroupChanged, this);
    return group_ && Publish();
  }

  void StopAnnouncing() override {
    if (group_) avahi_entry_group_free(group_);
    group_ = nullptr;
  }

  bool Browse(QObject* context, std::function<void(const std::vector<FoundGame>&)> changed) override {
    StopBrowsing();
    if (!Client()) return false;
    browser_ = avahi_service_browser_new(client_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, kServiceType, nullptr,
                                         static_cast<AvahiLookupFlags>(0), &AvahiDiscovery::Browsed, this);
    if (!browser_) return false;
    context_ = context;
    changed_ = std::move(changed);
    return true;
  }

  void StopBrowsing() override {
    if (browser_) avahi_service_browser_free(browser_);
    browser_ = nullptr;
    changed_ = nullptr;
    found_.clear();
  }

 private:
  struct MallocFree {
    void operator()(char* p) const { avahi_free(p); }
  };
  // One announcement on one interface and protocol; a game is usually seen on several.
  using Key = std::tuple<AvahiIfIndex, AvahiProtocol, QByteArray, QByteArray>;

  // The client is made at the first use, and again after the daemon went away. Without a
  // daemon this fails at once.
  AvahiClient* Client() {
    if (client_ && avahi_client_get_state(client_) != AVAHI_CLIENT_FAILURE) return client_;
    if (client_) avahi_client_free(client_);
    int error = 0;
    client_ = avahi_client_new(&kQtPoll, static_cast<AvahiClientFlags>(0), &AvahiDiscovery::ClientChanged, this, &error);
    return client_;
  }

  bool Publish() {
    if (avahi_entry_group_add_service(group_, AVAHI_IF_UNSPEC, AVAHI_PROTO_UNSPEC, static_cast<AvahiPublishFlags>(0),
                                      name_.get(), kServiceType, nullptr, nullptr, static_cast<std::uint16_t>(port_),
                                      nullptr) < 0)
      return false;
    return avahi_entry_group_commit(group_) >= 0;
  }

  static void ClientChanged(AvahiClient*, AvahiClientState, void*) {}

  // Another machine took the name: take the next of "name #2", "name #3"...
  static void GroupChanged(AvahiEntryGroup* group, AvahiEntryGroupState state, void* self) {
    auto* d = static_cast<AvahiDiscovery*>(self);
    if (state != AVAHI_ENTRY_GROUP_COLLISION || group != d->group_) return;
    d->name_.reset(avahi_alternative_service_name(d->name_.get()));
    avahi_entry_group_reset(group);
    d->Publish();
  }

  static void Browsed(AvahiServiceBrowser*, AvahiIfIndex iface, AvahiProtocol protocol, AvahiBrowserEvent event,
                      const char* name, const char* type, const char* domain, AvahiLookupResultFlags, void* self) {
    auto* d = static_cast<AvahiDiscovery*>(self);
    if (event == AVAHI_BROWSER_NEW && d->found_.size() < kMostGames) {
      avahi_service_resolver_new(d->client_, iface, protocol, name, type, domain, protocol,
                                 static_cast<AvahiLookupFlags>(0), &AvahiDiscovery::Resolved, d);
    } else if (event == AVAHI_BROWSER_REMOVE) {
      if (d->found_.erase({iface, protocol, QByteArray(name), QByteArray(domain)})) d->Tell();
    }
  }

  static void Resolved(AvahiServiceResolver* resolver, AvahiIfIndex iface, AvahiProtocol protocol,
                       AvahiResolverEvent event, const char* name, const char*, const char* domain, const char*,
                       const AvahiAddress* address, std::uint16_t port, AvahiStringList*, AvahiLookupResultFlags,
                       void* self) {
    auto* d = static_cast<AvahiDiscovery*>(self);
    if (event == AVAHI_RESOLVER_FOUND && address && d->browser_ && d->found_.size() < kMostGames) {
      char text[AVAHI_ADDRESS_STR_MAX] = {};
      avahi_address_snprint(text, sizeof text, address);
      d->found_[{iface, protocol, QByteArray(name), QByteArray(domain)}] =
          FoundGame{QString::fromUtf8(name), QString::fromLatin1(text), port};
      d->Tell();
    }
    avahi_service_resolver_free(resolver);
  }

  // Each game once, however many interfaces and protocols carry it, by its IPv4 address
  // where it has one (an IPv6 one may be link-local, which cannot be typed without its interface).
  void Tell() {
    if (!changed_ || !context_) return;
    std::vector<FoundGame> games;
    std::map<QString, bool> seen;
    for (bool v6 : {false, true}) {
      for (const auto& [key, game] : found_) {
        if (game.address.contains(u':') != v6 || seen[game.name]) continue;
        seen[game.name] = true;
        games.push_back(game);
      }
    }
    changed_(games);
  }

  AvahiClient* client_ = nullptr;
  AvahiEntryGroup* group_ = nullptr;
  std::unique_ptr<char, MallocFree> name_;
  int port_ = 0;
  AvahiServiceBrowser* browser_ = nullptr;
  QPointer<QObject> context_;
  std::function<void(const std::vector<FoundGame>&)> changed_;
  std::map<Key, FoundGame> found_;
};

}  // namespace

extern "C" Q_DECL_EXPORT Discovery* VarnholtCreateDiscovery() {
  static_assert(std::is_same_v<decltype(&VarnholtCreateDiscovery), CreateDiscoveryFunction>);
  return new AvahiDiscovery;
}
