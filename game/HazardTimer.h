#pragma once
// The meteor and lightning timers. They tick at their interval while they run, but a tick that
// would only find the players not yet quiet long enough is not woken for: the timer sleeps
// until the quiet time can have passed and looks again, so an idle turn costs no wake-ups
// before its hazards may start. Seen from outside it is a running timer of its interval.

#include <QObject>
#include <QTimer>
#include <functional>

class HazardTimer : public QObject {
  Q_OBJECT
 public:
  explicit HazardTimer(int interval, QObject* parent = nullptr);

  // Real milliseconds until a tick may start anything; 0 when it may now.
  void SetQuietLeft(std::function<int()> quietLeft) { quietLeft_ = std::move(quietLeft); }

  void start();
  void stop();
  bool isActive() const { return ticks_.isActive() || sleep_.isActive(); }
  int interval() const { return ticks_.interval(); }

 signals:
  void timeout();

 private:
  // True when a tick may start something now; otherwise the timer goes to sleep until it may.
  bool Quiet();

  QTimer ticks_{this};
  QTimer sleep_{this};
  std::function<int()> quietLeft_;
};
