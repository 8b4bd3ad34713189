#pragma once
// Plays the embedded sounds ":/sounds/NAME.wav", one at a time, through one audio output.
// Every sound is decoded once, ahead of its first play, so a play only hands samples to the
// sound server; a new sound cuts the one before it.

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "common/AudioOutput.h"
#include "common/Services.h"

class QtSoundPlayer : public QObject, public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;

  void PlayWave(const QString& name) override;

  // Decodes the sounds and finds the audio output; the first play does it when nothing did.
  void Prepare();
  // Prepares once the first window has been drawn, so that sound costs the start-up nothing.
  void PrepareAfterFirstFrame();

  // The resource a sound name stands for, found whatever the letter case; empty when none.
  static QString ResourceFor(const QString& name);
  // The sound started last (its resource), whether or not a device plays it.
  QString Current() const { return current_; }
  bool Prepared() const { return prepared_; }
  // True once prepared without an audio device: every play is silent.
  bool Silent() const { return prepared_ && !output_; }

  static constexpr int kSampleRate = 11025;

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;

  QHash<QString, QByteArray> samples_;
  std::unique_ptr<AudioOutput> output_;
  QString current_;
  bool prepared_ = false;
  bool waitingForFrame_ = false;
};

// Says once, on the console, that the game plays silently for want of a sound device.
void ReportNoSoundDevice();
