#pragma once
// The addresses a host gives its friend: this machine's own, as its interfaces have them.

#include <QString>
#include <QStringList>
#include <vector>

namespace net {

struct InterfaceAddress {
  QString text;  // "192.0.2.7" or "2001:db8::7"
  bool v6 = false;
  bool loopback = false;
  bool linkLocal = false;  // IPv6 fe80::/10, useless without naming the interface
};

// Every address of every interface that is up.
std::vector<InterfaceAddress> MachineAddresses();

// The addresses worth telling, IPv4 before IPv6, each once: loopback and IPv6 link-local
// addresses only when there is nothing else.
QStringList AddressesToGive(const std::vector<InterfaceAddress>& addresses);

}  // namespace net
