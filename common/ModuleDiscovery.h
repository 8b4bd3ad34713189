#pragma once
// The production Discovery: the DNS-SD module, loaded at the first announcement or search.
// Without the module nothing is announced and nothing can be found.

#include <QStringList>
#include <memory>
#include <optional>

#include "common/Services.h"

class ModuleDiscovery : public Discovery {
 public:
  ModuleDiscovery() = default;
  // Tests name the folders the module is looked for in.
  explicit ModuleDiscovery(QStringList folders) : folders_(std::move(folders)) {}
  ~ModuleDiscovery() override;

  bool Announce(const QString& name, int port) override;
  void StopAnnouncing() override;
  bool Browse(QObject* context, std::function<void(const std::vector<FoundGame>&)> changed) override;
  void StopBrowsing() override;

 private:
  Discovery* Module();
  std::optional<QStringList> folders_;
  std::unique_ptr<Discovery> module_;
  bool tried_ = false;
};
