#include <QApplication>
#include <QLockFile>
#include <cstdio>
#include <memory>

#include "shell/QtServices.h"
#include "shell/CommandLine.h"
#include "shell/DataFolder.h"
#include "shell/DisplayCheck.h"
#include "shell/EndOnSignal.h"
#include "shell/Language.h"
#include "shell/RunningCopy.h"
#include "shell/WindowRegistry.h"
#include "shell/basVarnholt.h"

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine::Options options = CommandLine::Parse(arguments);
  const QString language = Language::Choose(options.language);
  if (options.action != CommandLine::Action::Run) {
    // Translations need an application object; a core one needs no display.
    QCoreApplication core(argc, argv);
    Language::Install(language);
    const CommandLine::Options told = CommandLine::Parse(arguments);
    std::FILE* out = told.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(told.text.toLocal8Bit().constData(), out);
    return CommandLine::ExitStatus(told.action);
  }
  DisplayCheck::Probe display(options.platform, options.display);
  if (!display.Missing().isEmpty()) {
    QCoreApplication core(argc, argv);
    Language::Install(language);
    std::fprintf(stderr, "%s\n", display.Missing().toLocal8Bit().constData());
    return 1;
  }

  QApplication app(argc, argv);
  display.Release();
  Language::Install(language);
  SetUpApplication();
  DataFolder::Use(DataFolder::Resolve(options.dataDir));
  ProductionServices production;
  if (options.seed) production.random.Seed(*options.seed);
  SetServices(production.AsServices());
  WindowRegistry::RegisterWindows();
  std::unique_ptr<QLockFile> instanceLock;
  EndOnSignal::Install([&instanceLock] {
    RunningCopy::StopListening();
    if (instanceLock) instanceLock->unlock();
  });
  instanceLock = basVarnholt::Main();
  if (!instanceLock) return 0;
  return app.exec();
}
