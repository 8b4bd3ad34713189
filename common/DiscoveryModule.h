#pragma once
// DNS-SD behind ModuleDiscovery. It lives in a module of its own, loaded the first time the
// player hosts or joins a network duel, so that the DNS-SD client library is no part of
// start-up.

#include "common/Services.h"

// The module's one entry point: DNS-SD through the system's daemon, owned by the caller, for
// use on the user-interface thread. The module stays loaded while it lives.
using CreateDiscoveryFunction = Discovery* (*)();
inline constexpr char kCreateDiscoverySymbol[] = "VarnholtCreateDiscovery";
inline constexpr char kDiscoveryModuleName[] = "varnholt_discovery";
