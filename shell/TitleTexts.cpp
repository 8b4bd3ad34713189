#include "shell/TitleTexts.h"

#include <QCoreApplication>

namespace TitleTexts {

QString HashPattern(int n) { return n == 0 ? QString() : QString::number(n); }

QString VersionCaption(int major, int minor, int revision) {
  return QStringLiteral("Version w") + HashPattern(major) + QLatin1Char('.') + HashPattern(minor) + QLatin1Char('.') +
         HashPattern(revision);
}

QString CopyrightCaption(const QString& notice) { return QChar(0x00A9) + QLatin1Char(' ') + notice; }

QString MailTooltip(const QString& makerName) {
  // The name is filled in after translation, so a translated text can put %1 wherever its grammar
  // needs it.
  return QCoreApplication::translate("frmTitlePage", " Click here to email %1 ").arg(makerName);
}

QString WebTooltip(const QString& makerName) {
  return QCoreApplication::translate("frmTitlePage", " Click here to visit %1's web page ").arg(makerName);
}

QString OverviewText(const QString& introduction) {
  return QCoreApplication::translate("frmNewUser",
                                     "Welcome! Are you a new user? If so, then let's take a moment for a quick overview.") +
         QStringLiteral("\n\n") + introduction;
}

QString DepartureSound(int seconds) {
  if (seconds < 10) return QStringLiteral("whatsup");
  // Seconds 10 to 19 end here; from 20 on the name is empty.
  if (seconds < 20) return QStringLiteral("daffy");
  return QString();
}

}  // namespace TitleTexts
