/*
 * Keeps a table of named routines and runs one on request.
 */
#include "ChildProcess.h"

#include <QMap>
#include <cstdio>

namespace {

// Built on first use, so registrations during static initialisation work in any order.
QMap<QString, std::function<int()>>& Routines() {
  static QMap<QString, std::function<int()>> routines;
  return routines;
}

}  // namespace

bool RegisterTestChild(const QString& name, std::function<int()> routine) {
  Routines()[name] = std::move(routine);
  return true;
}

int RunTestChild(const QString& name) {
  const auto it = Routines().find(name);
  if (it == Routines().end()) {
    std::fprintf(stderr, "no test child routine named %s\n", qPrintable(name));
    return 2;
  }
  return (*it)();
}
