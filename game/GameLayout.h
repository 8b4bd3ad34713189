#pragma once
// Where the game window's controls sit in each of its three layouts, in twips
// (1/1440 inch; 15 twips are one pixel at 96 dpi).

#include <array>
#include <cstdint>

namespace game {

struct TwipRect {
  int left = 0, top = 0, width = 0, height = 0;
  friend bool operator==(const TwipRect&, const TwipRect&) = default;
};

enum class LayoutSize : std::int16_t { Small = 1, Normal = 2, Large = 3 };

struct GameLayout {
  LayoutSize size = LayoutSize::Normal;
  int windowWidth = 9450, windowHeight = 7200;  // the whole window, frame included
  std::array<TwipRect, 3> frame{};  // index 1, 2
  // Inside either frame.
  TwipRect labelSpeed, scrollSpeed, labelAngle, scrollAngle, labelMenLeft;
  TwipRect labelGameSpeed, scrollGameSpeed, cmdShoot, labelRoundNumber, cmdQuit;
  std::array<TwipRect, 5> checks{};  // Sound, Trajectory, Meteors, Lightning, Wind
  TwipRect picGameField;
  bool compact = false;  // Small: short captions, regular type, only the current frame shown
};

// screenWidth and screenHeight (twips) matter only for the Large layout.
GameLayout LayoutFor(LayoutSize size, int screenWidth, int screenHeight);

}  // namespace game
