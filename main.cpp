#include <QApplication>
#include <QLockFile>
#include <cstdio>
#include <memory>

#include "shell/QtServices.h"
#include "shell/CommandLine.h"
#include "shell/DataFolder.h"
#include "shell/DisplayCheck.h"
#include "shell/EndOnSignal.h"
#include "shell/RunningCopy.h"
#include "shell/WindowRegistry.h"
#include "shell/basVarnholt.h"
#include "game/ReplayWatch.h"
#include "game/SetReplay.h"
#include "shell/WindowNames.h"
#include <QFile>

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine::Options options = CommandLine::Parse(arguments);
  if (options.action != CommandLine::Action::Run && options.action != CommandLine::Action::Verify) {
    std::FILE* out = options.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(options.text.toLocal8Bit().constData(), out);
    return CommandLine::ExitStatus(options.action);
  }
  if (options.action == CommandLine::Action::Verify) {
    const replay::FileCheck check = replay::VerifyFile(options.replayFile);
    std::fprintf(check.exitCode == 0 ? stdout : stderr, "%s\n", check.text.toLocal8Bit().constData());
    return check.exitCode;
  }
  // A replay to watch is checked before anything is shown: a damaged one is said in one line.
  std::vector<replay::Record> replayRecords;
  if (!options.replayFile.isEmpty()) {
    const replay::FileCheck check = replay::VerifyFile(options.replayFile);
    if (check.exitCode != 0) {
      std::fprintf(stderr, "%s\n", check.text.toLocal8Bit().constData());
      return check.exitCode;
    }
    QFile file(options.replayFile);
    file.open(QIODevice::ReadOnly);
    const QByteArray bytes = file.readAll();
    replayRecords = replay::ParseLog(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))).records;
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
  if (!replayRecords.empty()) ReplayWatch::Offer(std::move(replayRecords), options.replayFile);
  std::unique_ptr<QLockFile> instanceLock;
  EndOnSignal::Install([&instanceLock] {
    RunningCopy::StopListening();
    if (instanceLock) instanceLock->unlock();
  });
  instanceLock =
      basVarnholt::Main(options.replayFile.isEmpty() ? QString() : QString::fromLatin1(WindowNames::kPlayGame));
  if (!instanceLock) return 0;
  return app.exec();
}
