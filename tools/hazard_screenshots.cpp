// Screenshots of the night-sky hazards in the real game window: a meteor in flight and a
// three-bolt lightning strike. The window runs as in the game; only the clock is moved on past
// the idle gate and the hazard's first draws are chosen, so the pictures come out every time.
// Usage: hazard_screenshots [folder]   (run on a real display, e.g. under Xvfb)

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <cstdio>
#include <deque>

#include "tools/SaveImage.h"
#include "button/ZorButton.h"
#include "shell/QtServices.h"
#include "common/Random.h"
#include "game/FieldSurface.h"
#include "game/frmPlayGame.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"

namespace {

// Hands out the queued values first, in order, and then falls back to a generator with a fixed
// seed, so draws nobody chose repeat from run to run too.
class ChosenRandom : public RandomSource {
 public:
  std::deque<double> next;
  MersenneRandom rest{20261218};
  double Next() override {
    if (next.empty()) return rest.Next();
    const double v = next.front();
    next.pop_front();
    return v;
  }
};

class ShiftedClock : public Clock {
 public:
  // Added to the real time, so the clock keeps running and a raise of this value looks like a
  // sudden wait.
  qint64 seconds = 0;
  QDateTime Now() const override { return QDateTime::currentDateTime().addSecs(seconds); }
};

// RandomInt(lo, hi) = v.
double Draw(int lo, int hi, int v) { return (v - lo + 0.5) / (hi - lo + 1); }

// Counts pixels of exactly pure yellow. `where` receives the topmost one, leftmost in its row, in
// the image's own coordinates, and is left alone when there is none.
int YellowPixels(const QImage& image, QPoint* where = nullptr) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (image.pixel(x, y) == qRgb(255, 255, 0)) {
        if (where && count == 0) *where = QPoint(x, y);
        ++count;
      }
  return count;
}

}  // namespace

int main(int argc, char** argv) {
  // Declared first so that it outlives the application, and set as the configuration folder before
  // anything runs, to keep the settings written below away from the user's own.
  QTemporaryDir home;
  qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
  QApplication app(argc, argv);
  SetUpApplication();
  WindowRegistry::RegisterWindows();
  ProductionServices production;
  ChosenRandom random;
  ShiftedClock clock;
  Services services = production.AsServices();
  // The services hold plain pointers to these locals, which therefore have to live until the
  // window is done with them.
  services.random = &random;
  services.clock = &clock;
  SetServices(services);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs/screenshots");
  QDir().mkpath(folder);

  auto& s = basVarnholt::session();
  s.PlayerNames[1] = QStringLiteral("Annika");
  s.PlayerNames[2] = QStringLiteral("Bertil");
  s.NumRounds = 10;
  s.ScreenSize = 2;
  Settings::WriteGameSpeed(50);
  Settings::WriteBoxSetting(Settings::Box::Sound, false);
  auto* game = qobject_cast<frmPlayGame*>(WindowRegistry::Show(QStringLiteral("frmPlayGame")));
  auto* field = game->findChild<FieldSurface*>(QStringLiteral("picGameField"));
  auto* shoot = game->findChild<ZorButton*>(QStringLiteral("cmdShoot"));
  if (!QTest::qWaitFor([shoot] { return shoot->isEnabled(); }, 5000)) return 1;
  QTest::qWait(300);
  // The grab covers the whole window, so the field's place in it is needed to leave yellow outside
  // the field out of the count.
  const QRect fieldRect(field->mapTo(game, QPoint(0, 0)), field->size());

  bool ok = false;
  // A try can fail because no meteor started or because none was visible at the moment of the
  // grab. Each new try waits for the human's turn again and refills the queue, dropping unused
  // draws.
  for (int attempt = 0; attempt < 40 && !ok; ++attempt) {
    if (!QTest::qWaitFor([game] { return game->Play().phase() == game::Phase::AwaitingHuman; }, 5000)) return 2;
    clock.seconds += 13;
    random.next = {Draw(1, 20, 1)};
    game->timerMeteors_Timer();
    if (game->Play().phase() != game::Phase::MeteorFalling) continue;
    QTest::qWait(25);
    const QImage shot = game->grab().toImage();
    QPoint dot;
    if (YellowPixels(shot.copy(fieldRect), &dot) == 0) continue;
    // The dot was found in the cropped field; this moves it to window coordinates. The 120 x 80
    // cut around it is clipped at the window's edge and enlarged four times without smoothing, to
    // at most 480 x 320.
    dot += fieldRect.topLeft();
    const QRect around = QRect(dot - QPoint(60, 40), QSize(120, 80)).intersected(shot.rect());
    ok = Save(shot, folder + "/hazard-meteor.png") &&
         Save(shot.copy(around).scaled(around.size() * 4, Qt::KeepAspectRatio, Qt::FastTransformation),
              folder + "/hazard-meteor-zoom.png");
  }
  if (!ok) return 2;

  if (!QTest::qWaitFor([game] { return game->Play().phase() == game::Phase::AwaitingHuman; }, 5000)) return 3;
  clock.seconds += 13;
  // Each draw lies in the middle of its number's share of 0 to 1, clear of rounding at the
  // borders: 1 of 1 to 10 is 0.05, and 3 of 1 to 4 is 2.5 / 4 = 0.625.
  random.next = {Draw(1, 10, 1), Draw(1, 4, 3)};
  game->timerLightning_Timer();
  if (game->Play().phase() != game::Phase::LightningStrike) return 3;
  QTest::qWait(40);
  const QImage strike = game->grab().toImage();
  const int lit = YellowPixels(strike.copy(fieldRect));
  std::printf("strike: %d yellow pixels, window %s\n", lit, game->isEnabled() ? "enabled" : "disabled");
  // The exit code tells the stage that failed: 1 the window never got ready, 2 the meteor, 3 the
  // strike did not start, 4 it showed no yellow or was not saved.
  if (lit == 0 || !Save(strike, folder + "/hazard-lightning.png")) return 4;
  game->close();
  return 0;
}
