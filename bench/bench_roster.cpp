// How long the Player List takes to rebuild its grid from a full file of 999 players.
// Prints the median and the spread of many rebuilds; it is a figure, not a test.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTableWidget>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "shell/WindowRegistry.h"
#include "shell/QtServices.h"
#include "roster/PlayerFile.h"
#include "roster/frmGetPlayers.h"
#include "shell/Session.h"

namespace {

// Answers every box at once, so a stray message cannot stall the measurement.
class SilentPrompter : public Prompter {
 public:
  int shown = 0;
  // Gives Ok whichever buttons the request offers, and counts the call so that main can report
  // boxes that came up during the run.
  PromptAnswer Message(QWidget*, const MessageRequest&) override {
    ++shown;
    return PromptAnswer::Ok;
  }
  std::optional<QString> Input(QWidget*, const InputRequest&) override { return std::nullopt; }
  std::optional<QString> SaveFile(QWidget*, const SaveFileRequest&) override { return std::nullopt; }
};

// Writes records back to back, kRecordLength bytes each, with no header, replacing any earlier
// content. The file is closed when f goes out of scope, so the data is complete on return. Failure
// to open ends the process with code 2.
void WriteFullFile(const QString& path, int players) {
  QFile f(path);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::exit(2);
  for (int i = 1; i <= players; ++i) {
    // The numbers vary by row: for i = 999 they are 49, 13, 1, 999 and 0.
    const PlayerRecord r{QStringLiteral("Player %1").arg(i), static_cast<std::int16_t>(i % 50),
                         static_cast<std::int16_t>(i % 17), static_cast<std::int16_t>(1000 - i),
                         static_cast<std::int16_t>(i), 0};
    const Support::RecordBytes bytes = Support::EncodeRecord(r);
    f.write(reinterpret_cast<const char*>(bytes.data()), Support::kRecordLength);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Set before QApplication is constructed, since that is when Qt picks its platform. A value
  // already in the environment wins, so the benchmark can also run on a real display.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QTemporaryDir home;
  // Points configuration and runtime files into the temporary folder, which keeps the user's own
  // settings out of the measurement.
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());
  QDir::setCurrent(home.path());
  QApplication app(argc, argv);
  SetUpApplication();
  WindowRegistry::RegisterWindows();
  ProductionServices production;
  SilentPrompter prompter;
  Services services = production.AsServices();
  // The services keep a bare pointer to this local. It is declared before the window and so
  // outlives it.
  services.prompter = &prompter;
  SetServices(services);
  basVarnholt::session().DataFile = QStringLiteral("Varnholt.Data");

  constexpr int kPlayers = 999;
  // The file has to exist before the window is built, so that the window finds all 999 players.
  WriteFullFile(basVarnholt::session().DataFile, kPlayers);
  frmGetPlayers window;
  window.show();
  // Lets the events of the first showing run now, so they don't fall into the first timed rebuild.
  QCoreApplication::processEvents();

  // At least one run, even when the argument is not a number and atoi yields 0; otherwise ms would
  // be empty and the median, front and back below would read past it.
  const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  std::vector<double> ms;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    window.UpdateGrid();
    const auto stop = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(stop - start).count());
    // Handles the events a rebuild leaves behind outside the timed span, so the figure covers
    // UpdateGrid alone and pending work doesn't carry over into the next run.
    QCoreApplication::processEvents();
  }
  std::sort(ms.begin(), ms.end());
  const QTableWidget* grid = window.findChild<QTableWidget*>(QStringLiteral("grid"));
  std::printf("rebuild of the Player List grid from %d players (%d runs): median %.2f ms, min %.2f ms, max %.2f ms\n",
              grid->rowCount(), runs, ms[ms.size() / 2], ms.front(), ms.back());
  std::printf("messages shown: %d\n", prompter.shown);
  window.close();
  // Exit code 0 requires a row for each of the 999 players, so a grid that loaded only part of the
  // file doesn't pass as a fast one.
  return grid->rowCount() == kPlayers ? 0 : 1;
}
