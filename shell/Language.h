#pragma once
// The language the game speaks: chosen once at start from --lang or the desktop's locale, and
// English wherever no translation fits. Only texts follow it; files, settings and the rules'
// numbers never do.

#include <QString>
#include <QStringList>
#include <functional>

namespace Language {

// The languages with a translation built in ("de", "fr", ...); English is always there besides.
QStringList Available();

// The translation to use, or "" for English. `override` is --lang's value; otherwise the
// variables are read as gettext does: LANGUAGE's list first, unless the locale (the first of
// LC_ALL, LC_MESSAGES, LANG that is set) is C or POSIX.
QString Choose(const QString& override, const std::function<QString(const char*)>& environment,
               const QStringList& available);
QString Choose(const QString& override);

// Replaces the translations in use by those of `code` ("" for English), the toolkit's own
// dialogs included where the system has them.
void Install(const QString& code);
QString Installed();

}  // namespace Language
