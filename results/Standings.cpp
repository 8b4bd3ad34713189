#include "results/Standings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "common/CNumbers.h"

namespace Results {
namespace {

std::int16_t ToInt16(std::int64_t v) { return static_cast<std::int16_t>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX)); }

// The number a formatted key reads as. Sorting by it equals sorting by the text for keys of
// 0 to 9999.99 and keeps keys of five digits or with a sign in numeric order too.
double SortValue(const QString& formatted) { return CNumbers::ReadDouble(formatted.toLatin1().constData()); }

}  // namespace

float RatingKey(const PlayerRecord& r) {
  if (r.SetsPlayed < 1) return kUnplayedKey;
  const double p = r.SetsPlayed;
  const double w = r.SetsWon;
  const double a = r.AverageScore;
  const double key = 1000.0 - a * (w + 0.01) / (p + 0.01) + (w + 0.05) + (p + 0.025);
  return static_cast<float>(key);
}

QString FormatKey(float key) {
  const double value = key;
  // printf would send an exact half (981.125) to the even side; keys round halves up. A
  // float times 100 is exact in a double, so the half is seen as it is.
  const double cents = std::round(std::fabs(value) * 100.0);
  QString formatted = QString::fromStdString(CNumbers::Format("%07.2f", cents / 100.0));
  if (std::signbit(value) && formatted != QLatin1String("0000.00")) formatted.prepend(QLatin1Char('-'));
  return formatted;
}

void RecordSetResult(std::vector<PlayerRecord>& records, const PerPlayer<QString>& names,
                     const PerPlayer<std::int16_t>& setPoints, std::int16_t setWinner, int onlyPlayer) {
  for (PlayerRecord& r : records) {
    for (int i = 1; i <= 2; ++i) {
      if (r.PlayerName != names[i] || (onlyPlayer != 0 && i != onlyPlayer)) continue;
      // A damaged record with a negative count starts again from none, so the average
      // below never divides by zero.
      const std::int64_t played = std::max<std::int64_t>(0, r.SetsPlayed);
      std::int64_t total = std::max<std::int64_t>(1, played * r.AverageScore);
      total += setPoints[i];
      const std::int64_t nowPlayed = std::min<std::int64_t>(played + 1, INT16_MAX);
      r.SetsPlayed = static_cast<std::int16_t>(nowPlayed);
      r.AverageScore = ToInt16(total / nowPlayed);
      if (i == setWinner) r.SetsWon = ToInt16(static_cast<std::int64_t>(r.SetsWon) + 1);
    }
  }
}

void ReRank(std::vector<PlayerRecord>& records) {
  struct Entry {
    double key;
    std::size_t record;
  };
  std::vector<Entry> sortList;
  sortList.reserve(records.size());
  for (std::size_t r = 0; r < records.size(); ++r) sortList.push_back({SortValue(FormatKey(RatingKey(records[r]))), r});
  std::stable_sort(sortList.begin(), sortList.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });

  std::vector<PlayerRecord> ranked;
  ranked.reserve(records.size());
  for (std::size_t k = 0; k < sortList.size(); ++k) {
    PlayerRecord r = records[sortList[k].record];
    r.Ranking = r.SetsPlayed < 1 ? 0 : ToInt16(static_cast<std::int64_t>(k) + 1);
    ranked.push_back(std::move(r));
  }
  records = std::move(ranked);
}

void UpdateStandings(std::vector<PlayerRecord>& records, const PerPlayer<QString>& names,
                     const PerPlayer<std::int16_t>& setPoints, std::int16_t setWinner, int onlyPlayer) {
  RecordSetResult(records, names, setPoints, setWinner, onlyPlayer);
  if (records.size() != 1) ReRank(records);
}

}  // namespace Results
