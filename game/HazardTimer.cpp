#include "game/HazardTimer.h"

HazardTimer::HazardTimer(int interval, QObject* parent) : QObject(parent) {
  ticks_.setInterval(interval);
  // Ticks keep their interval exactly, so that two timers brought together stay together.
  ticks_.setTimerType(Qt::PreciseTimer);
  sleep_.setSingleShot(true);
  // A coarse sleep of 12 seconds may end 600 ms late.
  sleep_.setTimerType(Qt::PreciseTimer);
  connect(&ticks_, &QTimer::timeout, this, [this] {
    Tick();
    Gather();
  });
  connect(&sleep_, &QTimer::timeout, this, [this] {
    Wake();
    Gather();
  });
}

void HazardTimer::ShareWakes(HazardTimer& a, HazardTimer& b) {
  a.other_ = &b;
  b.other_ = &a;
}

void HazardTimer::Tick() {
  if (Quiet()) emit timeout();
}

// The quiet time may have begun again meanwhile (a slider moved): then it sleeps on.
void HazardTimer::Wake() {
  if (!Quiet()) return;
  ticks_.start();
  emit timeout();
}

void HazardTimer::Gather() {
  HazardTimer* other = other_;
  if (!other) return;
  const int leeway = other->interval() / 20;
  if (other->ticks_.isActive() && other->ticks_.remainingTime() <= leeway) {
    other->ticks_.start();
    other->Tick();
  } else if (other->sleep_.isActive() && other->sleep_.remainingTime() <= leeway) {
    other->sleep_.stop();
    other->Wake();
  }
}

bool HazardTimer::Quiet() {
  const int left = quietLeft_ ? quietLeft_() : 0;
  if (left <= 0) return true;
  ticks_.stop();
  sleep_.start(left);
  return false;
}

void HazardTimer::start() {
  stop();
  if (Quiet()) ticks_.start();
}

void HazardTimer::stop() {
  ticks_.stop();
  sleep_.stop();
}
