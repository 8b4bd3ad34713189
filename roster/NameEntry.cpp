/*
 * Trims and shortens typed names and tests whether the player file can keep them unchanged.
 */
#include "roster/NameEntry.h"

#include "roster/Windows1252.h"

namespace NameEntry {

QString TrimSpaces(const QString& text) {
  qsizetype from = 0;
  qsizetype to = text.size();
  while (from < to && text[from] == QLatin1Char(' ')) ++from;
  while (to > from && text[to - 1] == QLatin1Char(' ')) --to;
  // Text of spaces alone leaves from equal to to, which gives an empty name.
  return text.mid(from, to - from);
}

// Trimming before the cut keeps leading spaces from using up the 20 characters.
QString CleanEntry(const QString& typed) { return TrimSpaces(TrimSpaces(typed).left(kMaxNameLength)); }

bool IsStorable(const QString& name) {
  for (QChar c : name) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x7F || (u >= 0x80 && u <= 0x9F)) return false;
  }
  return Windows1252::CanEncode(name);
}

}  // namespace NameEntry
