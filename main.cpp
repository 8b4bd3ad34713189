#include <QApplication>
#include <QLockFile>
#include <cstdio>
#include <memory>

#include "common/Services.h"
#include "net/DuelSession.h"
#include "roster/frmNetworkDuel.h"
#include "shell/Settings.h"

#include "shell/QtServices.h"
#include "shell/CommandLine.h"
#include "shell/DataFolder.h"
#include "shell/DisplayCheck.h"
#include "shell/EndOnSignal.h"
#include "shell/FontWarmUp.h"
#include "shell/Language.h"
#include "shell/RunningCopy.h"
#include "shell/WindowRegistry.h"
#include "shell/basVarnholt.h"
#include "game/ReplayWatch.h"
#include "game/SetReplay.h"
#include "shell/WindowNames.h"
#include <QFile>

namespace {

// The network duel of --host or --join; false when the host cannot listen (it has said why).
bool StartDuel(const CommandLine::Options& options) {
  if (!options.hostPort) {
    QString host;
    int port = 0;
    if (!net::SplitHostPort(options.join, &host, &port)) {
      std::fprintf(stderr, "varnholt: '%s' is not a host or host:port.\n", options.join.toLocal8Bit().constData());
      return false;
    }
    net::DuelSession::Join(host, port, options.code);
    return true;
  }
  QString code = options.code;
  if (code.isEmpty()) code = net::DuelSession::RandomCode();
  QString error;
  if (!net::DuelSession::Host(*options.hostPort ? *options.hostPort : net::kDefaultPort, code, HostDuelOptions(), &error)) {
    services().prompter->Message(nullptr, {QCoreApplication::translate("main", "Host a network duel"),
                                           QCoreApplication::translate("main", "This game cannot listen for the other player:\n%1").arg(error),
                                           PromptIcon::Critical, PromptButtons::Ok, std::nullopt});
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char* argv[]) {
  QStringList arguments;
  for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const CommandLine::Options options = CommandLine::Parse(arguments);
  const QString language = Language::Choose(options.language);
  if (options.action != CommandLine::Action::Run && options.action != CommandLine::Action::Verify) {
    // Translations need an application object; a core one needs no display.
    QCoreApplication core(argc, argv);
    Language::Install(language);
    const CommandLine::Options told = CommandLine::Parse(arguments);
    std::FILE* out = told.action == CommandLine::Action::Refuse ? stderr : stdout;
    std::fputs(told.text.toLocal8Bit().constData(), out);
    return CommandLine::ExitStatus(told.action);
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
    QCoreApplication core(argc, argv);
    Language::Install(language);
    std::fprintf(stderr, "%s\n", display.Missing().toLocal8Bit().constData());
    return 1;
  }

  // The game draws many small frames (a meteor's points, a bolt's). Through shared memory each
  // waits for the X server to finish reading the last one, a round trip a frame; plain image
  // requests need no wait and show the same pixels. A choice the user made stands, and the
  // programs started from here (the browser for the web page) get the user's own setting.
  const bool plainImages = !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM");
  if (plainImages) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  if (plainImages) qunsetenv("QT_XCB_NO_MITSHM");
  display.Release();
  Language::Install(language);
  // Started here rather than at once: beside the end of the application object's set-up the
  // thread slowed it down. Gone before the application object, whichever way main() ends.
  const FontWarmUp fontWarmUp;
  SetUpApplication();
  DataFolder::Use(DataFolder::Resolve(options.dataDir));
  ProductionServices production;
  if (options.seed) production.random.Seed(*options.seed);
  SetServices(production.AsServices());
  WindowRegistry::RegisterWindows();
  const bool duel = options.hostPort || !options.join.isEmpty();
  if (!replayRecords.empty()) ReplayWatch::Offer(std::move(replayRecords), options.replayFile);
  std::unique_ptr<QLockFile> instanceLock;
  EndOnSignal::Install([&instanceLock] {
    RunningCopy::StopListening();
    if (instanceLock) instanceLock->unlock();
  });
  instanceLock = basVarnholt::Main(duel                          ? QString::fromLatin1(WindowNames::kGetPlayers)
                                    : options.replayFile.isEmpty() ? QString()
                                                                   : QString::fromLatin1(WindowNames::kPlayGame));
  if (!instanceLock) return 0;
  if (duel && !StartDuel(options)) return 1;
  return app.exec();
}
