#pragma once
// Draws the night-sky hazards on the field's screen-only overlay from the event loop: a meteor
// frame by frame, paced from a monotonic clock, and a strike's bolts one a frame followed by
// its pause. Nothing here waits in a loop; every step is a timer continuation.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

#include "game/Lightning.h"
#include "game/Meteor.h"

class FieldSurface;

class HazardAnimation : public QObject {
 public:
  HazardAnimation(FieldSurface& field, QObject* parent);

  // `done` follows the frame that restored the last point.
  void PlayMeteor(game::Meteor meteor, int gameSpeed, std::function<void()> done);
  // Ends a meteor at once: its remaining points are restored and `done` is not called.
  void CutMeteor();
  bool MeteorRunning() const { return meteor_.has_value(); }

  // Bolt after bolt at `penWidth`, then the strike's pause; `afterPause` runs then.
  void PlayStrike(const game::Lightning& strike, int penWidth, std::function<void()> afterPause);
  void Stop();

  // The longest time between two frames of the last meteor or strike, in nanoseconds.
  std::int64_t LongestFrameGap() const { return longestGap_; }

 private:
  // Starts the frame timer on `frame` and runs the first frame at once.
  void StartFrames(void (HazardAnimation::*frame)());
  void MeteorFrame();
  void StrikeFrame();
  void NoteFrame();

  FieldSurface& field_;
  QTimer frames_;
  QElapsedTimer clock_;
  std::int64_t lastFrame_ = 0;
  std::int64_t longestGap_ = 0;
  std::optional<game::Meteor> meteor_;
  std::optional<game::MeteorPlayback> playback_;
  std::function<void()> meteorDone_;
  game::Lightning strike_;
  std::size_t nextBolt_ = 0;
  int penWidth_ = 1;
  std::function<void()> afterPause_;
};
