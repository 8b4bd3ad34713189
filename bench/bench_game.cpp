// Timing figures of the game window: flight pacing against its nominal length, battlefield
// generation and drawing per layout, and the CPU the process uses while a human is idle.
// Runs on the offscreen platform unless QT_QPA_PLATFORM says otherwise. `bench_game events
// [N]` gives only the CPU of N fixed meteors and strikes (under X, as `bash bench/run.sh` runs it,
// for what a player's program spends), `bench_game idle` only the idle turn.

#include <sys/resource.h>

#include <QApplication>
#include <QPaintEvent>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "button/ZorButton.h"
#include "shell/QtServices.h"
#include "common/Random.h"
#include "common/Support.h"
#include "game/BattlefieldPainter.h"
#include "game/FieldSurface.h"
#include "game/Flight.h"
#include "game/HazardTimer.h"
#include "game/Impacts.h"
#include "game/Timeline.h"
#include "game/frmPlayGame.h"
#include "shell/Settings.h"
#include "shell/Session.h"
#include "shell/WindowRegistry.h"

namespace {

using Clock = std::chrono::steady_clock;

void WaitUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < timeoutMs) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 1);
}

void Spin(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

double CpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return u.ru_utime.tv_sec + u.ru_stime.tv_sec + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

frmPlayGame* OpenGame(int screenSize, int speed) {
  auto& s = basVarnholt::session();
  s.ScreenSize = static_cast<std::int16_t>(screenSize);
  s.NumRounds = 10;
  s.PlayerNames[1] = "Annika";
  s.PlayerNames[2] = "Bertil";
  Settings::Write("GameSpeed", QString::number(speed));
  Settings::Write("WindSetting", "0");
  Settings::Write("SoundSetting", "0");
  auto* game = qobject_cast<frmPlayGame*>(WindowRegistry::Show("frmPlayGame"));
  WaitUntil([game] { return game->findChild<ZorButton*>("cmdShoot")->isEnabled(); });
  return game;
}

void CloseGame(frmPlayGame* game) {
  game->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QCoreApplication::processEvents();
}

void FlightPacing() {
  std::printf("Flight pacing (speed 300, angle 75, flight and burst):\n");
  {
    game::Terrain level;
    for (int x = 1; x <= 1000; ++x) level(x) = 100;
    const auto worked = game::FlyShell({100, 108}, 300, 75, 1, 0, level);
    std::printf("  worked shot over level ground: %zu points, lands %d columns away, %.3f s nominal at speed 50\n",
                worked.size(), worked.back().x - 100,
                static_cast<double>(worked.size()) * Support::DelayNanoseconds(Support::DelayCount(50)) / 1e9);
  }
  std::printf("  %-6s %8s %12s %12s %7s\n", "speed", "points", "nominal", "real", "ratio");
  for (int speed : {1, 50, 99}) {
    frmPlayGame* game = OpenGame(2, speed);
    const int t = game->Turn();
    game->findChild<QScrollBar*>(QStringLiteral("scrollSpeed%1").arg(t))->setValue(300);
    game->findChild<QScrollBar*>(QStringLiteral("scrollAngle%1").arg(t))->setValue(75);
    const game::Shot shot = game::FireShot(game->Play().Field(), t, 300, 75, 0, game->MenLeft(3 - t));
    const auto flags = game::FlagsFor(shot.judgement);
    const int burstWaits = shot.judgement.end == game::ShotEnd::OutOfBounds
                               ? 0
                               : 2 * (game::BurstFor(shot.judgement.burst, flags.SelfHit, flags.DirectHit,
                                                     flags.NearMiss, false)
                                          .largestDot -
                                      1);
    const double delay = Support::DelayNanoseconds(Support::DelayCount(speed));
    const double nominal = (static_cast<double>(shot.points.size()) + burstWaits) * delay / 1e9;
    const auto start = Clock::now();
    game->cmdShoot_Click();
    WaitUntil([game] { return !game->Animating(); });
    const double real = std::chrono::duration<double>(Clock::now() - start).count();
    if (nominal > 1e-3) {
      std::printf("  %-6d %8zu %10.3f s %10.3f s %7.3f\n", speed, shot.points.size(), nominal, real, real / nominal);
    } else {
      std::printf("  %-6d %8zu %9.6f ms %9.3f ms   (%.2f shortest wakes of %d ms)\n", speed, shot.points.size(), nominal * 1e3,
                  real * 1e3, real * 1e3 / Timeline::kShortestWakeMilliseconds, Timeline::kShortestWakeMilliseconds);
    }
    CloseGame(game);
  }
}

// Percentile of a sorted list.
double At(const std::vector<double>& sorted, double p) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * (sorted.size() - 1) + 0.5))];
}

// The times the field of the game window is painted.
struct PaintLog : QObject {
  std::vector<double> at;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint) at.push_back(std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count());
    return false;
  }
};

// How evenly the points of a shot appear: the moment each point is set against its due time
// (a timeline of the shot's steps), and the intervals between the paints of the real field.
void FlightSpread() {
  std::printf("Flight pacing spread (speed 300, angle 75):\n");
  std::printf("  %-6s %9s | %-34s | %-40s\n", "speed", "interval", "point set - due, ms: p5 / p50 / p95 / max",
              "field paint intervals, ms: p5 / p50 / p95 / max");
  std::printf("  (paints stop while the shell is above the field's top, and the burst's paints follow the flight's)\n");
  for (int speed : {1, 50, 99}) {
    const double delay = Support::DelayNanoseconds(Support::DelayCount(speed));
    frmPlayGame* game = OpenGame(2, speed);
    const int t = game->Turn();
    game->findChild<QScrollBar*>(QStringLiteral("scrollSpeed%1").arg(t))->setValue(300);
    game->findChild<QScrollBar*>(QStringLiteral("scrollAngle%1").arg(t))->setValue(75);
    const game::Shot shot = game::FireShot(game->Play().Field(), t, 300, 75, 0, game->MenLeft(3 - t));

    // The same steps and waits as the flight, each noting when it ran.
    Timeline timeline;
    std::vector<double> ran(shot.points.size());
    QElapsedTimer clock;
    for (std::size_t i = 0; i < shot.points.size(); ++i) {
      timeline.Then([&ran, &clock, i] { ran[i] = static_cast<double>(clock.nsecsElapsed()) / 1e6; });
      timeline.Wait(delay);
    }
    bool done = false;
    clock.start();
    timeline.Start([&done] { done = true; });
    WaitUntil([&done] { return done; });
    std::vector<double> late;
    for (std::size_t i = 0; i < ran.size(); ++i) late.push_back(ran[i] - static_cast<double>(i) * delay / 1e6);
    std::sort(late.begin(), late.end());

    PaintLog paints;
    QWidget* field = game->findChild<FieldSurface*>("picGameField");
    field->installEventFilter(&paints);
    const double shotAt = std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
    game->cmdShoot_Click();
    WaitUntil([game] { return !game->Animating(); });
    field->removeEventFilter(&paints);
    std::vector<double> gaps;
    // Only the flight: its points come first, the burst after them.
    const std::size_t flightPaints = std::min(paints.at.size(), shot.points.size());
    for (std::size_t i = 1; i < flightPaints; ++i) gaps.push_back(paints.at[i] - paints.at[i - 1]);
    std::sort(gaps.begin(), gaps.end());
    // How long after the newest point fell due each paint of the flight came.
    std::vector<double> paintLate;
    for (std::size_t i = 0; i < flightPaints && delay > 1e5; ++i) {
      const double since = paints.at[i] - shotAt;
      const double newest = std::min(std::floor(since / (delay / 1e6)), static_cast<double>(shot.points.size() - 1));
      paintLate.push_back(since - newest * delay / 1e6);
    }
    std::sort(paintLate.begin(), paintLate.end());
    std::printf("  %-6d %6.2f ms | %6.2f / %6.2f / %6.2f / %6.2f        | ", speed, delay / 1e6, At(late, 0.05),
                At(late, 0.5), At(late, 0.95), late.back());
    if (gaps.empty()) {
      std::printf("%zu paint(s) during the whole shot\n", paints.at.size());
    } else {
      std::printf("%6.2f / %6.2f / %6.2f / %6.2f (%zu paints)\n", At(gaps, 0.05), At(gaps, 0.5), At(gaps, 0.95),
                  gaps.back(), paints.at.size());
      std::printf("  %-6s %9s   paint after the newest point fell due, ms: p50 %.2f, p95 %.2f, max %.2f\n", "", "",
                  At(paintLate, 0.5), At(paintLate, 0.95), paintLate.empty() ? 0.0 : paintLate.back());
    }
    CloseGame(game);
  }
}

void FieldDrawing() {
  std::printf("Battlefield generation and drawing (mean of 50):\n");
  const char* names[] = {"", "Small", "Normal", "Large"};
  for (int size : {1, 2, 3}) {
    frmPlayGame* game = OpenGame(size, 99);
    FieldSurface& surface = *game->findChild<FieldSurface*>("picGameField");
    double generate = 0, draw = 0;
    std::int16_t offset = 40;
    for (int i = 0; i < 50; ++i) {
      const auto a = Clock::now();
      const game::Battlefield field = game::GenerateBattlefield(*services().random, 1 + i % 9, 10, offset);
      const auto b = Clock::now();
      game::PaintBattlefield(surface, field, 2);
      surface.repaint();
      const auto c = Clock::now();
      generate += std::chrono::duration<double, std::milli>(b - a).count();
      draw += std::chrono::duration<double, std::milli>(c - b).count();
    }
    std::printf("  %-7s field %4dx%-4d generate %6.3f ms  draw %6.3f ms\n", names[size], surface.width(),
                surface.height(), generate / 50, draw / 50);
    CloseGame(game);
  }
}

// Chance as in the game until told to miss: then every hazard tick draws and finds nothing.
class MissingRandom : public RandomSource {
 public:
  bool miss = false;
  MersenneRandom rest{12345};
  double Next() override { return miss ? 0.999 : rest.Next(); }
};

// The clock of the game moved past the idle gate, so every hazard tick goes as far as its draw.
class QuietClock : public ::Clock {
 public:
  qint64 seconds = 0;
  QDateTime Now() const override { return QDateTime::currentDateTime().addSecs(seconds); }
  // As the program's clock: without a time-zone lookup at every look at the time.
  QDateTime NowUtc() const override { return QDateTime::currentDateTimeUtc().addSecs(seconds); }
};

// The game's services with this chance and clock, and both hazard boxes checked.
void WithHazards(Services services, RandomSource& random, QuietClock& clock) {
  services.random = &random;
  services.clock = &clock;
  SetServices(services);
  Settings::WriteBoxSetting(Settings::Box::Meteors, true);
  Settings::WriteBoxSetting(Settings::Box::Lightning, true);
}

// A human thinks for a minute with Meteors and Lightning checked: the ticks without their events.
void IdleCpu(Services services) {
  MissingRandom random;
  QuietClock clock;
  WithHazards(services, random, clock);
  frmPlayGame* game = OpenGame(2, 50);
  random.miss = true;
  clock.seconds = 13;
  const double cpu0 = CpuSeconds();
  const auto start = Clock::now();
  Spin(60000);
  const double wall = std::chrono::duration<double>(Clock::now() - start).count();
  const double cpu = CpuSeconds() - cpu0;
  std::printf("Idle human turn past the 12-second gate, no event drawn: %.3f s CPU in %.2f s (%.3f %% of one core), "
              "meteor timer %s, lightning timer %s\n",
              cpu, wall, 100.0 * cpu / wall, game->findChild<HazardTimer*>("timerMeteors")->isActive() ? "on" : "off",
              game->findChild<HazardTimer*>("timerLightning")->isActive() ? "on" : "off");
  CloseGame(game);
}

// Paints a widget gets, as pixels painted and paints that cover all of it.
class PaintTally : public QObject {
 public:
  explicit PaintTally(QWidget* w) : widget_(w) { w->installEventFilter(this); }
  long long pixels = 0;
  int whole = 0;
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() != QEvent::Paint) return false;
    const QRegion r = static_cast<QPaintEvent*>(e)->region();
    for (const QRect& box : r) pixels += static_cast<long long>(box.width()) * box.height();
    if (QRegion(widget_->rect()).subtracted(r).isEmpty()) ++whole;
    return false;
  }

 private:
  QWidget* widget_;
};

// Human turns of 20 s past the 12-second gate with Meteors and Lightning checked, the events
// drawn as they come: the CPU of the whole process (drawing included) and what was repainted.
void HazardTurnCpu(Services services) {
  MersenneRandom random(20261219);
  QuietClock clock;
  WithHazards(services, random, clock);
  std::printf("Human turns of 20 s with Meteors and Lightning, events drawn as they come:\n");
  for (int turn = 1; turn <= 3; ++turn) {
    frmPlayGame* game = OpenGame(2, 50);
    FieldSurface& field = *game->findChild<FieldSurface*>("picGameField");
    PaintTally window(game), surface(&field);
    // Counted from the events the game gets anyway, so that counting costs no wake-ups.
    struct Events : QObject {
      frmPlayGame* game;
      int strikes = 0, meteors = 0;
      bool wasFalling = false;
      bool eventFilter(QObject* o, QEvent* e) override {
        if (o == game && e->type() == QEvent::EnabledChange && !game->isEnabled()) ++strikes;
        if (o != game && e->type() == QEvent::Paint) {
          const bool falling = game->Play().phase() == game::Phase::MeteorFalling;
          meteors += falling && !wasFalling;
          wasFalling = falling;
        }
        return false;
      }
    } events;
    events.game = game;
    game->installEventFilter(&events);
    field.installEventFilter(&events);
    clock.seconds = 13;
    const double cpu0 = CpuSeconds();
    const auto start = Clock::now();
    Spin(20000);
    const double wall = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpu = CpuSeconds() - cpu0;
    const int meteors = events.meteors, strikes = events.strikes;
    const double area = static_cast<double>(game->width()) * game->height();
    std::printf("  turn %d: %d meteor(s), %d strike(s); %.3f s CPU in %.2f s (%.3f %% of one core); "
                "window painted %.2f times its area, %d whole-window paint(s), %d whole-field paint(s)\n",
                turn, meteors, strikes, cpu, wall, 100.0 * cpu / wall, window.pixels / area, window.whole,
                surface.whole);
    clock.seconds = 0;
    CloseGame(game);
  }
}

// As WaitUntil, but asleep between looks, so the waiting adds next to no CPU of its own.
void WaitAsleep(const std::function<bool()>& done, int timeoutMs = 30000) {
  QEventLoop loop;
  QTimer look;
  QElapsedTimer t;
  t.start();
  QObject::connect(&look, &QTimer::timeout, &loop, [&] {
    if (done() || t.elapsed() > timeoutMs) loop.quit();
  });
  look.start(250);
  if (!done()) loop.exec();
}

// Chance that misses at every tick until armed; then the next tick hits, and the event is
// planned from a seed of its own, so that every build draws the very same meteors and strikes.
class FixedEventRandom : public RandomSource {
 public:
  MersenneRandom field{777};
  void Arm(std::uint64_t seed) {
    plan_.emplace(seed);
    hit_ = true;
  }
  void Miss() { plan_.reset(); }
  bool open = true;  // while the set is opened, the field and the first turn come from `field`
  double Next() override {
    if (open) return field.Next();
    if (!plan_) return 0.999;
    if (std::exchange(hit_, false)) return 0.0;
    return plan_->Next();
  }

 private:
  std::optional<MersenneRandom> plan_;
  bool hit_ = false;
};

// The CPU of one meteor and of one strike, each planned from a fixed seed over the same field,
// from the tick that brings it until it is over and shown (a strike: its bolts, the pause and
// the two seconds after, then the controls taking input again). Each event in a fresh set, as
// a strike comes once a turn. The same events in every build, so two builds compare fairly.
void FixedEventCpu(Services services, int events) {
  FixedEventRandom random;
  QuietClock clock;
  services.random = &random;
  services.clock = &clock;
  SetServices(services);
  std::printf("Fixed events in a human turn (seeds 1-%d, each in a fresh set), CPU of the whole process:\n", events);
  for (const bool strike : {true, false}) {
    Settings::WriteBoxSetting(Settings::Box::Meteors, !strike);
    Settings::WriteBoxSetting(Settings::Box::Lightning, strike);
    std::vector<double> all, enabling;
    for (int seed = 1; seed <= events; ++seed) {
      random.field.Seed(777);
      random.open = true;
      random.Miss();
      frmPlayGame* game = OpenGame(2, 50);
      random.open = false;
      clock.seconds = 13;
      // Woken now that the quiet time is over, rather than after twelve real seconds.
      game->findChild<HazardTimer*>(strike ? "timerLightning" : "timerMeteors")->start();
      Spin(1200);
      const game::Phase during = strike ? game::Phase::LightningStrike : game::Phase::MeteorFalling;
      const double cpu0 = CpuSeconds();
      random.Arm(static_cast<std::uint64_t>(seed));
      WaitAsleep([&] { return game->Play().phase() == during; }, 5000);
      random.Miss();
      // Taken as the window is enabled again, before the controls are repainted.
      struct Enabling : QObject {
        double cpu = 0;
        bool eventFilter(QObject* o, QEvent* e) override {
          if (e->type() == QEvent::EnabledChange && static_cast<QWidget*>(o)->isEnabled()) cpu = CpuSeconds();
          return false;
        }
      } enabling_;
      game->installEventFilter(&enabling_);
      WaitAsleep([&] { return game->Play().phase() != during; }, 20000);
      if (strike) WaitAsleep([&] { return game->isEnabled(); });
      WaitAsleep([&] { return !game->Animating(); });
      Spin(300);
      const double cpu = CpuSeconds();
      all.push_back((cpu - cpu0) * 1e3);
      game->removeEventFilter(&enabling_);
      if (strike) enabling.push_back((cpu - enabling_.cpu) * 1e3);
      clock.seconds = 0;
      CloseGame(game);
    }
    const auto line = [](const std::vector<double>& v) {
      std::vector<double> sorted = v;
      std::sort(sorted.begin(), sorted.end());
      double sum = 0;
      QString each;
      for (double x : v) {
        sum += x;
        each += QString::asprintf(" %.1f", x);
      }
      return QString::asprintf("median %.1f ms, mean %.1f ms (%s)", At(sorted, 0.5), sum / v.size(), qPrintable(each.mid(1)));
    };
    std::printf("  %-7s %s\n", strike ? "strike" : "meteor", qPrintable(line(all)));
    if (strike) std::printf("  of it the controls taking input again: %s\n", qPrintable(line(enabling)));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  // The benchmark's settings stay out of the user's own.
  QTemporaryDir config;
  qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
  // The fixed events are drawn as the program draws them: by plain X image requests.
  const bool events = argc > 1 && std::strcmp(argv[1], "events") == 0;
  if (events && !qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) qputenv("QT_XCB_NO_MITSHM", "1");
  QApplication app(argc, argv);
  app.setQuitOnLastWindowClosed(false);
  SetUpApplication();
  WindowRegistry::RegisterWindows();
  ProductionServices production;
  production.random.Seed(12345);
  SetServices(production.AsServices());
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  // `bench_game events [N]` gives only the fixed events.
  if (events) {
    FixedEventCpu(production.AsServices(), argc > 2 ? std::atoi(argv[2]) : 8);
    return 0;
  }
  // `bench_game idle` gives only the idle turn, a minute.
  if (argc > 1 && std::strcmp(argv[1], "idle") == 0) {
    IdleCpu(production.AsServices());
    return 0;
  }
  FlightPacing();
  FlightSpread();
  FieldDrawing();
  IdleCpu(production.AsServices());
  HazardTurnCpu(production.AsServices());
  return 0;
}
