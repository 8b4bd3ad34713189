#pragma once
// Test doubles for the services: scripted dialogs, recorded sounds and links, a settable clock.

#include <QDateTime>
#include <QList>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <deque>
#include <vector>

#include "RecordingPage.h"
#include "common/Random.h"
#include "common/Services.h"
#include "shell/QtServices.h"

struct RecordedMessage {
  MessageRequest request;
  QWidget* parent = nullptr;
};

class ScriptedPrompter : public Prompter {
 public:
  // Answers given in order; when none is scripted the box answers its first button
  // (Ok or Yes) and an input dialog is cancelled.
  std::deque<PromptAnswer> answers;
  std::deque<std::optional<QString>> inputs;
  QList<RecordedMessage> messages;
  QList<InputRequest> inputRequests;
  // Paths a save-file dialog answers with, in order; none scripted cancels it.
  std::deque<std::optional<QString>> savePaths;
  QList<SaveFileRequest> saveRequests;

  PromptAnswer Message(QWidget* parent, const MessageRequest& request) override;
  std::optional<QString> Input(QWidget* parent, const InputRequest& request) override;
  std::optional<QString> SaveFile(QWidget* parent, const SaveFileRequest& request) override;
};

class RecordingSoundPlayer : public SoundPlayer {
 public:
  QStringList played;
  void PlayWave(const QString& name) override { played << name; }
};

class RecordingLinkOpener : public LinkOpener {
 public:
  QList<QUrl> opened;
  bool succeed = true;
  void Open(const QUrl& url, std::function<void(bool)> done) override {
    opened << url;
    done(succeed);
  }
};

class FakeClock : public Clock {
 public:
  QDateTime now = QDateTime(QDate(2026, 12, 18), QTime(12, 0, 30));
  int secondMs = 1000;
  QDateTime Now() const override { return now; }
  int SecondMilliseconds() const override { return secondMs; }
  void SetSeconds(int s) { now.setTime(QTime(now.time().hour(), now.time().minute(), s)); }

  // Held, the waits of Support::After run only when Pass moves this clock past their end;
  // otherwise they are real timers of the shortened length.
  bool holdWaits = false;
  void After(QObject* context, int ms, std::function<void()> then) override {
    if (!holdWaits) return Clock::After(context, ms, std::move(then));
    held_.push_back({QPointer<QObject>(context), passedMs_ + ms, std::move(then)});
  }
  int HeldWaits() const { return static_cast<int>(held_.size()); }
  // Lets `ms` milliseconds pass: the time of day moves on, and every held wait that has ended
  // runs, in the order of its end.
  void Pass(int ms) {
    passedMs_ += ms;
    now = now.addMSecs(ms);
    for (;;) {
      auto due = std::min_element(held_.begin(), held_.end(), [](const Held& a, const Held& b) { return a.end < b.end; });
      if (due == held_.end() || due->end > passedMs_) return;
      const Held wait = std::move(*due);
      held_.erase(due);
      if (wait.context) wait.then();
    }
  }

 private:
  struct Held {
    QPointer<QObject> context;
    std::int64_t end = 0;
    std::function<void()> then;
  };
  std::vector<Held> held_;
  std::int64_t passedMs_ = 0;
};

// Returns the scripted values in order, then falls back to a seeded generator.
class ScriptedRandom : public RandomSource {
 public:
  explicit ScriptedRandom(std::uint64_t seed = 1) : fallback(seed) {}
  std::deque<double> values;
  int draws = 0;
  MersenneRandom fallback;
  // Scripts the next RandomInt(lo, hi) to give v (lo <= v <= hi).
  ScriptedRandom& Int(int lo, int hi, int v) {
    values.push_back((v - lo + 0.5) / (hi - lo + 1));
    return *this;
  }
  ScriptedRandom& Repeat(int times, int lo, int hi, int v) {
    for (int i = 0; i < times; ++i) Int(lo, hi, v);
    return *this;
  }
  // Sets record their moves only with a seed of their own.
  std::optional<std::uint64_t> setSeed;
  std::optional<std::uint64_t> SeedForSet() override { return setSeed; }
  double Next() override {
    ++draws;
    if (values.empty()) return fallback.Next();
    const double v = values.front();
    values.pop_front();
    return v;
  }
};

// The real screen unless a test says otherwise.
class FakeScreenInfo : public QtScreenInfo {
 public:
  std::optional<int> width;
  std::optional<bool> translucency;
  int ScreenWidth() const override { return width ? *width : QtScreenInfo::ScreenWidth(); }
  bool Translucency() const override { return translucency ? *translucency : QtScreenInfo::Translucency(); }
};

// DNS-SD as a test sets it: whether a daemon is there, what is announced, and the games the
// local network shows (Show hands them to the one looking).
class FakeDiscovery : public Discovery {
 public:
  bool daemon = true;
  std::optional<std::pair<QString, int>> announced;
  int announcements = 0;
  bool browsing = false;
  bool Announce(const QString& name, int port) override {
    if (!daemon) return false;
    announced = std::pair{name, port};
    ++announcements;
    return true;
  }
  void StopAnnouncing() override { announced.reset(); }
  bool Browse(QObject* context, std::function<void(const std::vector<FoundGame>&)> changed) override {
    if (!daemon) return false;
    browsing = true;
    context_ = context;
    changed_ = std::move(changed);
    return true;
  }
  void StopBrowsing() override {
    browsing = false;
    changed_ = nullptr;
  }
  void Show(const std::vector<FoundGame>& games) {
    if (browsing && context_ && changed_) changed_(games);
  }

 private:
  QPointer<QObject> context_;
  std::function<void(const std::vector<FoundGame>&)> changed_;
};

struct FakeServices {
  ScriptedPrompter prompter;
  RecordingSoundPlayer sound;
  RecordingLinkOpener links;
  FakeClock clock;
  ScriptedRandom random;
  FakeScreenInfo screen;
  RecordingPrintService printing;
  FakeDiscovery discovery;
  Services AsServices() { return Services{&prompter, &sound, &links, &clock, &random, &printing, &screen, &discovery}; }
};
