#include <QApplication>
#include <QLockFile>
#include <cstdio>

#include "shell/QtServices.h"
#include "shell/CommandLine.h"
#include "shell/DataFolder.h"
#include "shell/DisplayCheck.h"
#include "shell/WindowRegistry.h"
#include "shell/basVarnholt.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine::Options options = CommandLine::Parse(arguments);
  if (options.action != CommandLine::Action::Run) {
    std::FILE* out = options.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(options.text.toLocal8Bit().constData(), out);
    return CommandLine::ExitStatus(options.action);
  }
  DisplayCheck::Probe display(options.platform, options.display);
  if (!display.Missing().isEmpty()) {
    std::fprintf(stderr, "%s\n", display.Missing().toLocal8Bit().constData());
    return 1;
  }

  QApplication app(argc, argv);
  display.Release();
  SetUpApplication();
  DataFolder::Use(DataFolder::Resolve(options.dataDir));
  ProductionServices production;
  if (options.seed) production.random.Seed(*options.seed);
  SetServices(production.AsServices());
  WindowRegistry::RegisterWindows();
  const auto instanceLock = basVarnholt::Main();
  if (!instanceLock) return 0;
  return app.exec();
}
