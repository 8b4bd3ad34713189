#pragma once
// Reading the embedded RIFF wave files into the one sample format the sound output plays.

#include <QByteArray>
#include <optional>

namespace WaveData {

// Unsigned 8-bit mono samples at `rate` per second, the format of the game's own sounds;
// a PCM wave of another rate, width or channel count is converted. std::nullopt when the
// bytes are no PCM wave file.
std::optional<QByteArray> DecodeToUnsigned8Mono(const QByteArray& wave, int rate);

// The same for bytes that stay in place as long as the program runs (its embedded files):
// samples already in that format refer to those bytes instead of being copied, so a sound
// costs no memory beyond its file.
std::optional<QByteArray> DecodeLastingToUnsigned8Mono(const char* wave, qsizetype size, int rate);

}  // namespace WaveData
