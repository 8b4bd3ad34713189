// The sound module: one QAudioSink on the default device. Each sound gets a fresh stream, which
// drops what the last one still held, and goes to the server whole.

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QMediaDevices>
#include <memory>

#include "common/AudioOutput.h"

namespace {

// The server's target fill of the stream: short, so a sound starts within milliseconds.
constexpr int kBufferMilliseconds = 30;

class QtAudioOutput : public AudioOutput {
 public:
  QtAudioOutput(const QAudioDevice& device, int rate) {
    QAudioFormat format;
    format.setSampleRate(rate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::UInt8);
    sink_ = std::make_unique<QAudioSink>(device, format);
    sink_->setBufferSize(rate * kBufferMilliseconds / 1000);
  }

  void Play(const QByteArray& samples) override {
    sink_->stop();
    QIODevice* out = sink_->start();
    if (!out) return;
    // Trailing silence of one buffer: the server starts a stream only once its buffer is
    // full, and a click is shorter than that.
    out->write(samples + QByteArray(sink_->bufferSize(), static_cast<char>(0x80)));
  }

 private:
  std::unique_ptr<QAudioSink> sink_;
};

}  // namespace

extern "C" Q_DECL_EXPORT AudioOutput* VarnholtCreateAudioOutput(int rate) {
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return nullptr;
  return new QtAudioOutput(device, rate);
}
