#include "common/ModuleDiscovery.h"

#include <cstdio>

#include "common/DiscoveryModule.h"
#include "common/ModuleSearch.h"

ModuleDiscovery::~ModuleDiscovery() = default;

Discovery* ModuleDiscovery::Module() {
  if (tried_) return module_.get();
  tried_ = true;
  QStringList why;
  const auto create = reinterpret_cast<CreateDiscoveryFunction>(
      ResolveModuleEntry(kDiscoveryModuleName, kCreateDiscoverySymbol, folders_ ? *folders_ : ModuleFolders(), &why));
  if (create) module_.reset(create());
  if (module_) return module_.get();
  if (create) why << QStringLiteral("its service could not be made");
  std::fprintf(stderr, "Varnholt: games on the local network cannot be found: %s\n",
               qPrintable(why.join(QStringLiteral("; "))));
  return nullptr;
}

bool ModuleDiscovery::Announce(const QString& name, int port) {
  Discovery* module = Module();
  return module && module->Announce(name, port);
}

void ModuleDiscovery::StopAnnouncing() {
  if (module_) module_->StopAnnouncing();
}

bool ModuleDiscovery::Browse(QObject* context, std::function<void(const std::vector<FoundGame>&)> changed) {
  Discovery* module = Module();
  return module && module->Browse(context, std::move(changed));
}

void ModuleDiscovery::StopBrowsing() {
  if (module_) module_->StopBrowsing();
}
