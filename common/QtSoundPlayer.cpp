/*
 * Decodes the embedded sounds once into a table keyed by resource path and plays them through an
 * output made by the audio module. Preparation is triggered by the first exposed window or by the
 * first play, whichever comes first, and prepared_ turns later calls into no-ops. Without an
 * output a play still records the current sound.
 */
#include "common/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <QTimer>
#include <QWindow>
#include <cstdio>

#include "common/ModuleSearch.h"
#include "common/WaveData.h"

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() {
  if (waitingForFrame_ && QCoreApplication::instance()) QCoreApplication::instance()->removeEventFilter(this);
}

QString QtSoundPlayer::ResourceFor(const QString& name) {
  const QString exact = QStringLiteral(":/sounds/") + name.toUpper() + QStringLiteral(".wav");
  if (QFile::exists(exact)) return exact;
  // No exact match, so letter case is ignored: a stored "Ding.wav" asked for as "ding" misses
  // "DING.wav" above and is found here by its base name.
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
      // The zero timer fires only after control returns to the event loop, when this expose has
      // been handled.
      QTimer::singleShot(0, this, &QtSoundPlayer::Prepare);
    }
  }
  // The filter sees the whole application's events, so it must let them through.
  return false;
}

void QtSoundPlayer::Prepare() {
  if (prepared_) return;
  // Set before the work, so a missing module is not looked for again at each play.
  prepared_ = true;
  QDirIterator it(QStringLiteral(":/sounds"));
  while (it.hasNext()) {
    const QString path = it.next();
    // The embedded files stay in place for the program's life: their samples play from there.
    const QResource resource(path);
    std::optional<QByteArray> samples;
    if (resource.compressionAlgorithm() == QResource::Compression::NoCompression)
      samples = WaveData::DecodeLastingToUnsigned8Mono(reinterpret_cast<const char*>(resource.data()),
                                                       resource.size(), kSampleRate);
    else
      samples = WaveData::DecodeToUnsigned8Mono(resource.uncompressedData(), kSampleRate);
    // An undecodable sound stays out of the table, and playing it hands over an empty array.
    if (samples) samples_.insert(path, *samples);
  }
  if (auto create = reinterpret_cast<CreateAudioOutputFunction>(
          ResolveModuleEntry(kAudioModuleName, kCreateAudioOutputSymbol, ModuleFolders())))
    output_.reset(create(kSampleRate));
  if (!output_) ReportNoSoundDevice();
}

void QtSoundPlayer::PlayWave(const QString& name) {
  const QString resource = ResourceFor(name);
  if (resource.isEmpty()) return;
  Prepare();
  current_ = resource;
  if (output_) output_->Play(samples_.value(resource));
}

void ReportNoSoundDevice() {
  static bool shown = false;
  if (shown) return;
  shown = true;
  std::fprintf(stderr, "Varnholt: no sound device found; the game plays silently.\n");
}
