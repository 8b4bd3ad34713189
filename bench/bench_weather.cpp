// Figures of the night-sky hazards that need no game window: how long planning a meteor or a
// strike takes, a meteor's real drawing time against its nominal one at game speeds 1, 50
// and 99 (on a fake clock at 60 frames a second, and for real on a field surface), the
// longest frame gap and frame work while it is drawn, and the cost of painting a bolt.
// Runs on the offscreen platform unless QT_QPA_PLATFORM or DISPLAY says otherwise.

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "common/Random.h"
#include "game/Battlefield.h"
#include "game/BattlefieldPainter.h"
#include "game/FieldSurface.h"
#include "game/Timeline.h"
#include "game/WeatherPainter.h"

namespace {

struct Sample {
  game::Battlefield field;
  game::Meteor meteor;
};

// A meteor with many points: the longest of a few seeded ones over a generated field.
Sample LongMeteor(FieldSurface& surface) {
  Sample best;
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    MersenneRandom random(seed);
    std::int16_t offset = 0;
    game::Battlefield field = game::GenerateBattlefield(random, 1, 10, offset);
    game::PaintBattlefield(surface, field, 2);
    game::Meteor m = game::PlanMeteor(random, field.terrain, game::ColoursOf(surface));
    if (m.points.size() > best.meteor.points.size()) best = {field, std::move(m)};
  }
  return best;
}

void Planning(FieldSurface& surface) {
  MersenneRandom random(77);
  std::int16_t offset = 0;
  const game::Battlefield field = game::GenerateBattlefield(random, 1, 10, offset);
  game::PaintBattlefield(surface, field, 2);
  const auto colours = game::ColoursOf(surface);
  const int runs = 2000;
  std::size_t points = 0, boltPoints = 0, bolts = 0;
  QElapsedTimer t;
  t.start();
  for (int i = 0; i < runs; ++i) points += game::PlanMeteor(random, field.terrain, colours).points.size();
  const double meteorUs = t.nsecsElapsed() / 1e3 / runs;
  t.restart();
  for (int i = 0; i < runs; ++i) {
    const game::Lightning s = game::PlanLightning(random, field.terrain, true);
    bolts += s.bolts.size();
    for (const auto& b : s.bolts) boltPoints += b.points.size();
  }
  const double strikeUs = t.nsecsElapsed() / 1e3 / runs;
  std::printf("Planning (mean of %d):\n", runs);
  std::printf("  meteor %.1f us (%.0f points on average)\n", meteorUs, static_cast<double>(points) / runs);
  std::printf("  strike %.1f us (%.2f bolts, %.0f points on average)\n", strikeUs, static_cast<double>(bolts) / runs,
              static_cast<double>(boltPoints) / runs);
}

void FakeClockPacing(std::size_t count) {
  std::printf("Meteor of %zu points on a fake clock, frames of 1/60 s:\n", count);
  std::printf("  %-6s %12s %12s %7s\n", "speed", "nominal", "real", "ratio");
  const std::int64_t frame = 16'666'667;
  for (const int speed : {1, 50, 99}) {
    game::MeteorPlayback playback(count, speed);
    std::int64_t t = 0;
    while (!playback.Advance(t).finished) t += frame;
    const double nominal = game::MeteorNominalNanoseconds(count, speed) / 1e6;
    std::printf("  %-6d %9.3f ms %9.3f ms %7.3f\n", speed, nominal, t / 1e6, t / 1e6 / nominal);
  }
}

// Draws the meteor on the surface from the real clock, a frame every Timeline frame, as the
// game window does.
void RealPacing(FieldSurface& surface, const game::Meteor& meteor) {
  std::printf("Meteor of %zu points drawn for real (frame timer %d ms):\n", meteor.points.size(),
              Timeline::kFrameMilliseconds);
  std::printf("  %-6s %12s %12s %7s %14s %14s\n", "speed", "nominal", "real", "ratio", "longest gap", "longest work");
  for (const int speed : {1, 50, 99}) {
    surface.Refresh();
    game::MeteorPlayback playback(meteor.points.size(), speed);
    QElapsedTimer clock, work;
    QTimer frames;
    frames.setInterval(Timeline::kFrameMilliseconds);
    frames.setTimerType(Qt::PreciseTimer);
    QEventLoop loop;
    std::int64_t lastFrame = 0, longestGap = 0, longestWork = 0, end = 0;
    auto frame = [&] {
      const std::int64_t now = clock.nsecsElapsed();
      longestGap = std::max<std::int64_t>(longestGap, now - lastFrame);
      lastFrame = now;
      work.start();
      const game::MeteorFrame f = playback.Advance(now);
      game::PaintMeteorFrame(surface, meteor, f);
      longestWork = std::max<std::int64_t>(longestWork, work.nsecsElapsed());
      if (f.finished) {
        end = clock.nsecsElapsed();
        frames.stop();
        loop.quit();
      }
    };
    QObject::connect(&frames, &QTimer::timeout, frame);
    clock.start();
    frame();
    if (!playback.Finished()) {
      frames.start();
      loop.exec();
    }
    const double nominal = game::MeteorNominalNanoseconds(meteor.points.size(), speed) / 1e6;
    std::printf("  %-6d %9.3f ms %9.3f ms %7.3f %11.3f ms %11.3f ms\n", speed, nominal, end / 1e6, end / 1e6 / nominal,
                longestGap / 1e6, longestWork / 1e6);
  }
}

void BoltPainting(FieldSurface& surface, const game::Battlefield& field) {
  MersenneRandom random(5);
  std::int64_t longest = 0, total = 0;
  std::size_t bolts = 0, points = 0;
  QElapsedTimer t;
  for (int i = 0; i < 200; ++i) {
    const game::Lightning s = game::PlanLightning(random, field.terrain, false);
    for (const game::Bolt& b : s.bolts) {
      t.start();
      game::PaintBolt(surface, b, 2);
      const std::int64_t ns = t.nsecsElapsed();
      longest = std::max<std::int64_t>(longest, ns);
      total += ns;
      ++bolts;
      points += b.points.size();
    }
    surface.Refresh();
  }
  std::printf("Painting a bolt at width 2 (%zu bolts, %.0f points on average): mean %.3f ms, longest %.3f ms\n", bolts,
              static_cast<double>(points) / bolts, total / 1e6 / bolts, longest / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY"))
    qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));
  FieldSurface surface;
  surface.resize(1000, 660);
  surface.show();
  Planning(surface);
  const Sample sample = LongMeteor(surface);
  game::PaintBattlefield(surface, sample.field, 2);
  FakeClockPacing(900);
  FakeClockPacing(sample.meteor.points.size());
  RealPacing(surface, sample.meteor);
  BoltPainting(surface, sample.field);
  return 0;
}
