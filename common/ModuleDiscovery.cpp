/*
 * Forwards announcing and browsing to a service made from a loadable module on first use, and
 * answers false when that service could not be made.
 */
#include "common/ModuleDiscovery.h"

#include <utility>

#include "common/DiscoveryModule.h"
#include "common/ModuleSearch.h"

ModuleDiscovery::~ModuleDiscovery() = default;

Discovery* ModuleDiscovery::Module() {
  // The flag is set before the attempt, so a failed load is not repeated and its console message
  // appears once.
  if (std::exchange(tried_, true)) return module_.get();
  module_.reset(MakeModuleService<Discovery>(kDiscoveryModuleName, kCreateDiscoverySymbol,
                                             folders_ ? *folders_ : ModuleFolders(),
                                             "games on the local network cannot be found"));
  return module_.get();
}

bool ModuleDiscovery::Announce(const QString& name, int port) {
  Discovery* module = Module();
  return module && module->Announce(name, port);
}

void ModuleDiscovery::StopAnnouncing() {
  // Module() is bypassed here, since it could load the library merely to stop nothing.
  if (module_) module_->StopAnnouncing();
}

bool ModuleDiscovery::Browse(QObject* context, std::function<void(const std::vector<FoundGame>&)> changed) {
  Discovery* module = Module();
  return module && module->Browse(context, std::move(changed));
}

void ModuleDiscovery::StopBrowsing() {
  if (module_) module_->StopBrowsing();
}
