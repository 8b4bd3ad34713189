// Standings update after a set on a full player file of 999 records: read, record the set,
// re-rank, and replace the file. Prints the median and range over repeated runs, and the
// same for the in-memory part alone.

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <vector>

#include "results/Standings.h"
#include "roster/PlayerFile.h"
#include "shell/Session.h"

namespace {

constexpr int kRecords = 999;
constexpr int kRuns = 200;

// The seed is fixed and std::mt19937 gives the same sequence everywhere, so every run of the
// benchmark starts from the same 999 records.
std::vector<PlayerRecord> FullFile() {
  std::mt19937 engine(2026);
  std::vector<PlayerRecord> records;
  for (int i = 1; i <= kRecords; ++i) {
    PlayerRecord r;
    // Padded to three digits, so 7 gives "Player 007"; main relies on this exact form when it
    // names "Player 500" and "Player 999".
    r.PlayerName = QStringLiteral("Player %1").arg(i, 3, 10, QLatin1Char('0'));
    // Every seventh player has no sets; such a record, like one that draws 0 here, also gets zero
    // wins and a zero average.
    const int played = i % 7 == 0 ? 0 : static_cast<int>(engine() % 300);
    r.SetsPlayed = static_cast<std::int16_t>(played);
    // The modulus is played + 1, so wins run from 0 to played and never exceed it: with 10 sets
    // played the draw is 0 to 10.
    r.SetsWon = static_cast<std::int16_t>(played == 0 ? 0 : engine() % (played + 1));
    r.AverageScore = static_cast<std::int16_t>(played == 0 ? 0 : engine() % 120);
    records.push_back(r);
  }
  Results::ReRank(records);
  return records;
}

struct Figures {
  double median, low, high;
};

// Calls run kRuns times and sorts the durations. With 200 runs the median is element 100, the
// upper of the two middle values. There is no warm-up, so a slow first call counts and can set the
// high figure.
template <typename F>
Figures Time(F&& run) {
  std::vector<double> ms;
  for (int i = 0; i < kRuns; ++i) {
    const auto start = std::chrono::steady_clock::now();
    run();
    const auto end = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
  }
  std::sort(ms.begin(), ms.end());
  return {ms[ms.size() / 2], ms.front(), ms.back()};
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  QTemporaryDir dir;
  if (!dir.isValid() || !QDir::setCurrent(dir.path())) return 1;
  // A relative name, so it lands in the temporary folder made current above; that has to happen
  // before the first write.
  basVarnholt::session().DataFile = QStringLiteral("Varnholt.Data");

  const std::vector<PlayerRecord> start = FullFile();
  if (!Support::ReplacePlayerFile(start)) return 1;

  PerPlayer<QString> names;
  names[1] = QStringLiteral("Player 500");
  names[2] = QStringLiteral("Player 999");
  PerPlayer<std::int16_t> points;
  points[1] = 61;
  points[2] = 48;

  bool ok = true;
  // Each run reads back what the run before it wrote, so the two players' results build up over
  // the runs.
  const Figures whole = Time([&] {
    std::vector<PlayerRecord> records = Support::ReadAllPlayers();
    Results::UpdateStandings(records, names, points, 1);
    // The call stands left of && so that the file is still replaced, and the timing stays
    // comparable, after an earlier run has failed.
    ok = Support::ReplacePlayerFile(records) && ok;
  });
  const Figures logic = Time([&] {
    // Starts from the same records every time; copying all 999 is part of the measured time.
    std::vector<PlayerRecord> records = start;
    Results::UpdateStandings(records, names, points, 1);
  });
  if (!ok || Support::ReadAllPlayers().size() != static_cast<std::size_t>(kRecords)) {
    std::fprintf(stderr, "the player file was not rewritten whole\n");
    return 1;
  }
  std::printf("standings update, %d records, file read + update + atomic replace: median %.3f ms (%.3f .. %.3f) over %d runs\n",
              kRecords, whole.median, whole.low, whole.high, kRuns);
  std::printf("standings update, %d records, in memory only:                   median %.3f ms (%.3f .. %.3f) over %d runs\n",
              kRecords, logic.median, logic.low, logic.high, kRuns);
  return 0;
}
