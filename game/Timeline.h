#pragma once
// A sequence of drawing steps with waits between them, played from a monotonic clock. A
// precise timer wakes at the next step's due time and runs every step due by then, so each
// point appears when it is due whatever the frame rate, and waits shorter than the shortest
// wake cost no wake of their own.

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

class Timeline : public QObject {
  Q_OBJECT
 public:
  explicit Timeline(QObject* parent = nullptr);

  void Clear();
  // Appends a step that runs once every earlier wait has passed.
  void Then(std::function<void()> step);
  void Wait(double nanoseconds);
  double Length() const { return cursor_; }

  // Runs the due steps at once, the rest each at its time; `finished` follows the last step
  // from the event loop.
  void Start(std::function<void()> finished);
  void Stop();
  bool Running() const { return running_; }

  // Wakes come at most this often; steps closer together than this run in batches.
  static constexpr int kShortestWakeMilliseconds = 4;
  // The frame period of animations that are drawn frame by frame rather than step by step.
  static constexpr int kFrameMilliseconds = 16;

 private:
  void Wake();
  void ScheduleAt(double due);

  struct Step {
    double due;
    std::function<void()> run;
  };
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  double cursor_ = 0;
  double lastWake_ = 0;
  bool running_ = false;
  QElapsedTimer clock_;
  QTimer wake_;
  std::function<void()> finished_;
};
