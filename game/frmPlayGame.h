#pragma once
// The game window: one set between PlayerNames(1) (left piece) and PlayerNames(2) (right
// piece), round after round on a fresh battlefield.

#include <QDateTime>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>

#include "game/Battlefield.h"
#include "game/GameLayout.h"
#include "game/Timeline.h"
#include "shell/basVarnholt.h"

class FieldPiece;
class FieldSurface;
class Fader;
class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class ZorButton;

class frmPlayGame : public QWidget {
  Q_OBJECT
 public:
  explicit frmPlayGame(QWidget* parent = nullptr);
  ~frmPlayGame() override;

  // ---- What the computer opponent needs -------------------------------------------------
  const game::Battlefield& Battlefield() const { return field_; }
  std::int16_t Wind() const { return Wind_; }
  QScrollBar* SpeedSlider(int player) const { return scrollSpeed[static_cast<std::size_t>(player)]; }
  QScrollBar* AngleSlider(int player) const { return scrollAngle[static_cast<std::size_t>(player)]; }
  // The computer's memory; it lives as long as the window, i.e. one set. ComputerMiss is
  // cleared at the start of round 1; ComputerLastImpact is written by every computer shot.
  std::int16_t ComputerMiss = 0;
  std::int16_t ComputerLastImpact = 0;
  std::int16_t ComputerMinAngle = 0;
  // Presses Shoot for the player whose turn it is.
  void cmdShoot_Click();

  // ---- State of the set ------------------------------------------------------------------
  int RoundNumber() const { return RoundNumber_; }
  int Turn() const { return Turn_; }
  std::int16_t MenLeft(int player) const { return MenLeft_[player]; }
  bool SoundOn() const { return SoundOn_; }
  bool KeepTrajectory() const { return KeepTrajectory_; }
  QDateTime LastActivity() const { return LastActivity_; }
  std::int32_t StartGameSpeed() const { return StartGameSpeed_; }
  game::LayoutSize LayoutSize() const { return layout_.size; }
  // True while a shot or burst is being drawn.
  bool Animating() const { return animation_->Running(); }

  // The burst of an explosion at (x, y) with the present hit flags; `then` runs after it.
  // A meteor sets MeteorStrike around it so that it plays no explosion sound.
  void Explode(int x, int y, std::function<void()> then);
  bool MeteorStrike = false;
  // True once 12 whole seconds have passed since LastActivity: the hazards' idle gate.
  bool IdleLongEnough() const;

  // Length of the game's one-second waits; tests shorten it.
  static void SetSecondForTests(int milliseconds);

  // ---- Controls (indexed 1 and 2 where there is one per player) -------------------------
  FieldSurface* picGameField = nullptr;
  std::array<FieldPiece*, 3> FieldPiece_{};
  std::array<QGroupBox*, 3> frame{};
  std::array<QLabel*, 3> labelSpeed{}, labelAngle{}, labelMenLeft{};
  std::array<QScrollBar*, 3> scrollSpeed{}, scrollAngle{};
  QLabel* labelRoundNumber = nullptr;
  QLabel* labelGameSpeed = nullptr;
  QScrollBar* scrollGameSpeed = nullptr;
  ZorButton* cmdShoot = nullptr;
  ZorButton* cmdQuit = nullptr;
  QCheckBox* chkSound = nullptr;
  QCheckBox* chkTrajectory = nullptr;
  QCheckBox* chkMeteors = nullptr;
  QCheckBox* chkLightning = nullptr;
  QCheckBox* chkWind = nullptr;
  QTimer timerMeteors;
  QTimer timerLightning;

  // ---- Handlers --------------------------------------------------------------------------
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

 private:
  void BuildControls();
  // Names and descriptions a screen reader gives the sliders, and the frame around a focused one.
  void DescribeForAssistiveTechnology();
  void ApplyLayout();
  void Form_Activate();
  void LoadPreferences();
  void StartRound();
  void DrawBattlefield();
  void BeginTurn();
  void ComputerTurn();
  void FireShot();
  void AppendExplode(Timeline& timeline, int x, int y);
  void ResolveShot();
  void EndRound();
  void EndSet();
  void ShowSummary(std::function<void()> whenClosed);
  void Leave();
  void CloseAndShowPlayers();
  void SetPlayerControlsEnabled(int player, bool enabled);
  void DisableShotControls();
  void UpdateTabOrder();
  bool IsComputerTurn() const;
  void Touch();
  int PenWidth() const;
  int Second() const;

  game::GameLayout layout_;
  game::Battlefield field_;
  bool Activated_ = false;
  bool leaving_ = false;
  int RoundNumber_ = 0;
  std::int16_t Turn_ = 1;
  PerPlayer<std::int16_t> MenLeft_;
  std::int16_t Casualties_ = 0;
  bool SoundOn_ = false;
  bool KeepTrajectory_ = false;
  std::int16_t Wind_ = 0;
  QDateTime LastActivity_;
  std::int32_t StartGameSpeed_ = 0;
  std::int16_t MoonShadowOffset_ = 40;
  Timeline* animation_ = nullptr;
  Timeline* burst_ = nullptr;
  Fader* fader_ = nullptr;
  QPointer<QWidget> summary_;
};
