/*
 * Plays a planned meteor or strike by letting one repeating timer call a frame method until
 * nothing is left to draw. Both kinds share the timer, the clock and the gap measurement, so each
 * Play method calls Stop first, which drops a running animation and its callback. StartFrames then
 * restarts the clock and points the timer at the right frame method, and the last frame stops the
 * timer before the stored callback gets its turn.
 */
#include "game/HazardAnimation.h"

#include "game/FieldSurface.h"
#include "game/Timeline.h"
#include "game/WeatherPainter.h"

HazardAnimation::HazardAnimation(FieldSurface& field, QObject* parent) : QObject(parent), field_(field) {
  frames_.setTimerType(Qt::PreciseTimer);
  frames_.setInterval(Timeline::kFrameMilliseconds);
}

void HazardAnimation::NoteFrame() {
  const std::int64_t now = clock_.nsecsElapsed();
  longestGap_ = std::max(longestGap_, now - lastFrame_);
  lastFrame_ = now;
}

void HazardAnimation::PlayMeteor(game::Meteor meteor, int gameSpeed, std::function<void()> done) {
  Stop();
  // The size is read here because the next line moves the points away.
  playback_.emplace(meteor.points.size(), gameSpeed);
  meteor_ = std::move(meteor);
  meteorDone_ = std::move(done);
  StartFrames(&HazardAnimation::MeteorFrame);
}

void HazardAnimation::StartFrames(void (HazardAnimation::*frame)()) {
  longestGap_ = 0;
  lastFrame_ = 0;
  clock_.start();
  // Without this, a timeout would also run the frame method connected for an earlier animation.
  disconnect(&frames_, nullptr, this, nullptr);
  connect(&frames_, &QTimer::timeout, this, frame);
  frames_.start();
  (this->*frame)();
}

void HazardAnimation::MeteorFrame() {
  if (!meteor_) return;
  NoteFrame();
  const game::MeteorFrame frame = playback_->Advance(clock_.nsecsElapsed());
  game::PaintMeteorFrame(field_, *meteor_, frame);
  if (!frame.finished) return;
  frames_.stop();
  meteor_.reset();
  playback_.reset();
  // The callback runs last, from a local variable, so it may start another meteor that sets
  // meteorDone_ anew.
  if (auto done = std::move(meteorDone_)) done();
}

void HazardAnimation::CutMeteor() {
  if (!meteor_) return;
  frames_.stop();
  // Everything shown so far, and the yellow point, goes back to what it covered.
  game::MeteorFrame all;
  all.restoreFrom = 0;
  all.restoreTo = meteor_->points.size();
  game::PaintMeteorFrame(field_, *meteor_, all);
  meteor_.reset();
  playback_.reset();
  meteorDone_ = nullptr;
}

void HazardAnimation::PlayStrike(const game::Lightning& strike, int penWidth, std::function<void()> afterPause) {
  Stop();
  strike_ = strike;
  nextBolt_ = 0;
  penWidth_ = penWidth;
  afterPause_ = std::move(afterPause);
  StartFrames(&HazardAnimation::StrikeFrame);
}

void HazardAnimation::StrikeFrame() {
  NoteFrame();
  // Three bolts take three frames; the frame that draws the last one also starts the pause.
  if (nextBolt_ < strike_.bolts.size()) game::PaintBolt(field_, strike_.bolts[nextBolt_++], penWidth_);
  if (nextBolt_ < strike_.bolts.size()) return;
  frames_.stop();
  QTimer::singleShot(strike_.pauseMilliseconds, this, [this] {
    if (auto next = std::move(afterPause_)) next();
  });
}

// Paints nothing, unlike CutMeteor: a yellow point still on show is not restored here.
void HazardAnimation::Stop() {
  frames_.stop();
  meteor_.reset();
  playback_.reset();
  meteorDone_ = nullptr;
  afterPause_ = nullptr;
}
