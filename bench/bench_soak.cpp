// Soak: whole sets against the computer at game speed 99 through the real windows on the
// offscreen platform, as a player plays them: a name and the computer box in the Player
// List (after Continue on the title page), Good in the skill window, every human shot aimed with the sliders and fired with
// Shoot, every summary confirmed with O&kay. Prints resident memory after the first and the
// last set and the time per set.
//
//   bench_soak [sets=100] [second-ms=10]
// VARNHOLT_SOAK_PLATFORM picks the Qt platform (default offscreen; bench/startup_vs_bare.sh
// plays one set on its X server to set the memory at the end of a set beside a bare window's).
// The second argument is the length of the game's one-second pauses (between turns and
// rounds): shortened by default so a hundred sets fit in minutes (about 70 s a set at the
// real 1000 ms); the sets are otherwise played in full.

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QPointer>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "button/ZorButton.h"
#include "Resident.h"
#include "shell/QtServices.h"
#include "game/frmGetSkillLevel.h"
#include "game/frmPlayGame.h"
#include "roster/PlayerFile.h"
#include "roster/frmGetPlayers.h"
#include "shell/DataFolder.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "shell/basVarnholt.h"

namespace {

// Every question gets the answer a player in a hurry gives: the box's default, else its
// first button. No dialog is shown, so nothing waits on a person.
class HurriedPrompter : public Prompter {
 public:
  int messages = 0;
  PromptAnswer Message(QWidget*, const MessageRequest& r) override {
    ++messages;
    if (r.defaultAnswer) return *r.defaultAnswer;
    return r.buttons == PromptButtons::YesNo || r.buttons == PromptButtons::YesNoCancel ? PromptAnswer::Yes
                                                                                      : PromptAnswer::Ok;
  }
  std::optional<QString> Input(QWidget*, const InputRequest&) override { return std::nullopt; }
  std::optional<QString> SaveFile(QWidget*, const SaveFileRequest&) override { return std::nullopt; }
};

// The system clock with the game's one-second waits shortened.
class ShortSecondClock : public SystemClock {
 public:
  int second = 10;
  int SecondMilliseconds() const override { return second; }
};

template <typename T>
T* Control(const QWidget* window, const char* name) {
  return window->findChild<T*>(QLatin1String(name));
}

class Silence : public SoundPlayer {
 public:
  void PlayWave(const QString&) override {}
};

bool WaitFor(const std::function<bool()>& done, int ms = 120000) { return QTest::qWaitFor(done, ms); }

template <typename T>
T* Shown(const char* name) {
  T* w = WindowRegistry::Find<T>(QLatin1String(name));
  return w && w->isVisible() ? w : nullptr;
}

QWidget* OpenSummary() {
  QWidget* w = WindowRegistry::Find(QStringLiteral("frmSummary"));
  return w && w->isVisible() && !w->windowTitle().isEmpty() ? w : nullptr;
}

// One set from the Player List back to the Player List; false when something never came.
bool PlaySet(int& rounds) {
  frmGetPlayers* list = nullptr;
  QTableWidget* grid = nullptr;
  if (!WaitFor([&] {
        return (list = Shown<frmGetPlayers>("frmGetPlayers")) && (grid = list->findChild<QTableWidget*>("grid")) &&
               grid->rowCount() > 0;
      }))
    return false;
  QTableWidgetItem* gunner = grid->findItems(QStringLiteral("Gunner"), Qt::MatchExactly).value(0);
  if (!gunner) return false;
  const QPoint at = grid->visualItemRect(gunner).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseClick(list->findChild<QCheckBox*>("chkComputer"), Qt::LeftButton);

  frmGetSkillLevel* skill = nullptr;
  if (!WaitFor([&] { return (skill = Shown<frmGetSkillLevel>("frmGetSkillLevel")) != nullptr; })) return false;
  QTest::mouseClick(skill->cmdSkillLevel(frmGetSkillLevel::kGood), Qt::LeftButton);

  frmPlayGame* game = nullptr;
  if (!WaitFor([&] { return (game = Shown<frmPlayGame>("frmPlayGame")) && !WindowRegistry::Find("frmGetPlayers"); }))
    return false;
  QPointer<frmPlayGame> alive(game);
  for (;;) {
    bool human = false;
    if (!WaitFor([&] {
          if (!alive || OpenSummary() || Shown<frmGetPlayers>("frmGetPlayers")) return true;
          human = Control<ZorButton>(alive, "cmdShoot")->isEnabled() && !alive->Animating() && alive->Turn() == 1;
          return human;
        }))
      return false;
    if (QWidget* summary = OpenSummary()) {
      ++rounds;
      QPointer<QWidget> s(summary);
      QTest::mouseClick(summary->findChild<ZorButton*>(QStringLiteral("cmdOkay")), Qt::LeftButton);
      if (!WaitFor([&] { return s.isNull(); })) return false;
      continue;
    }
    if (!alive) break;
    if (!human) break;
    // Off the far edge: the turn passes and the computer, aiming, soon hits.
    Control<QScrollBar>(alive, "scrollSpeed1")->setValue(999);
    Control<QScrollBar>(alive, "scrollAngle1")->setValue(85);
    QTest::mouseClick(Control<ZorButton>(alive, "cmdShoot"), Qt::LeftButton);
  }
  return WaitFor([] { return Shown<frmGetPlayers>("frmGetPlayers") && !WindowRegistry::Find("frmPlayGame"); });
}

}  // namespace

int main(int argc, char** argv) {
  const int sets = argc > 1 ? std::max(1, atoi(argv[1])) : 100;
  const int second = argc > 2 ? std::max(1, atoi(argv[2])) : 10;
  const QByteArray platform = qgetenv("VARNHOLT_SOAK_PLATFORM");
  qputenv("QT_QPA_PLATFORM", platform.isEmpty() ? QByteArray("offscreen") : platform);
  QTemporaryDir home;
  QDir(home.path()).mkpath("config");
  QDir(home.path()).mkpath("runtime");
  QDir(home.path()).mkpath("work");
  QFile::setPermissions(home.path() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit());
  qputenv("XDG_RUNTIME_DIR", (home.path() + "/runtime").toLocal8Bit());
  QDir::setCurrent(home.path() + "/work");

  QApplication app(argc, argv);
  SetUpApplication();
  ProductionServices production;
  HurriedPrompter prompter;
  Silence silence;
  ShortSecondClock clock;
  clock.second = second;
  Services services = production.AsServices();
  services.clock = &clock;
  services.prompter = &prompter;
  services.sound = &silence;
  SetServices(services);
  Settings::Write(QStringLiteral("GameSpeed"), QStringLiteral("99"));
  Settings::Write(QStringLiteral("NumRounds"), QStringLiteral("2"));
  Settings::Write(QStringLiteral("NewUser"), QStringLiteral("NoShow"));
  DataFolder::Use(home.path() + "/work");
  basVarnholt::session().DataFile = DataFolder::PathOf(QStringLiteral("Varnholt.Data"));
  if (!Support::AddPlayer(QStringLiteral("Gunner")) || !Support::AddPlayer(QStringLiteral("Computer"))) return 1;

  WindowRegistry::RegisterWindows();
  const auto lock = basVarnholt::Main();
  if (!lock) return 1;
  // The title page comes first; Continue leads on to the Player List.
  QWidget* title = nullptr;
  if (!WaitFor([&] { return (title = Shown<QWidget>("frmTitlePage")) != nullptr; })) return 2;
  QTest::mouseClick(Control<ZorButton>(title, "cmdContinue"), Qt::LeftButton);
  std::vector<double> perSet;
  long afterFirst = 0;
  int rounds = 0;
  for (int set = 1; set <= sets; ++set) {
    QElapsedTimer t;
    t.start();
    if (!PlaySet(rounds)) {
      std::fprintf(stderr, "set %d did not finish; open:", set);
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) std::fprintf(stderr, " %s", qPrintable(w->objectName()));
      std::fprintf(stderr, "\n");
      return 2;
    }
    perSet.push_back(t.elapsed() / 1000.0);
    if (set == 1) afterFirst = ResidentKiB();
    if (set <= 3 || set % 25 == 0) {
      std::printf("after set %d: %.1f MiB resident, %.1f MiB of heap in use, %lld widgets\n", set,
                  ResidentKiB() / 1024.0, HeapInUseKiB() / 1024.0,
                  static_cast<long long>(QApplication::allWidgets().size()));
      std::fflush(stdout);
    }
  }
  const long afterLast = ResidentKiB();
  const auto records = Support::ReadAllPlayers();
  std::vector<double> sorted = perSet;
  std::sort(sorted.begin(), sorted.end());
  double total = 0;
  for (double s : perSet) total += s;
  std::printf("soak: %d sets (%d summaries confirmed) against the computer at speed 99, a second of %d ms\n", sets, rounds, second);
  std::printf("time per set: mean %.2f s, median %.2f s (min %.2f, max %.2f); first set %.2f s, last %.2f s\n",
              total / sets, sorted[sorted.size() / 2], sorted.front(), sorted.back(), perSet.front(), perSet.back());
  std::printf("resident memory: %.1f MiB after set 1, %.1f MiB after set %d (%+.1f MiB)\n", afterFirst / 1024.0,
              afterLast / 1024.0, sets, (afterLast - afterFirst) / 1024.0);
  QFile maps(QStringLiteral("/proc/self/maps"));
  const bool soundLoaded = maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libvarnholt_sound");
  std::printf("sound module %s at the end (plays go to a silent player)\n", soundLoaded ? "loaded" : "not loaded");
  std::printf("player file: %zu records; Gunner played %d sets; %d messages answered\n", records.size(),
              records.empty() ? 0 : std::max(records[0].SetsPlayed, records.back().SetsPlayed), prompter.messages);
  WindowRegistry::CloseAll();
  return 0;
}
