#include "game/Timeline.h"

Timeline::Timeline(QObject* parent) : QObject(parent) {
  frame_.setInterval(kFrameMilliseconds);
  frame_.setTimerType(Qt::PreciseTimer);
  connect(&frame_, &QTimer::timeout, this, &Timeline::Frame);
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
  Frame();
  if (running_) frame_.start();
}

void Timeline::Stop() {
  frame_.stop();
  running_ = false;
}

void Timeline::Frame() {
  if (!running_) return;
  const double now = static_cast<double>(clock_.nsecsElapsed());
  while (next_ < steps_.size() && steps_[next_].due <= now) steps_[next_++].run();
  // The last wait (after the last step) must pass too before the sequence counts as done.
  if (next_ < steps_.size() || cursor_ > now) return;
  Stop();
  QTimer::singleShot(0, this, [this] {
    auto done = std::move(finished_);
    finished_ = nullptr;
    if (done) done();
  });
}
