/*
 * Turns the grid's format text into columns, a player's record into cell texts and the room left
 * in the view into a width for the name column. The functions hold no state and depend on their
 * arguments alone.
 */
#include "roster/PlayerGrid.h"

#include <QStringList>
#include <cstdlib>

namespace PlayerGrid {

std::vector<Column> ParseFormat(const QString& format) {
  std::vector<Column> columns;
  for (const QString& part : format.split(QLatin1Char('|'))) {
    Column c;
    c.heading = part;
    if (!part.isEmpty()) {
      const QChar lead = part.front();
      const Align align = lead == QLatin1Char('<')   ? Align::Left
                          : lead == QLatin1Char('^') ? Align::Centre
                          : lead == QLatin1Char('>') ? Align::Right
                                                     : Align::General;
      // Without a mark the first character belongs to the heading, so "Rec#Holder" stays whole and
      // General.
      if (align != Align::General) {
        c.align = align;
        c.heading = part.mid(1);
      }
    }
    columns.push_back(c);
  }
  return columns;
}

QString FormatNumber(int value, const QString& pattern) {
  const int minimumDigits = static_cast<int>(pattern.count(QLatin1Char('0')));
  QString digits = value == 0 ? QString() : QString::number(std::abs(value));
  // Zero starts as an empty text, so the zeros in the pattern alone decide what shows: "###"
  // leaves nothing, "###0" pads to "0".
  if (digits.size() < minimumDigits) digits = QString(minimumDigits - digits.size(), QLatin1Char('0')) + digits;
  return value < 0 ? QLatin1Char('-') + digits : digits;
}

std::array<QString, kColumns> RowCells(const PlayerRecord& record, int recordNumber) {
  return {record.PlayerName,
          FormatNumber(record.SetsPlayed, QStringLiteral("###0")) + QLatin1Char('/') +
              FormatNumber(record.SetsWon, QStringLiteral("###0")),
          FormatNumber(record.AverageScore, QStringLiteral("###")),
          FormatNumber(record.Ranking, QStringLiteral("###")), QString::number(recordNumber)};
}

int WidenedNameColumn(int nameWidth, int othersWidth, int viewWidth, int step) {
  const int missing = viewWidth - (nameWidth + othersWidth);
  if (missing <= 0 || step <= 0) return nameWidth;
  // Rounds up to whole steps: widths 2400 and 3500 in a view of 6000 miss 100, which at step 15
  // takes 7 steps and gives 2505.
  return nameWidth + (missing + step - 1) / step * step;
}

}  // namespace PlayerGrid
