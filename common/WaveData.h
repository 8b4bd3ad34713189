#pragma once
// Reading the embedded RIFF wave files into the one sample format the sound output plays.

#include <QByteArray>
#include <optional>

namespace WaveData {

// Unsigned 8-bit mono samples at `rate` per second, the format of the game's own sounds;
// a PCM wave of another rate, width or channel count is converted. std::nullopt when the
// bytes are no PCM wave file.
std::optional<QByteArray> DecodeToUnsigned8Mono(const QByteArray& wave, int rate);

}  // namespace WaveData
