/*
 * Compares the addresses picked from made-up interface lists with exact expected lists, then
 * checks that reading the real machine's interfaces finds 127.0.0.1.
 */
#include <gtest/gtest.h>

#include "net/LocalAddresses.h"

namespace {

// The flags go in by position (IPv6, loopback, link-local), so swapping two still compiles but
// changes what a case tests.
net::InterfaceAddress V4(const char* text, bool loopback = false) { return {text, false, loopback, false}; }
net::InterfaceAddress V6(const char* text, bool loopback = false, bool linkLocal = false) {
  return {text, true, loopback, linkLocal};
}

TEST(LocalAddresses, TheHostGivesAddressesAFriendCanUse) {
  const struct {
    const char* what;
    std::vector<net::InterfaceAddress> addresses;
    QStringList given;
  } cases[] = {
      {"IPv4 first, loopback and link-local left out",
       {V6("::1", true), V6("fe80::1", false, true), V6("2001:db8::7"), V4("127.0.0.1", true), V4("192.168.1.20")},
       {"192.168.1.20", "2001:db8::7"}},
      {"an address on two interfaces, once", {V4("10.0.0.2"), V4("10.0.0.2"), V4("10.0.0.3")}, {"10.0.0.2", "10.0.0.3"}},
      {"only loopback and link-local: those, as nothing else is there",
       {V6("fe80::1", false, true), V4("127.0.0.1", true), V6("::1", true)},
       {"127.0.0.1", "fe80::1", "::1"}},
      {"nothing at all", {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(net::AddressesToGive(c.addresses), c.given);
  }
}

// Every machine has its loopback interface up; the reading must find it, as what it is.
TEST(LocalAddresses, TheMachinesOwnInterfacesAreRead) {
  bool loopback = false;
  for (const net::InterfaceAddress& a : net::MachineAddresses())
    if (a.text == "127.0.0.1") loopback = a.loopback && !a.v6;
  EXPECT_TRUE(loopback);
}

}  // namespace
