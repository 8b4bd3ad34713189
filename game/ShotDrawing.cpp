/*
 * Translates a computed flight or burst into timeline steps, so nothing is drawn until the
 * timeline plays. The steps keep a reference to the field, which must outlive them, but copies of
 * the points and sizes.
 */
#include "game/ShotDrawing.h"

#include <memory>
#include <vector>

#include "game/FieldSurface.h"
#include "game/Timeline.h"

namespace ShotDrawing {
namespace {

const QColor kShell(255, 255, 0);
const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);
constexpr auto kScreen = FieldSurface::Layer::Screen;

}  // namespace

void AppendFlight(Timeline& timeline, FieldSurface& field, const game::Shot& shot, double waitNs,
                  std::function<QColor(game::FieldPoint)> trail) {
  // Shared by the steps, which run after this function has returned; each colour is filled in when
  // the shell arrives and read when it leaves.
  auto left = std::make_shared<std::vector<QColor>>(shot.points.size());
  for (std::size_t i = 0; i < shot.points.size(); ++i) {
    const game::FieldPoint p = shot.points[i];
    timeline.Then([&field, p, i, left, trail] {
      (*left)[i] = trail(p);
      field.SetPoint(p.x, p.y, kShell, kScreen);
    });
    timeline.Wait(waitNs);
    timeline.Then([&field, p, i, left] { field.SetPoint(p.x, p.y, (*left)[i], kScreen); });
  }
  const game::FieldPoint end = shot.impact;
  timeline.Then([&field, end] { field.SetPoint(end.x, end.y, kBlack, kScreen); });
}

void AppendBurst(Timeline& timeline, FieldSurface& field, const game::BurstLook& burst, double waitNs,
                 std::function<void(const QString&)> play) {
  if (burst.sound) timeline.Then([play, sound = QString::fromLatin1(burst.sound)] { play(sound); });
  const int cx = burst.centre.x, cy = burst.centre.y;
  // With a largest dot of 3, sizes 2 and 3 flash over four waits and the crater is 4 wide.
  for (int w = 2; w <= burst.largestDot; ++w) {
    timeline.Then([&field, cx, cy, w] { field.SetPoint(cx, cy, kShell, kScreen, w); });
    timeline.Wait(waitNs);
    timeline.Then([&field, cx, cy, w] { field.SetPoint(cx, cy, kWhite, kScreen, w); });
    timeline.Wait(waitNs);
  }
  const int crater = burst.largestDot + 1;
  timeline.Then([&field, cx, cy, crater] { field.SetPoint(cx, cy, kBlack, kScreen, crater); });
}

}  // namespace ShotDrawing
