/*
 * Replays a move log's records through a private game::SetPlay and stops at the first one that
 * cannot be repeated or whose digest differs. Verify parses the text, PlayModel hands the records
 * to a ModelRun, and VerifyFile adds the reading of a file and a one-line report. ModelRun takes
 * the window's part in the turn protocol: it brings the random stream to an event's logged count,
 * then performs the event. The first four records must be the header, seed, options and players,
 * since the setup fetches them by position.
 */
#include "game/SetReplay.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "common/Random.h"
#include "common/Services.h"
#include "game/SetPlay.h"

namespace replay {

namespace {

// A replay's clock stands still: the log says when things happened.
class StillClock : public Clock {
 public:
  QDateTime Now() const override { return now_; }

 private:
  QDateTime now_ = QDateTime::fromSecsSinceEpoch(0, Qt::UTC);
};

const auto kBlack = [](int, int) { return game::Rgb{}; };

class ModelRun {
 public:
  ModelRun(const std::vector<Record>& records, const std::function<void(const game::SetPlay&)>& roundStarted)
      : records_(records), roundStarted_(roundStarted) {}

  // Good for one call, because the outcome, with the session play_ works on, is moved out at the
  // end.
  ReplayOutcome Run() {
    ApplyPlayers(records_, out_.session);
    const auto& options = std::get<SetOptions>(records_[2]);
    windOn_ = options.wind;
    play_.UseSeed(std::get<Seed>(records_[1]).seed);
    play_.StartSet();
    StartRound();
    for (index_ = 4; index_ < records_.size() && out_.status == ReplayOutcome::Agree; ++index_)
      std::visit([this](const auto& r) { Apply(r); }, records_[index_]);
    out_.completed = out_.session.SetCompleted;
    return std::move(out_);
  }

 private:
  // std::visit needs an overload for each record type, so those with nothing to do here are empty.
  // The digest after a shot is read by Apply(const Shot&).
  void Apply(const Header&) {}
  void Apply(const Seed&) {}
  void Apply(const SetOptions&) {}
  void Apply(const Players&) {}
  void Apply(const Digest&) {}

  void Apply(const Hazard& h) {
    if (!HumanWaiting("hazard") || !Skip(h.draws)) return;
    const bool meteor = h.kind == HazardKind::Meteor;
    const bool started = meteor ? play_.ReplayMeteor(kBlack).has_value() : play_.ReplayLightning(h.sound).has_value();
    if (!started) return Differs("draws", meteor ? "no meteor falls here" : "no lightning strikes here");
    // With nothing to draw, the hazard ends at once, which puts the phase back to AwaitingHuman
    // for the next record.
    meteor ? play_.EndMeteor() : play_.EndLightning();
  }

  void Apply(const WindChange& w) {
    if (!HumanWaiting("wind") || !Skip(w.draws)) return;
    play_.SetWindOn(w.on);
    windOn_ = w.on;
  }

  void Apply(const Shot& s) {
    // Stays true on the early returns below, so that Differs counts the shot being attempted: with
    // 4 shots fired in the round, a refused one is reported as shot 5.
    aiming_ = true;
    if (play_.phase() != game::Phase::AwaitingHuman && play_.phase() != game::Phase::ComputerThinking)
      return Differs("player", "no one is to shoot here");
    if (s.player != play_.Turn()) return Differs("player", "it is the other player's turn");
    // Must come before ComputerDecision, so that anything the decision draws starts at the logged
    // count.
    if (!Skip(s.draws)) return;
    if (play_.IsComputerTurn()) {
      if (!s.aimFrom) return Differs("from", "the computer's shot says nothing of where it aimed from");
      // Made again from the logged slider positions, so a change in the aiming logic shows up
      // here, before the shot is fired.
      const AimResult aim = play_.ComputerDecision({(*s.aimFrom)[0], 100, 999}, {(*s.aimFrom)[1], 10, 90});
      if (aim.speed != s.speed) return Differs("speed", "the computer aims at another speed");
      if (aim.angle != s.angle) return Differs("angle", "the computer aims at another angle");
    }
    aiming_ = false;
    play_.Fire(s.speed, s.angle);
    const game::AfterShot after = play_.Resolve();
    const StateDigest now = play_.Digest();
    // A difference is named at the shot, the line that says what was done.
    if (index_ + 1 >= records_.size() || !std::holds_alternative<Digest>(records_[index_ + 1]))
      return Differs("digest", "the shot has no digest");
    const std::string field = FirstDifference(std::get<Digest>(records_[index_ + 1]).state, now);
    if (!field.empty()) return Differs(field, "");
    // Steps over the digest just compared: a shot at index 7 has its digest at 8, and the loop
    // goes on at 9. Done after the comparison, so a difference still names the shot's line.
    ++index_;
    if (after == game::AfterShot::EndRound) return EndRound();
    BeginTurn();
  }

  void Apply(const Quit& q) {
    if (!Skip(q.draws)) return;
    play_.Quit();
  }

  void Apply(const End& e) {
    if (e.completed != out_.session.SetCompleted)
      return Differs("completed", e.completed ? "the set is not over here" : "the set is over before this");
    const std::string field = FirstDifference(e.state, play_.Digest());
    if (!field.empty()) Differs(field, "");
  }

  void StartRound() {
    play_.StartRound(windOn_);
    if (roundStarted_) roundStarted_(play_);
    BeginTurn();
  }
  void BeginTurn() {
    if (play_.BeginTurn() == game::TurnStart::NoMen) EndRound();
  }
  // Goes straight on to the next round, as no summary is shown. The recursion through StartRound
  // and BeginTurn stops once a player with men is to move, or after the last round.
  void EndRound() {
    play_.EndRound();
    if (play_.LastRound()) {
      play_.EndSet();
    } else {
      StartRound();
    }
  }

  bool HumanWaiting(const char* what) {
    if (play_.phase() == game::Phase::AwaitingHuman) return true;
    Differs("player", std::string("a ") + what + " where no player is to move");
    return false;
  }
  bool Skip(std::uint64_t draws) {
    if (play_.SkipTo(draws)) return true;
    Differs("draws", "");
    return false;
  }
  void Differs(const std::string& field, const std::string& why) {
    out_.status = ReplayOutcome::Disagree;
    out_.round = play_.RoundNumber();
    // A shot that could not be fired is named all the same.
    out_.shot = out_.session.ShotsFired[1] + out_.session.ShotsFired[2] + (aiming_ ? 1 : 0);
    out_.field = field;
    out_.line = static_cast<int>(index_) + 1;
    out_.message = "round " + std::to_string(out_.round) + ", shot " + std::to_string(out_.shot) + ": " + field +
                   " differs" + (why.empty() ? "" : " (" + why + ")") + " at line " + std::to_string(out_.line);
  }

  const std::vector<Record>& records_;
  const std::function<void(const game::SetPlay&)>& roundStarted_;
  ReplayOutcome out_;
  StillClock clock_;
  MersenneRandom unused_{0};
  // Must stay below out_, unused_ and clock_: members are built in declaration order, and the set
  // is given references to all three.
  game::SetPlay play_{out_.session, unused_, clock_};
  bool windOn_ = false;
  bool aiming_ = false;
  std::size_t index_ = 0;
};

}  // namespace

void ApplyPlayers(const std::vector<Record>& records, basVarnholt::Session& s) {
  const auto& options = std::get<SetOptions>(records[2]);
  const auto& players = std::get<Players>(records[3]);
  s.NumRounds = static_cast<std::int16_t>(options.rounds);
  s.ScreenSize = static_cast<std::int16_t>(options.field);
  // The session counts players from 1, the log's names from 0.
  for (int i = 1; i <= 2; ++i)
    s.PlayerNames[i] = QString::fromStdString(players.names[static_cast<std::size_t>(i - 1)]);
  s.SkillLevel = static_cast<std::int16_t>(players.skill);
}

ReplayOutcome PlayModel(const std::vector<Record>& records,
                        const std::function<void(const game::SetPlay&)>& roundStarted) {
  return ModelRun(records, roundStarted).Run();
}

ReplayOutcome Verify(std::string_view text) {
  const LogResult log = ParseLog(text);
  if (!log.ok()) {
    ReplayOutcome out;
    out.status = ReplayOutcome::Unreadable;
    out.line = log.errorLine;
    out.message = "line " + std::to_string(log.errorLine) + ": " + log.error;
    return out;
  }
  return PlayModel(log.records);
}

FileCheck VerifyFile(const QString& path) {
  const QString shown = QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
  QFile file(path);
  FileCheck check;
  if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
    // Both values go in with one arg call, so a %1 or %2 in the path is not taken for a
    // placeholder.
    check.text = QStringLiteral("%1: cannot be read (%2)").arg(shown, file.exists() ? file.errorString() : QStringLiteral("no such file"));
    return check;
  }
  // Checked before readAll, so an oversized file is not loaded into memory.
  if (file.size() > kMaxReplayBytes) {
    check.text = QStringLiteral("%1: not a replay (larger than any replay)").arg(shown);
    return check;
  }
  const QByteArray bytes = file.readAll();
  const ReplayOutcome out = Verify(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  check.exitCode = out.status;
  if (out.status == ReplayOutcome::Agree) {
    check.text = QStringLiteral("%1: every digest agrees (%2)")
                     .arg(shown, out.completed ? QStringLiteral("a whole set") : QStringLiteral("a set left before its end"));
  } else {
    check.text = QStringLiteral("%1: %2").arg(shown, QString::fromStdString(out.message));
  }
  return check;
}

}  // namespace replay
