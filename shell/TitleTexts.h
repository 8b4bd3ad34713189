#pragma once
// The texts of the title page and the first-run overview.

#include <QString>

namespace TitleTexts {

// A number in the "##" pattern: decimal without leading zeros, and no digit at all for 0.
QString HashPattern(int n);
// "Version w" + major "." minor "." revision, each in that pattern: 1.0.5 reads "Version w1..5".
QString VersionCaption(int major, int minor, int revision);
// The legal notice preceded by its sign.
QString CopyrightCaption(const QString& notice);
QString MailTooltip(const QString& makerName);
QString WebTooltip(const QString& makerName);
// The greeting, two line breaks, then the game's introduction.
QString OverviewText(const QString& introduction);

// The sound that sees the player off the title page at the given seconds (0..59); empty for none.
QString DepartureSound(int seconds);

}  // namespace TitleTexts
