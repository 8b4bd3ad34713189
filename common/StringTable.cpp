#include "common/StringTable.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFile>

namespace StringTable {
namespace {

QString Unescape(QStringView text) {
  QString out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c != QLatin1Char('\\') || i + 1 == text.size()) {
      out += c;
      continue;
    }
    const QChar next = text[++i];
    if (next == QLatin1Char('n')) out += QLatin1Char('\n');
    else if (next == QLatin1Char('t')) out += QLatin1Char('\t');
    else if (next == QLatin1Char('\\')) out += QLatin1Char('\\');
    else out += c, out += next;  // an unknown escape stays as written
  }
  return out;
}

const QHash<int, QString>& AllTables() {
  static const QHash<int, QString> all = [] {
    QHash<int, QString> table;
    QDirIterator it(QStringLiteral(":/strings"), QDir::Files);
    QStringList paths;
    while (it.hasNext()) paths << it.next();
    paths.sort();  // a fixed order, so a duplicate id resolves the same way every run
    for (const QString& path : paths) {
      QFile file(path);
      if (!file.open(QIODevice::ReadOnly)) continue;
      table.insert(ParseTable(QString::fromUtf8(file.readAll())));
    }
    return table;
  }();
  return all;
}

}  // namespace

QHash<int, QString> ParseTable(const QString& text) {
  QHash<int, QString> table;
  for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
    if (line.endsWith(QLatin1Char('\r'))) line.chop(1);
    if (line.isEmpty() || line.startsWith(QLatin1Char('#'))) continue;
    const qsizetype tab = line.indexOf(QLatin1Char('\t'));
    if (tab <= 0) continue;
    bool ok = false;
    const int id = line.left(tab).toInt(&ok);
    if (!ok) continue;
    table.insert(id, Unescape(line.mid(tab + 1)));
  }
  return table;
}

}  // namespace StringTable

// The tables hold the English; a translation is found by the English text and the id together.
QString LoadResString(int id) {
  const QString english = StringTable::AllTables().value(id);
  if (english.isEmpty()) return english;
  return QCoreApplication::translate("StringTable", english.toUtf8().constData(), QByteArray::number(id).constData());
}
