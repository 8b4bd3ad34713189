#include "common/QtSoundPlayer.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>
#include <QResource>
#include <cstdio>

#include "common/ModuleSearch.h"
#include "common/WaveData.h"

QtSoundPlayer::QtSoundPlayer() = default;

QtSoundPlayer::~QtSoundPlayer() = default;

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

void QtSoundPlayer::Prepare() {
  if (prepared_) return;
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
  std::fprintf(stderr, "%s\n",
               qPrintable(QCoreApplication::translate("QtServices", "Varnholt: no sound device found; the game plays silently.")));
}
