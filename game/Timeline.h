#pragma once
// A sequence of drawing steps with waits between them, played from a monotonic clock: every
// frame runs all the steps that are due by now, so the pace does not depend on the frame rate
// and a wait shorter than a frame costs no frame at all.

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

  // Runs the due steps at once, the rest frame by frame; `finished` follows the last step
  // from the event loop.
  void Start(std::function<void()> finished);
  void Stop();
  bool Running() const { return running_; }

  static constexpr int kFrameMilliseconds = 16;

 private:
  void Frame();

  struct Step {
    double due;
    std::function<void()> run;
  };
  std::vector<Step> steps_;
  std::size_t next_ = 0;
  double cursor_ = 0;
  bool running_ = false;
  QElapsedTimer clock_;
  QTimer frame_;
  std::function<void()> finished_;
};
