#pragma once
// The sound device behind QtSoundPlayer. It lives in a module of its own, loaded once the
// first window is on the screen, so that the sound system's libraries are no part of start-up.

#include <QByteArray>

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // Starts unsigned 8-bit mono samples at once, cutting whatever still plays.
  virtual void Play(const QByteArray& samples) = 0;
};

// The module's one entry point: an output at `rate` samples per second on the default
// device, or nullptr when there is no device.
using CreateAudioOutputFunction = AudioOutput* (*)(int rate);
inline constexpr char kCreateAudioOutputSymbol[] = "VarnholtCreateAudioOutput";
inline constexpr char kAudioModuleName[] = "varnholt_sound";
