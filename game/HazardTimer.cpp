#include "game/HazardTimer.h"

HazardTimer::HazardTimer(int interval, QObject* parent) : QObject(parent) {
  ticks_.setInterval(interval);
  sleep_.setSingleShot(true);
  // A coarse sleep of 12 seconds may end 600 ms late.
  sleep_.setTimerType(Qt::PreciseTimer);
  connect(&ticks_, &QTimer::timeout, this, [this] {
    if (Quiet()) emit timeout();
  });
  // The quiet time may have begun again meanwhile (a slider moved): then it sleeps on.
  connect(&sleep_, &QTimer::timeout, this, [this] {
    if (!Quiet()) return;
    ticks_.start();
    emit timeout();
  });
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
