// libFuzzer target for the player file: any bytes on disk read without a crash, count by
// their whole records, and survive a delete without losing a whole record.
// Built outside the normal build by build.sh (it needs clang's -fsanitize=fuzzer).

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <cstdint>
#include <cstdlib>
#include <unistd.h>

#include "roster/PlayerFile.h"
#include "shell/Session.h"

namespace basVarnholt {
Session& session() {
  static Session s;
  return s;
}
}  // namespace basVarnholt

namespace {

void Check(bool ok) {
  if (!ok) std::abort();
}

QByteArray Contents(const char* path) {
  QFile f(QString::fromLatin1(path));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void EnterScratchFolder() {
  static bool done = false;
  if (done) return;
  char folder[] = "/tmp/varnholt-fuzz-XXXXXX";
  Check(mkdtemp(folder) != nullptr);
  Check(chdir(folder) == 0);
  done = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EnterScratchFolder();
  auto& s = basVarnholt::session();
  s.DataFile = QStringLiteral("Varnholt.Data");
  Support::ResetPlayerFileState();
  QDir here(QStringLiteral("."));
  for (const QString& f : here.entryList(QDir::Files)) here.remove(f);
  const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  {
    QFile f(s.DataFile);
    Check(f.open(QIODevice::WriteOnly));
    Check(f.write(bytes) == bytes.size());
  }

  Check(Support::OpenPlayerFile());
  const std::int16_t count = s.NumPlayers;
  Check(count == Support::RecordCountFor(bytes.size()));
  for (std::int16_t i = 1; i <= count; ++i) Check(Support::ReadPlayerRecord(i));
  Support::ClosePlayerFile();
  const auto all = Support::ReadAllPlayers();
  Check(all.size() == static_cast<std::size_t>(count));
  if (count == 0) return 0;

  // A delete takes the first player of the name (a made-up file may repeat one).
  const QString name = all[data[0] % count].PlayerName;
  std::int16_t doomed = 1;
  while (all[static_cast<std::size_t>(doomed - 1)].PlayerName != name) ++doomed;
  Check(Support::DeletePlayer(name));
  const auto after = Support::ReadAllPlayers();
  Check(after.size() == static_cast<std::size_t>(count - 1));
  for (std::size_t i = 0, k = 0; i < all.size(); ++i) {
    if (static_cast<std::int16_t>(i + 1) == doomed) continue;
    Check(after[k].PlayerName == all[i].PlayerName && after[k].SetsPlayed == all[i].SetsPlayed &&
          after[k].Reserved == all[i].Reserved);
    ++k;
  }
  if (Support::IsDamagedLength(bytes.size())) Check(Contents("Varnholt.Data.damaged") == bytes);
  return 0;
}
