#include "game/Timeline.h"

#include <algorithm>
#include <cmath>

namespace {

// A step this close to its time runs now rather than after one more wake of a whole
// millisecond, the timer's grain: it is then at most half a millisecond early or late.
constexpr double kGrainNanoseconds = 0.5e6;

}  // namespace

Timeline::Timeline(QObject* parent) : QObject(parent) {
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  connect(&wake_, &QTimer::timeout, this, &Timeline::Wake);
}

void Timeline::Clear() {
  Stop();
  steps_.clear();
  next_ = 0;
  cursor_ = 0;
}

void Timeline::Then(std::function<void()> step) { steps_.push_back({cursor_, std::move(step)}); }

void Timeline::Wait(double nanoseconds) { cursor_ += nanoseconds; }

void Timeline::Start(std::function<void()> finished) {
  finished_ = std::move(finished);
  next_ = 0;
  running_ = true;
  clock_.start();
  Wake();
}

void Timeline::Stop() {
  wake_.stop();
  running_ = false;
}

void Timeline::Wake() {
  if (!running_) return;
  const double now = static_cast<double>(clock_.nsecsElapsed());
  lastWake_ = now;
  while (next_ < steps_.size() && steps_[next_].due <= now + kGrainNanoseconds) steps_[next_++].run();
  // The last wait (after the last step) must pass too before the sequence counts as done.
  if (next_ < steps_.size()) return ScheduleAt(steps_[next_].due);
  if (cursor_ > now + kGrainNanoseconds) return ScheduleAt(cursor_);
  Stop();
  QTimer::singleShot(0, this, [this] {
    auto done = std::move(finished_);
    finished_ = nullptr;
    if (done) done();
  });
}

void Timeline::ScheduleAt(double due) {
  const double now = static_cast<double>(clock_.nsecsElapsed());
  const double at = std::max(due, lastWake_ + kShortestWakeMilliseconds * 1e6);
  wake_.start(std::max(1, static_cast<int>(std::lround((at - now) / 1e6))));
}
