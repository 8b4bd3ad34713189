#include <QApplication>
#include <QLockFile>

#include "common/QtServices.h"
#include "shell/WindowRegistry.h"
#include "shell/basVarnholt.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  SetUpApplication();
  ProductionServices production;
  SetServices(production.AsServices());
  WindowRegistry::RegisterWindows();
  const auto instanceLock = basVarnholt::Main();
  if (!instanceLock) return 0;
  return app.exec();
}
