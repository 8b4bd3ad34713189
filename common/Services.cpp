#include "common/Services.h"

#include <cstdio>
#include <cstdlib>

namespace {
Services g_services;
}

Services& services() { return g_services; }

void SetServices(const Services& s) {
  if (!s.prompter || !s.sound || !s.links || !s.clock || !s.random || !s.printing || !s.screen) {
    std::fputs("SetServices: every service must be given\n", stderr);
    std::abort();
  }
  g_services = s;
}
