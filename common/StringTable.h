#pragma once
// String resources looked up by number. Every table file under ":/strings/" holds lines of
// "<id><TAB><text>"; in the text "\n" is a line break, "\t" a tab and "\\" a backslash.
// Empty lines and lines starting with '#' are skipped.

#include <QHash>
#include <QString>

namespace StringTable {

// The table one file's text stands for; a later line with the same id wins.
QHash<int, QString> ParseTable(const QString& text);

}  // namespace StringTable

// The text of string resource `id` in the language in use; empty when no table holds it.
QString LoadResString(int id);
