#include "common/QtSoundPlayer.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QMediaDevices>
#include <QTimer>
#include <QWindow>

#include "common/QtServices.h"
#include "common/WaveData.h"

namespace {

// The server's target fill of the stream: short, so a sound starts within milliseconds.
constexpr int kBufferMilliseconds = 30;

}  // namespace

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() {
  if (waitingForFrame_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

QString QtSoundPlayer::ResourceFor(const QString& name) {
  const QString exact = QStringLiteral(":/sounds/") + name.toUpper() + QStringLiteral(".wav");
  if (QFile::exists(exact)) return exact;
  QDirIterator it(QStringLiteral(":/sounds"));
  while (it.hasNext()) {
    const QString path = it.next();
    if (it.fileInfo().completeBaseName().compare(name, Qt::CaseInsensitive) == 0) return path;
  }
  return QString();
}

void QtSoundPlayer::PrepareAfterFirstFrame() {
  if (prepared_ || waitingForFrame_ || !QCoreApplication::instance()) return;
  waitingForFrame_ = true;
  QCoreApplication::instance()->installEventFilter(this);
}

bool QtSoundPlayer::eventFilter(QObject* watched, QEvent* event) {
  // A widget window draws and shows its first frame while it handles its first expose;
  // what is queued behind that comes after the frame is on the screen.
  if (waitingForFrame_ && event->type() == QEvent::Expose) {
    auto* window = qobject_cast<QWindow*>(watched);
    if (window && window->isExposed()) {
      waitingForFrame_ = false;
      QCoreApplication::instance()->removeEventFilter(this);
      QTimer::singleShot(0, this, &QtSoundPlayer::Prepare);
    }
  }
  return false;
}

void QtSoundPlayer::Prepare() {
  if (prepared_) return;
  prepared_ = true;
  QDirIterator it(QStringLiteral(":/sounds"));
  while (it.hasNext()) {
    const QString path = it.next();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) continue;
    if (auto samples = WaveData::DecodeToUnsigned8Mono(file.readAll(), kSampleRate)) samples_.insert(path, *samples);
  }
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) {
    ReportNoSoundDevice();
    return;
  }
  QAudioFormat format;
  format.setSampleRate(kSampleRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::UInt8);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->setBufferSize(kSampleRate * kBufferMilliseconds / 1000);
}

void QtSoundPlayer::PlayWave(const QString& name) {
  const QString resource = ResourceFor(name);
  if (resource.isEmpty()) return;
  Prepare();
  current_ = resource;
  if (!sink_) return;
  // A fresh stream drops whatever the last one still held: the new sound cuts the old.
  sink_->stop();
  QIODevice* out = sink_->start();
  if (!out) return;
  // The whole sound goes to the server at once, so a busy window cannot starve it. Trailing
  // silence of one buffer, because the server starts a stream only once its buffer is full,
  // and a click is shorter than that.
  out->write(samples_.value(resource) + QByteArray(sink_->bufferSize(), static_cast<char>(0x80)));
}
