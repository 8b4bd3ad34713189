/*
 * Turns the outcome of a round or a set into a remark. ChooseRemark first sorts the situation into
 * a category; the caption, the range of string ids and the sound then follow from it. Only the id
 * is drawn at random, while the sound depends on the seconds passed in. Nothing is kept between
 * calls.
 */
#include "results/Remarks.h"

#include <QCoreApplication>

#include "common/Players.h"
#include "common/Standard.h"

namespace Results {

RemarkCategory CategoryFor(const RemarkSituation& s) {
  if (s.SetCompleted) return RemarkCategory::EndOfSet;
  if (s.SelfHit) return RemarkCategory::SelfHit;
  // The computer is looked for only in slot 2, so the categories by shot count are reached only
  // when player 2 has another name.
  if (s.PlayerNames[2] == QLatin1String(kComputerName))
    return s.RoundWinner == 2 ? RemarkCategory::ComputerWon : RemarkCategory::ComputerLost;
  const std::int16_t shots = s.ShotsFired[s.RoundWinner];
  if (shots == 1) return RemarkCategory::OneShot;
  if (shots == 2) return RemarkCategory::TwoShots;
  if (shots == 3) return RemarkCategory::ThreeShots;
  if (shots >= 4) return RemarkCategory::FourOrMoreShots;
  return RemarkCategory::NoShot;
}

RemarkRange RangeOf(RemarkCategory category) {
  switch (category) {
    case RemarkCategory::EndOfSet: return {2700, 2711};
    case RemarkCategory::SelfHit: return {2000, 2023};
    case RemarkCategory::ComputerWon: return {2100, 2134};
    case RemarkCategory::ComputerLost: return {2200, 2219};
    case RemarkCategory::OneShot: return {2300, 2313};
    case RemarkCategory::TwoShots: return {2400, 2418};
    case RemarkCategory::ThreeShots: return {2500, 2521};
    case RemarkCategory::FourOrMoreShots: return {2600, 2622};
    case RemarkCategory::NoShot: break;
  }
  // The default range 0 to -1 is empty, so ChooseRemark draws no number and the id stays 0.
  return {};
}

QString SoundAfterRemark(RemarkCategory category, int seconds) {
  if (category == RemarkCategory::ComputerWon) {
    // Seconds 30 to 59 fall through to no sound, so half of each minute is silent after a win.
    if (seconds < 10) return QStringLiteral("gameover");
    if (seconds < 20) return QStringLiteral("woody");
    if (seconds < 30) return QStringLiteral("beep");
  } else if (category == RemarkCategory::ComputerLost && seconds < 5) {
    return QStringLiteral("contempt");
  }
  return QString();
}

QString FrameCaptionFor(RemarkCategory category, const RemarkSituation& s) {
  QString addressee;
  switch (category) {
    case RemarkCategory::EndOfSet: return QString();
    // 3 minus the winner is the other player: winner 2 gives 3 - 2 = 1.
    case RemarkCategory::SelfHit: addressee = s.PlayerNames[3 - s.RoundWinner]; break;
    case RemarkCategory::ComputerWon:
    case RemarkCategory::ComputerLost: addressee = s.PlayerNames[1]; break;
    default: addressee = s.PlayerNames[s.RoundWinner]; break;
  }
  return QCoreApplication::translate("frmSummary", kRemarkFrameCaption).arg(ShownPlayerName(addressee));
}

Remark ChooseRemark(const RemarkSituation& situation, RandomSource& random, int seconds) {
  Remark remark;
  remark.category = CategoryFor(situation);
  remark.frameCaption = FrameCaptionFor(remark.category, situation);
  const RemarkRange range = RangeOf(remark.category);
  if (!range.empty()) remark.id = Standard::RandomInt(random, range.first, range.last);
  remark.sound = SoundAfterRemark(remark.category, seconds);
  return remark;
}

}  // namespace Results
