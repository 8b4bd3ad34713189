#pragma once
// The controls of the game window and where each layout puts them. Per-player controls are
// indexed 1 and 2 and carry their player's number at the end of their object name.

#include <array>
#include <cstdint>
#include <utility>

#include "common/PerPlayer.h"
#include "game/GameLayout.h"
#include "shell/Settings.h"

class FieldPiece;
class FieldSurface;
class QCheckBox;
class QGroupBox;
class QLabel;
class QScrollBar;
class HazardTimer;
class QWidget;
class ZorButton;

struct PlayGameControls {
  // Creates every control as a child of `window`, in its design state.
  void Build(QWidget* window);
  // Sizes the window and places the controls; the Small layout also shortens captions.
  void Apply(const game::GameLayout& layout, QWidget* window);
  // The layout of a screen size (1..3) on the primary screen.
  static game::GameLayout LayoutOnScreen(std::int16_t size);
  // The five boxes with the settings they keep, in the window's order.
  std::array<std::pair<Settings::Box, QCheckBox*>, 5> Boxes() const {
    return {{{Settings::Box::Sound, chkSound},
             {Settings::Box::Trajectory, chkTrajectory},
             {Settings::Box::Meteors, chkMeteors},
             {Settings::Box::Lightning, chkLightning},
             {Settings::Box::Wind, chkWind}}};
  }

  FieldSurface* picGameField = nullptr;
  PerPlayer<FieldPiece*> FieldPiece_;
  PerPlayer<QGroupBox*> frame;
  PerPlayer<QLabel*> labelSpeed, labelAngle, labelMenLeft;
  PerPlayer<QScrollBar*> scrollSpeed, scrollAngle;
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
  HazardTimer* timerMeteors = nullptr;
  HazardTimer* timerLightning = nullptr;
};
