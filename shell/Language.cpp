/*
 * Picks a translation code from an override or the locale variables, and swaps the application's
 * translators to match. Choose expands each wanted name through Candidates and returns the first
 * one found among the available codes. Install keeps the translators and their code in one static
 * that Installed reads. An empty code stands for English throughout.
 */
#include "shell/Language.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace Language {
namespace {

const QString kPrefix = QStringLiteral("varnholt_");

// "de_DE.UTF-8@euro" gives "de_DE" and then "de"; "" or "C" give nothing.
QStringList Candidates(const QString& name) {
  QString tag = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
  tag.replace(QLatin1Char('-'), QLatin1Char('_'));
  if (tag.isEmpty() || tag == QLatin1String("C") || tag == QLatin1String("POSIX")) return {};
  QStringList out{tag};
  const QString language = tag.section(QLatin1Char('_'), 0, 0).toLower();
  // "de" equals its own language part and is listed once; "DE" gives "DE" and then "de".
  if (language != tag) out << language;
  return out;
}

struct Translators {
  QString code;
  // The application does not own installed translators, so they are kept alive here.
  std::unique_ptr<QTranslator> own, toolkit;
};

Translators& InUse() {
  static Translators t;
  return t;
}

}  // namespace

QStringList Available() {
  // Matched by hand: a name filter is a regular expression, and compiling it would map the
  // PCRE library (over 400 kB resident) at every start for a folder of two files.
  QStringList codes;
  // "varnholt_de.qm" loses its prefix and its three-character ending, which leaves "de".
  for (const QString& file : QDir(QStringLiteral(":/i18n")).entryList(QDir::Files))
    if (file.startsWith(kPrefix) && file.endsWith(QLatin1String(".qm"))) codes << file.mid(kPrefix.size()).chopped(3);
  return codes;
}

QString Choose(const QString& override, const std::function<QString(const char*)>& environment,
               const QStringList& available) {
  QStringList wanted;
  if (!override.isEmpty()) {
    wanted << override;
  } else {
    QString locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
      locale = environment(name);
      if (!locale.isEmpty()) break;
    }
    if (Candidates(locale).isEmpty()) return {};
    wanted << environment("LANGUAGE").split(QLatin1Char(':'), Qt::SkipEmptyParts) << locale;
  }
  for (const QString& name : wanted) {
    for (const QString& candidate : Candidates(name)) {
      // English ends the search, since it needs no translation: with LANGUAGE "en:de" the result
      // is English, although German comes next.
      if (candidate.section(QLatin1Char('_'), 0, 0).toLower() == QLatin1String("en")) return {};
      for (const QString& code : available)
        if (code.compare(candidate, Qt::CaseInsensitive) == 0) return code;
    }
  }
  return {};
}

QString Choose(const QString& override) {
  return Choose(override, [](const char* name) { return qEnvironmentVariable(name); }, Available());
}

void Install(const QString& code) {
  Translators& t = InUse();
  if (t.own) QCoreApplication::removeTranslator(t.own.get());
  if (t.toolkit) QCoreApplication::removeTranslator(t.toolkit.get());
  t = Translators{};
  QLocale::setDefault(code.isEmpty() ? QLocale(QLocale::English, QLocale::UnitedStates) : QLocale(code));
  if (code.isEmpty()) return;
  t.own = std::make_unique<QTranslator>();
  // After a failed load the code is still empty from the reset above, so Installed reports
  // English.
  if (!t.own->load(kPrefix + code, QStringLiteral(":/i18n"))) {
    t.own.reset();
    return;
  }
  QCoreApplication::installTranslator(t.own.get());
  t.code = code;
  t.toolkit = std::make_unique<QTranslator>();
  // Without a toolkit translation the game's own texts stay translated.
  if (t.toolkit->load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(t.toolkit.get());
  else
    t.toolkit.reset();
}

QString Installed() { return InUse().code; }

}  // namespace Language
