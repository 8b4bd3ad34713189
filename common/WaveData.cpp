#include "common/WaveData.h"

#include <cstdint>

namespace WaveData {
namespace {

std::uint32_t Le(const QByteArray& b, qsizetype at, int bytes) {
  std::uint32_t v = 0;
  for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

// One sample of one channel as a signed value in -32768..32767.
int SampleAt(const char* p, int width) {
  if (width == 1) return (static_cast<unsigned char>(*p) - 128) * 256;
  return static_cast<std::int16_t>(static_cast<unsigned char>(p[0]) | (static_cast<unsigned char>(p[1]) << 8));
}

}  // namespace

std::optional<QByteArray> DecodeToUnsigned8Mono(const QByteArray& wave, int rate) {
  if (rate <= 0 || wave.size() < 12 || !wave.startsWith("RIFF") || wave.mid(8, 4) != "WAVE") return std::nullopt;
  int channels = 0, sourceRate = 0, width = 0;
  QByteArray data;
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
      channels = static_cast<int>(Le(wave, body + 2, 2));
      sourceRate = static_cast<int>(Le(wave, body + 4, 4));
      width = static_cast<int>(Le(wave, body + 14, 2)) / 8;
    } else if (id == "data") {
      data = wave.mid(body, size);
      haveData = true;
      break;
    }
    at = body + size + (size & 1);
  }
  if (!haveData || channels < 1 || sourceRate <= 0 || (width != 1 && width != 2)) return std::nullopt;
  const int frame = channels * width;
  if (width == 1 && channels == 1 && sourceRate == rate) return data.left(data.size() - data.size() % frame);

  const qsizetype frames = data.size() / frame;
  const qsizetype outFrames = frames * rate / sourceRate;
  QByteArray out(outFrames, Qt::Uninitialized);
  for (qsizetype i = 0; i < outFrames; ++i) {
    const qsizetype from = i * sourceRate / rate;
    const char* p = data.constData() + from * frame;
    int sum = 0;
    for (int c = 0; c < channels; ++c) sum += SampleAt(p + c * width, width);
    out[i] = static_cast<char>((sum / channels) / 256 + 128);
  }
  return out;
}

}  // namespace WaveData
