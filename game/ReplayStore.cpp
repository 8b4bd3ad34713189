/*
 * Saves the log of a set as a file and lists the saved ones. SaveReplay builds a name from the
 * start time and the players, writes the file and then has Prune delete the oldest. ListReplays
 * walks the same folder backwards and lets Describe turn each log it can read into an entry. Both
 * directions depend on file names sorting by date, so a change to FileNameFor affects which
 * replays are deleted.
 */
#include "game/ReplayStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "results/SetPoints.h"
#include "roster/PlayerFile.h"
#include "shell/DataFolder.h"

namespace replay {

namespace {

// Replaces what is not a letter, digit or space by an underscore, then trims and collapses spaces
// and cuts to 20 characters: "A/B  C" becomes "A_B C". A name of spaces alone ends up empty and
// becomes "_".
QString SafeForFileName(const QString& name) {
  QString out;
  for (const QChar c : name) out += c.isLetterOrNumber() || c == QLatin1Char(' ') ? c : QLatin1Char('_');
  out = out.simplified();
  return out.isEmpty() ? QStringLiteral("_") : out.left(20);
}

// The suffix filter also keeps Prune from deleting other files in the folder.
QStringList ReplayFiles(const QString& folder) {
  // Names start with the date, so their order is the sets' order.
  return QDir(folder).entryList({QStringLiteral("*") + QLatin1String(kReplaySuffix)}, QDir::Files, QDir::Name);
}

}  // namespace

QString ReplayFolder() { return DataFolder::PathOf(QStringLiteral("replays")); }

// Converting to UTC keeps the names in order of time when the local clock changes. The time uses
// dots because Windows forbids colons in file names.
QString FileNameFor(const QDateTime& startedUtc, const QString& first, const QString& second) {
  return startedUtc.toUTC().toString(QStringLiteral("yyyy-MM-dd HH.mm.ss ")) + SafeForFileName(first) +
         QStringLiteral(" - ") + SafeForFileName(second) + QLatin1String(kReplaySuffix);
}

bool SaveReplay(const std::string& text, const QDateTime& startedUtc, const QString& first, const QString& second,
                int keep, QString* why) {
  const QString folder = ReplayFolder();
  if (!QDir().mkpath(folder)) {
    if (why) *why = QStringLiteral("The folder %1 could not be made.").arg(QDir::toNativeSeparators(folder));
    return false;
  }
  const QString base = FileNameFor(startedUtc, first, second);
  // A taken name gets a number before the suffix, as in "x.replay", "x (2).replay", "x
  // (3).replay", so ReplayFiles still finds it.
  QString path = folder + QLatin1Char('/') + base;
  // Two sets started in the same second between the same players keep both.
  for (int n = 2; QFileInfo::exists(path); ++n)
    path = folder + QLatin1Char('/') + base.chopped(int(qstrlen(kReplaySuffix))) + QStringLiteral(" (%1)").arg(n) +
           QLatin1String(kReplaySuffix);
  // A failed write returns before Prune, so no older replay is lost for it.
  if (!Support::ReplaceFileWith(path, QByteArray::fromStdString(text))) {
    if (why) *why = Support::LastFileError();
    return false;
  }
  Prune(folder, keep);
  return true;
}

// The list runs from oldest to newest, so deletion starts at the front: with 12 files and keep 10,
// indexes 0 and 1 go. With keep or fewer files nothing happens. keep must not be negative, as it
// bounds the index.
void Prune(const QString& folder, int keep) {
  const QStringList files = ReplayFiles(folder);
  for (qsizetype i = 0; i + keep < files.size(); ++i) QFile::remove(folder + QLatin1Char('/') + files[i]);
}

ReplayEntry Describe(const QString& path, std::string_view text) {
  ReplayEntry e;
  e.path = path;
  // The fixed indexes below rely on a successful parse: header, seed, options and players come
  // first, in the order SetPlay::StartRecording emits them, and an End comes last.
  const LogResult log = ParseLog(text);
  if (!log.ok()) {
    e.error = QStringLiteral("line %1: %2").arg(log.errorLine).arg(QString::fromStdString(log.error));
    return e;
  }
  e.started = QDateTime::fromString(QString::fromStdString(std::get<Header>(log.records[0]).date), Qt::ISODate);
  const auto& players = std::get<Players>(log.records[3]);
  e.first = QString::fromStdString(players.names[0]);
  e.second = QString::fromStdString(players.names[1]);
  e.roundsOfSet = std::get<SetOptions>(log.records[2]).rounds;
  const auto& end = std::get<End>(log.records.back());
  e.completed = end.completed;
  e.rounds = end.state.round;
  if (end.completed) {
    PerPlayer<std::int16_t> points;
    // PerPlayer counts from 1, the arrays in the logged state from 0.
    for (int i = 1; i <= 2; ++i)
      points[i] = Results::SetPointsFor(static_cast<std::int16_t>(end.state.total[static_cast<std::size_t>(i - 1)]),
                                        static_cast<std::int16_t>(end.state.won[static_cast<std::size_t>(i - 1)]));
    e.winner = Results::SetWinner(points) == 1 ? e.first : e.second;
  }
  return e;
}

std::vector<ReplayEntry> ListReplays(const QString& folder) {
  std::vector<ReplayEntry> list;
  const QStringList files = ReplayFiles(folder);
  for (auto it = files.rbegin(); it != files.rend(); ++it) {
    const QString path = folder + QLatin1Char('/') + *it;
    QFile file(path);
    // The size is checked before opening, so an oversized file is not read into memory. Either
    // failure still yields an entry, with its path and error.
    if (file.size() > kMaxReplayBytes || !file.open(QIODevice::ReadOnly)) {
      ReplayEntry e;
      e.path = path;
      e.error = file.size() > kMaxReplayBytes ? QStringLiteral("larger than any replay") : file.errorString();
      list.push_back(e);
      continue;
    }
    const QByteArray bytes = file.readAll();
    list.push_back(Describe(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))));
  }
  return list;
}

}  // namespace replay
