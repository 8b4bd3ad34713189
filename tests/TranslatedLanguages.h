#pragma once
// The languages of the source tree's translations/varnholt_<code>.ts ("de", "fr", ...), so that
// a language a translator adds is held to the same checks without touching the tests.

#include <QDir>
#include <string>
#include <vector>

inline std::vector<std::string> TranslatedLanguages() {
  std::vector<std::string> codes;
  const QDir dir(QStringLiteral(VARNHOLT_SOURCE_DIR "/translations"));
  for (const QString& file : dir.entryList({QStringLiteral("varnholt_*.ts")}, QDir::Files, QDir::Name))
    codes.push_back(file.mid(9).chopped(3).toStdString());
  return codes;
}
