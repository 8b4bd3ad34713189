#pragma once
// What the Player List grid shows: its columns from the format text, and the cells of a
// player's row.

#include <QString>
#include <array>
#include <vector>

#include "common/PlayerRecord.h"

namespace PlayerGrid {

inline constexpr const char* kFormat =
    "<Double-Click to Select Player|^Sets Played/Won|^Average Score|^Current Ranking|Rec#Holder";
inline constexpr int kColumns = 5;
inline constexpr int kRecordColumn = 4;
// Twips.
inline constexpr int kHeadingHeight = 550;
inline constexpr std::array<int, kColumns> kColumnWidths = {2400, 1200, 900, 900, 500};
inline constexpr int kWidenStep = 15;

enum class Align { General, Left, Centre, Right };

struct Column {
  QString heading;
  Align align = Align::General;
};

// "|" separates the columns; a leading "<" left-aligns, "^" centres and ">" right-aligns one.
std::vector<Column> ParseFormat(const QString& format);

// The number shown by a format of '#' and '0' digits: a '0' is a digit always shown, a '#'
// one shown only when needed, so "###" shows 0 as nothing and "###0" as "0".
QString FormatNumber(int value, const QString& pattern);

std::array<QString, kColumns> RowCells(const PlayerRecord& record, int recordNumber);

// The width of the name column once widened `step` at a time from `nameWidth` for as long as
// the record column, which starts after the others, still begins inside a view `viewWidth`
// wide.
int WidenedNameColumn(int nameWidth, int othersWidth, int viewWidth, int step);

}  // namespace PlayerGrid
