#include "common/Services.h"

namespace {
Services g_services;
}

Services& services() { return g_services; }

void SetServices(const Services& s) { g_services = s; }
