#pragma once
// A replay shown in the game window: the window plays the set as it always does, and where a
// player would act this walks the log instead, after the pause the player took (shortened, and
// shorter at a faster game speed). Pause holds it before the next move, Next Shot makes that
// move at once, Next Round hurries on to the next round. The set plays on the session record
// as usual; what the Player List had chosen is put back when the window goes.

#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "replay/MoveLog.h"
#include "shell/Session.h"

class QLabel;
class QTimer;
class QWidget;
class ZorButton;
namespace game {
class SetPlay;
}

class ReplayWatch : public QObject {
  Q_OBJECT
 public:
  // What the window does for the log.
  // `draws`: where the set's random stream stood when the player made the move.
  struct Moves {
    std::function<void(std::uint64_t draws)> meteor;
    std::function<void(std::uint64_t draws, bool sound)> lightning;
    std::function<void(std::uint64_t draws, bool on)> wind;
    std::function<void(std::uint64_t draws, int speed, int angle)> shoot;
    std::function<void()> leave;  // the set was left here
    std::function<void(const QString& why)> disagree;
  };

  // The replay the next game window shows; `records` as ParseLog read them.
  static void Offer(std::vector<replay::Record> records, const QString& path);
  // The offered replay, for the window being made, with the session set up for its set.
  static std::unique_ptr<ReplayWatch> Take();
  ~ReplayWatch() override;

  const replay::SetOptions& Options() const;
  std::uint64_t Seed() const;
  QString Path() const { return path_; }

  // The replay bar along the top of the window, in twips.
  void BuildBar(QWidget* window, const QRect& barTwips, int secondMs);
  void SetMoves(Moves moves) { moves_ = std::move(moves); }

  // A human is to move (at the turn's start, or again after a hazard): the next record follows
  // after its pause.
  void HumanTurn(const game::SetPlay& play);
  // A new turn: its moves' times count from now.
  void TurnStarted() { sinceTurn_ = 0; }
  // After a shot: false (and `disagree` called) when the set went another way than the log.
  bool CheckShot(const game::SetPlay& play);
  // A new round began.
  void RoundStarted();
  bool Paused() const { return paused_; }
  // Game speed while hurrying to the next round.
  bool Hurrying() const { return hurry_; }

  void Pause();
  void NextShot();
  void NextRound();

 private:
  ReplayWatch(std::vector<replay::Record> records, QString path);
  void Step();
  const replay::Record* Current() const;

  std::vector<replay::Record> records_;
  QString path_;
  std::size_t next_ = 4;
  basVarnholt::Session saved_;
  Moves moves_;
  QTimer* timer_ = nullptr;
  std::int64_t sinceTurn_ = 0;  // the turn's time the previous record was made at
  const game::SetPlay* play_ = nullptr;
  bool waiting_ = false;
  bool paused_ = false;
  bool hurry_ = false;
  std::int32_t speedBeforeHurry_ = 50;
  int secondMs_ = 1000;
  ZorButton* cmdPause_ = nullptr;
  ZorButton* cmdNextShot_ = nullptr;
  ZorButton* cmdNextRound_ = nullptr;
  QLabel* label_ = nullptr;
};
