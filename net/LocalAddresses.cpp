/*
 * Reads the addresses of the running interfaces into text with flags, then, as a separate step
 * that touches no system state, sorts and filters whatever list it is given.
 */
#include "net/LocalAddresses.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

namespace net {

std::vector<InterfaceAddress> MachineAddresses() {
  std::vector<InterfaceAddress> found;
  ifaddrs* list = nullptr;
  if (::getifaddrs(&list) != 0) return found;
  for (const ifaddrs* a = list; a; a = a->ifa_next) {
    // An interface entry may carry no address at all, so the null test has to come before
    // sa_family is read.
    if (!a->ifa_addr || !(a->ifa_flags & IFF_UP)) continue;
    char text[INET6_ADDRSTRLEN] = {};
    InterfaceAddress entry;
    entry.loopback = (a->ifa_flags & IFF_LOOPBACK) != 0;
    if (a->ifa_addr->sa_family == AF_INET) {
      const auto* in = reinterpret_cast<const sockaddr_in*>(a->ifa_addr);
      if (!::inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) continue;
    } else if (a->ifa_addr->sa_family == AF_INET6) {
      const auto* in6 = reinterpret_cast<const sockaddr_in6*>(a->ifa_addr);
      if (!::inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text)) continue;
      entry.v6 = true;
      entry.linkLocal = IN6_IS_ADDR_LINKLOCAL(&in6->sin6_addr);
    } else {
      continue;
    }
    entry.text = QString::fromLatin1(text);
    found.push_back(entry);
  }
  ::freeifaddrs(list);
  return found;
}

QStringList AddressesToGive(const std::vector<InterfaceAddress>& addresses) {
  QStringList usable, fallback;
  // One pass per family puts IPv4 first and keeps the given order within each.
  for (bool v6 : {false, true}) {
    for (const InterfaceAddress& a : addresses) {
      if (a.v6 != v6) continue;
      QStringList& into = a.loopback || a.linkLocal ? fallback : usable;
      if (!into.contains(a.text)) into << a.text;
    }
  }
  return usable.isEmpty() ? fallback : usable;
}

}  // namespace net
