/*
 * Builds the texts of the summary window from values the caller passes in. SummaryKindFor gives
 * the untranslated key that HeadingFor and CaptionFor compare with "Set"; a key other than that
 * gets the round's wording. Player names go through ShownPlayerName before they enter a sentence.
 */
#include "results/SummaryText.h"

#include <QCoreApplication>

#include "common/Players.h"

namespace Results {

QString SummaryKindFor(bool setCompleted) { return setCompleted ? QStringLiteral("Set") : QStringLiteral("Round"); }

// The kind stays English (it is what the code compares); the languages word each whole text.
QString HeadingFor(const QString& summaryKind) {
  return summaryKind == QLatin1String("Set") ? QCoreApplication::translate("frmSummary", "Set Summary")
                                             : QCoreApplication::translate("frmSummary", "Round Summary");
}

QString CaptionFor(const QString& winnerName, const QString& summaryKind) {
  const QString shown = ShownPlayerName(winnerName);
  return summaryKind == QLatin1String("Set") ? QCoreApplication::translate("frmSummary", "%1 wins this Set!").arg(shown)
                                             : QCoreApplication::translate("frmSummary", "%1 wins this Round!").arg(shown);
}

QString FormatSummaryDateTime(const QDateTime& when) {
  const QDate d = when.date();
  const QTime t = when.time();
  // Hour 0 and hour 12 both show as 12, and 13 shows as 1.
  const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  // Each arg call fills the lowest marker left, so the calls must stay in the order of the
  // numbers.
  return QStringLiteral("%1/%2/%3 - %4:%5%6")
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.day(), 2, 10, QLatin1Char('0'))
      .arg(d.year() % 100, 2, 10, QLatin1Char('0'))
      .arg(hour12)
      .arg(t.minute(), 2, 10, QLatin1Char('0'))
      .arg(t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString PlayersUpdateText(const PerPlayer<QString>& names) {
  // Both names go in with one arg call, so a name that contains "%2" is not filled in itself.
  return QCoreApplication::translate("frmSummary",
                                     "%1 & %2--\nYour overall rating and standing among other players\n"
                                     "have been updated and recorded in the Player List.")
      .arg(ShownPlayerName(names[1]), ShownPlayerName(names[2]));
}

}  // namespace Results
