// Screenshots of the game in one language: the title page, the Player List and its options,
// the manual, the game window after a shot and a round summary, as <lang>-title-page.png and
// so on.
// Usage: language_screenshots LANG [folder]   (run on a real display, e.g. under Xvfb)

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include "button/ZorButton.h"
#include "common/Players.h"
#include "common/Random.h"
#include "common/Support.h"
#include "game/frmPlayGame.h"
#include "roster/PlayerFile.h"
#include <QTabWidget>
#include "shell/DataFolder.h"
#include "shell/Language.h"
#include "shell/QtServices.h"
#include "shell/Session.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "tools/SaveImage.h"

namespace {

// The wait keeps the event loop running, so the window can lay itself out and paint before it is
// grabbed. The window must not be null.
bool Shoot(QWidget* window, const QString& file) {
  QTest::qWait(400);
  return Save(window->grab().toImage(), file);
}

// The numbers are cut to 16 bits, so they have to fit. The name is read as UTF-8 for the sake of
// Zoë and Jürgen.
PlayerRecord Player(const char* name, int played, int won, int average, int ranking) {
  return PlayerRecord{QString::fromUtf8(name), std::int16_t(played), std::int16_t(won), std::int16_t(average),
                      std::int16_t(ranking), 0};
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  if (argc < 2) {
    std::fprintf(stderr, "usage: language_screenshots LANG [folder]\n");
    return 2;
  }
  const QString lang = QString::fromLocal8Bit(argv[1]);
  // English is passed on as an empty name, but `lang` itself stays unchanged for the file names,
  // so they still begin with en-.
  Language::Install(lang == QLatin1String("en") ? QString() : lang);
  SetUpApplication();
  WindowRegistry::RegisterWindows();
  ProductionServices production;
  // A fixed seed keeps the random draws the same from run to run; the other services stay those of
  // production.
  MersenneRandom random(20261219);
  Services services = production.AsServices();
  services.random = &random;
  SetServices(services);
  const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("docs/screenshots");
  QDir().mkpath(folder);
  const QString prefix = folder + QLatin1Char('/') + lang + QLatin1Char('-');

  // Folder and file are pointed at the temporary directory before the made-up players are written,
  // so that a real player file is not replaced.
  DataFolder::Use(home.path());
  auto& s = basVarnholt::session();
  s.DataFile = home.filePath(QStringLiteral("Varnholt.Data"));
  if (!Support::ReplacePlayerFile({Player("Annika", 12, 8, 54, 1), Player("Bertil", 9, 5, 47, 2),
                                   Player("Zoë", 6, 2, 38, 3), Player("Jürgen", 4, 1, 31, 4), Player("Cleo", 0, 0, 0, 0)}))
    return 3;
  Settings::WriteBoxSetting(Settings::Box::Sound, false);
  Settings::WriteGameSpeed(99);

  bool ok = Shoot(WindowRegistry::Show(QStringLiteral("frmTitlePage")), prefix + QStringLiteral("title-page.png"));
  WindowRegistry::CloseAll();
  QWidget* list = WindowRegistry::Show(QStringLiteral("frmGetPlayers"));
  auto* tabs = list ? list->findChild<QTabWidget*>(QStringLiteral("tabMain")) : nullptr;
  if (!tabs) return 3;
  // Shoot stands before `&& ok`, so a picture that fails does not stop the later ones; the failure
  // shows at the end as exit code 5.
  ok = Shoot(list, prefix + QStringLiteral("player-list.png")) && ok;
  tabs->setCurrentIndex(1);
  ok = Shoot(list, prefix + QStringLiteral("options.png")) && ok;
  WindowRegistry::CloseAll();
  // Set before the window is shown, so that the manual opens on this topic.
  s.ManualTopic = 4;
  ok = Shoot(WindowRegistry::Show(QStringLiteral("frmManual")), prefix + QStringLiteral("manual.png")) && ok;
  WindowRegistry::CloseAll();

  s.PlayerNames[1] = QStringLiteral("Annika");
  // Player 2 carries the computer's name, so one click on cmdShoot is enough to get two shots into
  // the picture.
  s.PlayerNames[2] = QString::fromLatin1(kComputerName);
  s.SkillLevel = 5;
  s.NumRounds = 10;
  s.ScreenSize = 2;
  auto* game = qobject_cast<frmPlayGame*>(WindowRegistry::Show(QStringLiteral("frmPlayGame")));
  auto* shoot = game ? game->findChild<ZorButton*>(QStringLiteral("cmdShoot")) : nullptr;
  // The exit code separates the causes: 2 is a missing language, 3 the player file or the Player
  // List, 4 a game that never let the human shoot.
  if (!shoot || !QTest::qWaitFor([shoot] { return shoot->isEnabled(); }, 10000)) return 4;
  QTest::mouseClick(shoot, Qt::LeftButton);
  // The computer answers; the picture shows both shells' paths and the human's turn again.
  QTest::qWaitFor([game, shoot] { return game->Play().Turn() == 1 && shoot->isEnabled(); }, 20000);
  ok = Shoot(game, prefix + QStringLiteral("game.png")) && ok;
  WindowRegistry::CloseAll();
  QTest::qWait(100);

  // No round has been played to its end, so the summary's figures are filled in by hand, once the
  // game window is closed. Index 1 is Annika and 2 the computer, as named above for the game.
  s.SetCompleted = false;
  s.RoundWinner = 1;
  s.RoundsWon[1] = 3;
  s.RoundsWon[2] = 1;
  s.RoundKills[1] = 64;
  s.RoundKills[2] = 12;
  s.TotalKills[1] = 187;
  s.TotalKills[2] = 96;
  s.ShotsFired[1] = 2;
  s.ShotsFired[2] = 3;
  ok = Shoot(WindowRegistry::Show(QStringLiteral("frmSummary")), prefix + QStringLiteral("round-summary.png")) && ok;
  WindowRegistry::CloseAll();
  return ok ? 0 : 5;
}
