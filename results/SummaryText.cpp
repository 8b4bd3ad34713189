#include "results/SummaryText.h"

namespace Results {

QString SummaryKindFor(bool setCompleted) { return setCompleted ? QStringLiteral("Set") : QStringLiteral("Round"); }

QString HeadingFor(const QString& summaryKind) { return summaryKind + QStringLiteral(" Summary"); }

QString CaptionFor(const QString& winnerName, const QString& summaryKind) {
  return winnerName + QStringLiteral(" wins this ") + summaryKind + QLatin1Char('!');
}

QString FormatSummaryDateTime(const QDateTime& when) {
  const QDate d = when.date();
  const QTime t = when.time();
  const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  return QStringLiteral("%1/%2/%3 - %4:%5%6")
      .arg(d.month(), 2, 10, QLatin1Char('0'))
      .arg(d.day(), 2, 10, QLatin1Char('0'))
      .arg(d.year() % 100, 2, 10, QLatin1Char('0'))
      .arg(hour12)
      .arg(t.minute(), 2, 10, QLatin1Char('0'))
      .arg(t.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

QString PlayersUpdateText(const PerPlayer<QString>& names) {
  return names[1] + QStringLiteral(" & ") + names[2] +
         QStringLiteral("--\nYour overall rating and standing among other players\n"
                        "have been updated and recorded in the Player List.");
}

}  // namespace Results
