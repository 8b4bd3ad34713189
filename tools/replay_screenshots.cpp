// Screenshots of the Replays window and of a replay in the game window. Three sets are played
// in the real game window (every shot chosen here), so each is kept as a replay; then the
// Replays window lists them and the first is watched.
// Usage: replay_screenshots [folder]   (run on a real display, e.g. under Xvfb)

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include "button/ZorButton.h"
#include "common/Random.h"
#include "game/frmPlayGame.h"
#include "game/frmReplays.h"
#include "shell/DataFolder.h"
#include "shell/QtServices.h"
#include "shell/Session.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "tools/SaveImage.h"

namespace {

// The pictures wait for nobody: every question is answered at once.
class AnsweringPrompter : public Prompter {
 public:
  PromptAnswer Message(QWidget*, const MessageRequest& r) override {
    return r.buttons == PromptButtons::YesNo || r.buttons == PromptButtons::YesNoCancel ? PromptAnswer::No
                                                                                          : PromptAnswer::Ok;
  }
  std::optional<QString> Input(QWidget*, const InputRequest&) override { return std::nullopt; }
  std::optional<QString> SaveFile(QWidget*, const SaveFileRequest&) override { return std::nullopt; }
};

// Plays one set of five rounds, aiming from a short list of shots.
bool PlaySet(const QString& first, const QString& second, int skill) {
  auto& s = basVarnholt::session();
  s.PlayerNames[1] = first;
  s.PlayerNames[2] = second;
  s.SkillLevel = static_cast<std::int16_t>(skill);
  s.NumRounds = 5;
  s.ScreenSize = 2;
  auto* game = qobject_cast<frmPlayGame*>(WindowRegistry::Show(QStringLiteral("frmPlayGame")));
  QPointer<frmPlayGame> alive = game;
  auto* shoot = game->findChild<ZorButton*>(QStringLiteral("cmdShoot"));
  const int shots[][2] = {{640, 48}, {520, 61}, {710, 35}, {455, 70}, {600, 52}, {580, 44}};
  for (int n = 0; n < 500 && alive; ++n) {
    QTest::qWaitFor([&] {
      if (QWidget* summary = WindowRegistry::Find(QStringLiteral("frmSummary"))) summary->close();
      return !alive || shoot->isEnabled();
    }, 20000);
    if (!alive) break;
    const int me = game->Turn();
    game->findChild<QScrollBar*>(QStringLiteral("scrollSpeed%1").arg(me))->setValue(shots[n % 6][0]);
    game->findChild<QScrollBar*>(QStringLiteral("scrollAngle%1").arg(me))->setValue(shots[n % 6][1]);
    game->cmdShoot_Click();
  }
  return QTest::qWaitFor([] { return WindowRegistry::Find(QStringLiteral("frmGetPlayers")) != nullptr; }, 20000);
}

}  // namespace

int main(int argc, char** argv) {
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  SetUpApplication();
  WindowRegistry::RegisterWindows();
  DataFolder::Use(home.path());
  ProductionServices production;
  MersenneRandom random(20261219);
  Services services = production.AsServices();
  services.random = &random;
  AnsweringPrompter prompter;
  services.prompter = &prompter;
  SetServices(services);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
  QDir().mkpath(folder);
  Settings::WriteGameSpeed(99);
  Settings::WriteBoxSetting(Settings::Box::Sound, false);
  Settings::WriteBoxSetting(Settings::Box::Wind, true);

  if (!PlaySet(QStringLiteral("Annika"), QStringLiteral("Computer"), 5) ||
      !PlaySet(QStringLiteral("Bertil"), QStringLiteral("Annika"), 0) ||
      !PlaySet(QStringLiteral("Gunner"), QStringLiteral("Computer"), 4))
    return 1;
  WindowRegistry::CloseAll();
  QTest::qWait(200);

  auto* replays = qobject_cast<frmReplays*>(WindowRegistry::Show(QStringLiteral("frmReplays")));
  QTest::qWait(500);
  if (!Save(replays->grab().toImage(), folder + "/replays-window.png")) return 2;

  Settings::WriteGameSpeed(50);
  replays->cmdWatch_Click();
  auto* game = qobject_cast<frmPlayGame*>(WindowRegistry::Find(QStringLiteral("frmPlayGame")));
  if (!game) return 3;
  // A few shots into the set, held by Pause while the picture is taken.
  if (!QTest::qWaitFor([game] { return game->Play().Digest().shot >= 5; }, 60000)) return 3;
  game->findChild<ZorButton*>(QStringLiteral("cmdPause"))->Click();
  QTest::qWaitFor([game] { return game->Play().phase() == game::Phase::AwaitingHuman && !game->Animating(); }, 20000);
  QTest::qWait(300);
  if (!Save(game->grab().toImage(), folder + "/replay-in-game-window.png")) return 4;
  WindowRegistry::CloseAll();
  return 0;
}
