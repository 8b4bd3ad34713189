#pragma once
// The texts of the summary window that follow from the session's figures.

#include <QDateTime>
#include <QString>

#include "shell/Session.h"

namespace Results {

inline constexpr const char* kPlayersUpdateTitle = "Players Update";

// "Round" or "Set".
QString SummaryKindFor(bool setCompleted);
// "Round Summary", "Set Summary".
QString HeadingFor(const QString& summaryKind);
// "<winner> wins this Round!"
QString CaptionFor(const QString& winnerName, const QString& summaryKind);
// "mm/dd/yy - h:mmam/pm", e.g. "12/18/26 - 1:05pm".
QString FormatSummaryDateTime(const QDateTime& when);
QString PlayersUpdateText(const PerPlayer<QString>& names);

}  // namespace Results
