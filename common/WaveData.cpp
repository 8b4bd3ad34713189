/*
 * Finds the PCM samples inside a RIFF wave and brings them to unsigned 8-bit mono at the rate
 * asked for. Both decoders run Parse first, which yields the samples' offset, size and format, or
 * nothing when the bytes do not fit. Samples already in the target format are handed on unchanged;
 * others go through Convert, which resamples and mixes the channels in one pass.
 */
#include "common/WaveData.h"

#include <cstdint>

namespace WaveData {
namespace {

// Reads little-endian, last byte first: the hex bytes 10 27 give 2710, which is 10000. The caller
// must make sure the bytes exist.
std::uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// One sample of one channel as a signed value in -32768..32767.
int SampleAt(const char* p, int width) {
  // Eight-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
  // 32512.
  if (width == 1) return (static_cast<unsigned char>(*p) - 128) * 256;
  return static_cast<std::int16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

// Where a wave's samples are and what they are.
struct Pcm {
  int channels = 0;
  int rate = 0;
  int width = 0;
  qsizetype body = 0;  // offset of the first sample
  qsizetype size = 0;  // bytes of samples, whole frames only
};

std::optional<Pcm> Parse(const QByteArray& wave) {
  if (wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return std::nullopt;
  Pcm pcm;
  bool haveData = false;
  for (qsizetype at = 12; at + 8 <= wave.size();) {
    const QByteArray id = wave.mid(at, 4);
    const qsizetype size = Le(wave, at + 4, 4);
    const qsizetype body = at + 8;
    if (size > wave.size() - body) {
      // A data chunk cut short still holds what it holds; anything else is broken.
      if (id != "data") return std::nullopt;
    }
    if (id == "fmt ") {
      if (size < 16 || Le(wave, body, 2) != 1) return std::nullopt;  // PCM only
      pcm.channels = static_cast<int>(Le(wave, body + 2, 2));
      pcm.rate = static_cast<int>(Le(wave, body + 4, 4));
      pcm.width = static_cast<int>(Le(wave, body + 14, 2)) / 8;
    } else if (id == "data") {
      pcm.body = body;
      pcm.size = std::min(size, wave.size() - body);
      haveData = true;
      break;
    }
    // Chunks are padded to an even length, so a size of 5 moves on by 6.
    at = body + size + (size & 1);
  }
  // The walk stops at the data chunk, so a format chunk placed after it leaves channels at 0 and
  // the wave is refused here.
  if (!haveData || pcm.channels < 1 || pcm.rate <= 0 || (pcm.width != 1 && pcm.width != 2)) return std::nullopt;
  // Drops a partial last frame: 10 bytes of 16-bit stereo keep 8.
  pcm.size -= pcm.size % (pcm.channels * pcm.width);
  return pcm;
}

bool IsPlayedAsIs(const Pcm& pcm, int rate) { return pcm.width == 1 && pcm.channels == 1 && pcm.rate == rate; }

QByteArray Convert(const char* data, const Pcm& pcm, int rate) {
  const int frame = pcm.channels * pcm.width;
  const qsizetype frames = pcm.size / frame;
  const qsizetype outFrames = frames * rate / pcm.rate;
  QByteArray out(outFrames, Qt::Uninitialized);
  for (qsizetype i = 0; i < outFrames; ++i) {
    // Takes the source frame at or just before the wanted time, without interpolation: going from
    // 22050 to 11025, output sample 3 reads frame 6.
    const qsizetype from = i * pcm.rate / rate;
    const char* p = data + from * frame;
    int sum = 0;
    for (int c = 0; c < pcm.channels; ++c) sum += SampleAt(p + c * pcm.width, pcm.width);
    // Averages the channels, then maps -32768 to 0 and 32767 to 255.
    out[i] = static_cast<char>((sum / pcm.channels) / 256 + 128);
  }
  return out;
}

}  // namespace

std::optional<QByteArray> DecodeToUnsigned8Mono(const QByteArray& wave, int rate) {
  if (rate <= 0) return std::nullopt;
  const std::optional<Pcm> pcm = Parse(wave);
  if (!pcm) return std::nullopt;
  if (IsPlayedAsIs(*pcm, rate)) return wave.mid(pcm->body, pcm->size);
  return Convert(wave.constData() + pcm->body, *pcm, rate);
}

std::optional<QByteArray> DecodeLastingToUnsigned8Mono(const char* wave, qsizetype size, int rate) {
  if (rate <= 0 || !wave || size <= 0) return std::nullopt;
  const QByteArray view = QByteArray::fromRawData(wave, size);
  const std::optional<Pcm> pcm = Parse(view);
  if (!pcm) return std::nullopt;
  if (IsPlayedAsIs(*pcm, rate)) return QByteArray::fromRawData(wave + pcm->body, pcm->size);
  return Convert(wave + pcm->body, *pcm, rate);
}

}  // namespace WaveData
