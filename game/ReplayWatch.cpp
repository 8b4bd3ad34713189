/*
 * Drives a set in the game window from a recorded log. Offer parks a replay until Take builds a
 * watcher from it, which saves the session and sets it up for the logged players. From then on
 * next_ points at the record to come: HumanTurn schedules it, Step carries it out through the
 * callbacks in moves_, and CheckShot compares the outcome with the log and moves on. The callbacks
 * must be set before the first Step, and the destructor puts the session back.
 */
#include "game/ReplayWatch.h"

#include <QLabel>
#include <QTimer>
#include <algorithm>
#include <optional>

#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Twips.h"
#include "game/SetPlay.h"
#include "game/SetReplay.h"
#include "shell/WindowNames.h"

namespace {

struct Pending {
  std::vector<replay::Record> records;
  QString path;
};

// Holds one replay at a time, so a second Offer before Take replaces the first.
std::optional<Pending>& Offered() {
  static std::optional<Pending> pending;
  return pending;
}

// The longest pause a replay keeps between two moves at game speed 50.
constexpr std::int64_t kLongestPauseMs = 1500;

}  // namespace

void ReplayWatch::Offer(std::vector<replay::Record> records, const QString& path) {
  Offered() = Pending{std::move(records), path};
}

std::unique_ptr<ReplayWatch> ReplayWatch::Take() {
  if (!Offered()) return nullptr;
  Pending pending = std::move(*Offered());
  // Moving the contents out leaves the optional engaged; without the reset the next Take would
  // return an emptied replay.
  Offered().reset();
  return std::unique_ptr<ReplayWatch>(new ReplayWatch(std::move(pending.records), pending.path));
}

// The session is copied in the initializer list, before the body overwrites its players and sets
// Watching, so the destructor can undo both.
ReplayWatch::ReplayWatch(std::vector<replay::Record> records, QString path)
    : records_(std::move(records)), path_(std::move(path)), saved_(basVarnholt::session()) {
  auto& s = basVarnholt::session();
  replay::ApplyPlayers(records_, s);
  s.Watching = true;
  timer_ = new QTimer(this);
  timer_->setSingleShot(true);
  connect(timer_, &QTimer::timeout, this, [this] { Step(); });
}

ReplayWatch::~ReplayWatch() {
  // The viewer's game speed stays theirs; everything the set wrote goes back as it was.
  const std::int32_t speed = basVarnholt::session().GameSpeed;
  basVarnholt::session() = saved_;
  // While hurrying, the session holds the 99 set by NextRound, which is not the viewer's choice,
  // so the speed from before the replay returns. Otherwise a speed of 70 chosen while watching
  // stays 70.
  basVarnholt::session().GameSpeed = hurry_ ? saved_.GameSpeed : speed;
}

const replay::SetOptions& ReplayWatch::Options() const { return std::get<replay::SetOptions>(records_[2]); }

std::uint64_t ReplayWatch::Seed() const { return std::get<replay::Seed>(records_[1]).seed; }

// Null once the log is used up.
const replay::Record* ReplayWatch::Current() const { return next_ < records_.size() ? &records_[next_] : nullptr; }

void ReplayWatch::BuildBar(QWidget* window, const QRect& bar, int secondMs) {
  secondMs_ = secondMs;
  const double k = PixelsPerTwip(nullptr);
  const auto px = [k](int twips) { return static_cast<int>(std::lround(twips * k)); };
  const int w = 1500, gap = 105;
  const char* captions[3] = {"&Pause", "&Next Shot", "Next &Round"};
  ZorButton** buttons[3] = {&cmdPause_, &cmdNextShot_, &cmdNextRound_};
  const char* names[3] = {"cmdPause", "cmdNextShot", "cmdNextRound"};
  for (int i = 0; i < 3; ++i) {
    ZorButton* b = new ZorButton(window);
    b->LoadLayout(QString::fromLatin1(WindowNames::kPlayGame), QString::fromLatin1(names[i]));
    b->SetCaption(QString::fromLatin1(captions[i]));
    b->setObjectName(QString::fromLatin1(names[i]));
    // Buttons start 1605 twips apart, at offsets 0, 1605 and 3210; the label follows at 4815.
    b->setGeometry(px(bar.left() + i * (w + gap)), px(bar.top()), px(w), px(bar.height()));
    // A child added to a window that is already visible stays hidden until shown.
    b->show();
    *buttons[i] = b;
  }
  connect(cmdPause_, &ZorButton::Click, this, &ReplayWatch::Pause);
  connect(cmdNextShot_, &ZorButton::Click, this, &ReplayWatch::NextShot);
  connect(cmdNextRound_, &ZorButton::Click, this, &ReplayWatch::NextRound);
  label_ = PlainLabel(new QLabel(window));
  label_->setObjectName(QStringLiteral("labelReplay"));
  label_->setText(QStringLiteral("Watching a replay"));
  const int left = bar.left() + 3 * (w + gap);
  label_->setGeometry(px(left), px(bar.top()), px(bar.right() - left), px(bar.height()));
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->show();
}

void ReplayWatch::HumanTurn(const game::SetPlay& play) {
  play_ = &play;
  const replay::Record* r = Current();
  if (!r) return;
  // A record without a time keeps this default and so gets no pause.
  std::int64_t at = sinceTurn_;
  std::visit(
      [&at](const auto& rec) {
        if constexpr (requires { rec.ms; }) at = rec.ms;
      },
      *r);
  const std::int32_t speed = std::clamp(basVarnholt::session().GameSpeed, 1, 99);
  // The gap since the previous move is cut to 1500 ms and scaled by speed: a gap of 4000 ms at
  // speed 75 gives 1500 * 25 / 50 = 750. Multiplying before dividing keeps the integer result from
  // dropping to zero too early.
  const std::int64_t pause = std::clamp<std::int64_t>(at - sinceTurn_, 0, kLongestPauseMs) * (100 - speed) / 50;
  waiting_ = true;
  // When paused no timer starts, but waiting_ stays set, so Pause or NextShot can make the move
  // later.
  if (!paused_) timer_->start(hurry_ ? 0 : static_cast<int>(pause * secondMs_ / 1000));
}

void ReplayWatch::Step() {
  // Cleared before the move, because the move may lead to HumanTurn, which sets it again.
  waiting_ = false;
  const replay::Record* r = Current();
  if (!r || !play_) return;
  if (const auto* h = std::get_if<replay::Hazard>(r)) {
    // Advanced before the callback, so a HumanTurn that follows sees the next record.
    ++next_;
    sinceTurn_ = h->ms;
    return h->kind == replay::HazardKind::Meteor ? moves_.meteor(h->draws) : moves_.lightning(h->draws, h->sound);
  }
  if (const auto* w = std::get_if<replay::WindChange>(r)) {
    ++next_;
    sinceTurn_ = w->ms;
    moves_.wind(w->draws, w->on);
    // A wind change does not end the turn, so the next record is scheduled from here.
    return HumanTurn(*play_);
  }
  if (const auto* s = std::get_if<replay::Shot>(r)) {
    // next_ stays on the shot; CheckShot needs it there and steps past it.
    return moves_.shoot(s->draws, s->speed, s->angle);
  }
  if (std::holds_alternative<replay::Quit>(*r)) return moves_.leave();
  moves_.disagree(QStringLiteral("the log has no move where a player is to move"));
}

// Expects a Shot followed by its Digest, the pair that SetPlay's Fire and Resolve emit for people
// and computer alike. If the pair is missing, "shot" is reported as the difference. After a
// mismatch next_ stays where it is.
bool ReplayWatch::CheckShot(const game::SetPlay& play) {
  const replay::Record* r = Current();
  const bool shot = r && std::holds_alternative<replay::Shot>(*r) && next_ + 1 < records_.size() &&
                    std::holds_alternative<replay::Digest>(records_[next_ + 1]);
  const std::string field = shot ? replay::FirstDifference(std::get<replay::Digest>(records_[next_ + 1]).state, play.Digest())
                                 : std::string("shot");
  if (!field.empty()) {
    moves_.disagree(QStringLiteral("round %1, shot %2: %3 differs")
                        .arg(play.RoundNumber())
                        .arg(basVarnholt::session().ShotsFired[1] + basVarnholt::session().ShotsFired[2])
                        .arg(QString::fromStdString(field)));
    return false;
  }
  next_ += 2;
  return true;
}

void ReplayWatch::RoundStarted() {
  if (!hurry_) return;
  hurry_ = false;
  basVarnholt::session().GameSpeed = speedBeforeHurry_;
}

void ReplayWatch::Pause() {
  paused_ = !paused_;
  cmdPause_->SetCaption(paused_ ? QStringLiteral("&Play") : QStringLiteral("&Pause"));
  // With a delay of 0 the held move is made from the event loop straight after resuming.
  if (!paused_ && waiting_) timer_->start(0);
}

void ReplayWatch::NextShot() {
  if (!waiting_) return;
  // Stopping the timer keeps the same move from being made twice.
  timer_->stop();
  Step();
}

void ReplayWatch::NextRound() {
  // The speed is saved on the first press alone; a second press would otherwise save the 99.
  if (!hurry_) {
    hurry_ = true;
    speedBeforeHurry_ = basVarnholt::session().GameSpeed;
    basVarnholt::session().GameSpeed = 99;
  }
  // Resuming may start the timer, which is why it is stopped again below before Step.
  if (paused_) Pause();
  if (waiting_) {
    timer_->stop();
    Step();
  }
}
