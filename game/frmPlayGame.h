#pragma once
// The game window: shows one set between PlayerNames(1) (left piece) and PlayerNames(2)
// (right piece), whose rules live in game::SetPlay. The window builds the controls, animates
// the shots the set returns, enables the controls the phase allows and forwards the handlers.
// Controls carry their names as object names (per-player ones end in 1 or 2).

#include <QPointer>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "game/GameLayout.h"
#include "game/PlayGameControls.h"
#include "game/SetPlay.h"
#include "net/Duel.h"

class Fader;
class HazardAnimation;
class InputLock;
class ReplayWatch;
class Timeline;

class frmPlayGame : public QWidget {
  Q_OBJECT
 public:
  explicit frmPlayGame(QWidget* parent = nullptr);
  ~frmPlayGame() override;

  const game::SetPlay& Play() const { return play_; }
  int RoundNumber() const { return play_.RoundNumber(); }
  int Turn() const { return play_.Turn(); }
  std::int16_t MenLeft(int player) const { return play_.MenLeft(player); }
  std::int16_t Wind() const { return play_.Wind(); }
  bool IdleLongEnough() const { return play_.IdleLongEnough(); }
  QDateTime LastActivity() const { return play_.LastActivity(); }
  std::int32_t StartGameSpeed() const { return StartGameSpeed_; }
  game::LayoutSize LayoutSize() const { return layout_.size; }
  // True while a shot or burst is being drawn.
  bool Animating() const;

  // ---- Handlers --------------------------------------------------------------------------
  void cmdShoot_Click();
  void cmdQuit_Click();
  void FieldPiece_Click(int index);
  void scrollSpeed_Change(int index);
  void scrollAngle_Change(int index);
  void scrollGameSpeed_Change();
  void chkSound_Click();
  void chkTrajectory_Click();
  void chkMeteors_Click();
  void chkLightning_Click();
  void chkWind_Click();
  void timerMeteors_Timer();
  void timerLightning_Timer();
  // Whether a close may go on. Closes the user asks for (close box, system menu) are turned
  // into Quit; closes the program itself makes go through.
  bool Form_QueryUnload(bool byUser);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  // The wind reading keeps its form from the rules; only the word is the player's language.
  static QString WindText(std::int16_t wind);
  void ConnectHandlers();
  // Names and descriptions a screen reader gives the sliders, and the frame around a focused one.
  void DescribeForAssistiveTechnology();
  void Form_Activate();
  void LoadPreferences();
  void StartMoveLog();
  void LoadReplayOptions();
  void WatchReplay();
  void WatchHumanTurn();
  void ReplayDisagrees(const QString& why);
  void ShowMeteor(std::optional<game::Meteor> meteor);
  void ShowLightning(const std::optional<game::Lightning>& strike);
  void KeepControlsLook(bool keep);
  // True while the mouse or the keyboard holds a control down.
  static bool ControlHeld(QWidget* focus);
  void KeepRecord(const replay::Record& record);
  void StartRound();
  void DrawBattlefield();
  void BeginTurn();
  void ShowTurn();
  void HumanTurn();
  void ComputerTurn();
  void FireShot();
  // The burst of an explosion at (x, y) with the present hit flags; `then` runs after it. A
  // meteor's strike is a plain, silent burst.
  void Explode(int x, int y, bool meteorStrike, std::function<void()> then);
  void AppendExplode(Timeline& timeline, int x, int y, bool meteorStrike);
  double PointWait() const;
  void PlaySound(const QString& name) const;
  void ResolveShot();
  void MeteorOver();
  void EndRound();
  void EndSet();
  void ShowSummary(std::function<void()> whenClosed);
  // A network duel: the other side's shots and the host's hazards, once this game waits for a
  // human; the set abandoned when the duel ends early.
  bool Networked() const { return duel_ != nullptr; }
  bool RemoteTurn() const;
  bool OwnHazards() const;
  void ListenToDuel();
  void PumpDuel();
  void FireRemote(int player, int speed, int angle);
  void DuelEnded(const QString& message);
  void Leave();
  void CloseAndShowPlayers();
  void StopEverything();
  void SetPlayerControlsEnabled(int player, bool enabled);
  void DisableShotControls();
  // The one place the hazard timers change: true starts one (only while its box is ticked),
  // false stops it, nullopt leaves it as it is.
  void SetHazardTimers(std::optional<bool> meteors, std::optional<bool> lightning);
  void UpdateTabOrder();
  int PenWidth() const;
  int Second() const;

  game::SetPlay play_;
  game::GameLayout layout_;
  bool activated_ = false;
  bool closing_ = false;
  bool SoundOn_ = false;
  bool KeepTrajectory_ = false;
  std::int32_t StartGameSpeed_ = 0;

  PlayGameControls ui_;
  Timeline* animation_ = nullptr;
  Timeline* burst_ = nullptr;
  Fader* fader_ = nullptr;
  InputLock* computerSliders_ = nullptr;
  HazardAnimation* hazards_ = nullptr;
  int drawWidth_ = 1;  // the width bolts are drawn at: the ground's until a burst or meteor
  bool shootAfterMeteor_ = false;
  QPointer<QWidget> summary_;
  std::vector<QPointer<QWidget>> lookKept_;  // controls not repainted during a strike
  std::unique_ptr<QObject> sameLook_;        // keeps the controls' enabled look during a strike
  std::unique_ptr<ReplayWatch> watch_;  // set while a replay is shown
  std::string replayLog_;
  QDateTime replayStarted_;
  QPointer<net::Duel> duel_;
  bool awaitingHost_ = false;  // the joiner's shot has gone to the host
};
