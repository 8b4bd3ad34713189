#pragma once
// The meteor and lightning timers. They tick at their interval while they run, but a tick that
// would only find the players not yet quiet long enough is not woken for: the timer sleeps
// until the quiet time can have passed and looks again, so an idle turn costs no wake-ups
// before its hazards may start. Seen from outside it is a running timer of its interval.

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>

class HazardTimer : public QObject {
  Q_OBJECT
 public:
  explicit HazardTimer(int interval, QObject* parent = nullptr);

  // Real milliseconds until a tick may start anything; 0 when it may now.
  void SetQuietLeft(std::function<int()> quietLeft) { quietLeft_ = std::move(quietLeft); }
  // A wake-up costs more than the tick it brings: when one of the two ticks or ends its sleep
  // and the other's is due within a twentieth of that one's interval (the leeway Qt gives any
  // coarse timer), the other's comes in the same wake, and counts its interval on from there.
  static void ShareWakes(HazardTimer& a, HazardTimer& b);

  void start();
  void stop();
  bool isActive() const { return ticks_.isActive() || sleep_.isActive(); }
  int interval() const { return ticks_.interval(); }

 signals:
  void timeout();

 private:
  // True when a tick may start something now; otherwise the timer goes to sleep until it may.
  bool Quiet();
  void Tick();
  void Wake();
  // Brings the other timer's tick or wake forward into this wake when it is nearly due.
  void Gather();

  QTimer ticks_{this};
  QTimer sleep_{this};
  std::function<int()> quietLeft_;
  QPointer<HazardTimer> other_;
};
