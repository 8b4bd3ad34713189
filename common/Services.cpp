/*
 * Keeps one process-wide set of service pointers, which it does not own, and supplies the default
 * timer-based wait.
 */
#include "common/Services.h"

#include <QObject>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace {
Services g_services;
}

// Until SetServices has run, every pointer in it is null.
Services& services() { return g_services; }

void Clock::After(QObject* context, int ms, std::function<void()> then) {
  QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(then));
}

void SetServices(const Services& s) {
  if (!s.prompter || !s.sound || !s.links || !s.clock || !s.random || !s.printing || !s.screen || !s.discovery) {
    std::fputs("SetServices: every service must be given\n", stderr);
    std::abort();
  }
  g_services = s;
}
