#pragma once
// Plays the embedded sounds ":/sounds/NAME.wav", one at a time, through one audio output.
// Every sound is decoded once, ahead of its first play, so a play only hands samples to the
// sound server; a new sound cuts the one before it.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <memory>

#include "common/AudioOutput.h"
#include "common/Services.h"

class QtSoundPlayer : public SoundPlayer {
 public:
  QtSoundPlayer();
  ~QtSoundPlayer() override;

  void PlayWave(const QString& name) override;

  // Decodes the sounds and loads the audio output; the first play does it when nothing did,
  // so a game that is never heard never maps the sound system.
  void Prepare();

  // The resource a sound name stands for, found whatever the letter case; empty when none.
  static QString ResourceFor(const QString& name);
  // The sound started last (its resource), whether or not a device plays it.
  QString Current() const { return current_; }
  bool Prepared() const { return prepared_; }
  // True once prepared without an audio device: every play is silent.
  bool Silent() const { return prepared_ && !output_; }

  static constexpr int kSampleRate = 11025;

 private:
  QHash<QString, QByteArray> samples_;
  std::unique_ptr<AudioOutput> output_;
  QString current_;
  bool prepared_ = false;
};

// Says once, on the console, that the game plays silently for want of a sound device.
void ReportNoSoundDevice();
