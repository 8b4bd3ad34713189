#pragma once
// What a typed player name becomes before it is checked against the list.

#include <QString>

namespace NameEntry {

inline constexpr int kMaxNameLength = 20;

// Leading and trailing spaces removed; other white space is part of the name.
QString TrimSpaces(const QString& text);

// Trimmed, then cut to its first 20 characters. A cut that ends in a space loses that
// space as well: the file cannot keep it, and keeping it would let a second, equal name in.
QString CleanEntry(const QString& typed);

// True when the player file can hold the name exactly: one byte per character in its
// code page and no control characters.
bool IsStorable(const QString& name);

}  // namespace NameEntry
