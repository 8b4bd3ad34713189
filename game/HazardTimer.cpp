#include "game/HazardTimer.h"

HazardTimer::HazardTimer(int interval, QObject* parent) : QObject(parent) {
  ticks_.setInterval(interval);
  sleep_.setSingleShot(true);
  // A coarse sleep of 12 seconds may end 600 ms late.
  sleep_.setTimerType(Qt::PreciseTimer);
  connect(&ticks_, &QTimer::timeout, this, [this] {
    if (const int left = QuietLeft(); left > 0) {
      ticks_.stop();
      sleep_.start(left);
      return;
    }
    emit timeout();
  });
  connect(&sleep_, &QTimer::timeout, this, &HazardTimer::Wake);
}

void HazardTimer::start() {
  ticks_.stop();
  sleep_.stop();
  if (const int left = QuietLeft(); left > 0) sleep_.start(left);
  else ticks_.start();
}

void HazardTimer::stop() {
  ticks_.stop();
  sleep_.stop();
}

// The quiet time may have begun again meanwhile (a slider moved): then sleep on.
void HazardTimer::Wake() {
  if (const int left = QuietLeft(); left > 0) return sleep_.start(left);
  ticks_.start();
  emit timeout();
}
