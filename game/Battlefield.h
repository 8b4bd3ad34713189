#pragma once
// The battlefield of one round, generated from a random source and drawn by the game window.
// Field coordinates: x 1 (left) .. 1000 (right), y 1 (bottom) .. 1000 (top).

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "common/PerPlayer.h"
#include "common/Services.h"

namespace game {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr int kFieldColumns = 1000;

// Ground height per column; index 1..1000 (index 0 is unused and 0).
class Terrain {
 public:
  std::int16_t operator()(int x) const { return heights_[static_cast<std::size_t>(x)]; }
  std::int16_t& operator()(int x) { return heights_[static_cast<std::size_t>(x)]; }
  // Height at x, or 0 outside 1..1000 (handy for aims that look past the edges).
  std::int16_t At(int x) const { return x >= 1 && x <= kFieldColumns ? (*this)(x) : std::int16_t{0}; }

 private:
  std::array<std::int16_t, kFieldColumns + 1> heights_{};
};

struct Star {
  std::int16_t x = 0, y = 0;
  std::int16_t colour = 0;  // classic palette number 1..13
};

struct Moon {
  std::int16_t MoonX = 0, MoonY = 0;
  std::int16_t ShadowX = 0;  // centre of the dark disc: MoonX + MoonShadowOffset - 5
  static constexpr int kRadius = 40;  // field units along the horizontal axis
};

struct Battlefield {
  Terrain terrain;
  // Index 1 = left piece (player 1), 2 = right piece (player 2); index 0 unused.
  PerPlayer<std::int16_t> PieceX;
  PerPlayer<std::int16_t> PieceY;
  std::int16_t RidgeX = 0;  // centre of the ridge, 300..800
  std::int16_t L = 0, R = 0;  // shoulders of the ridge
  std::int16_t EL = 0, ER = 0;  // ends of the outer edge zones
  bool high = false;  // outer ground starts high (600..750) rather than low
  std::vector<Star> stars;  // in the order they were placed, one per column at most
  std::optional<Moon> moon;  // absent in the last round of a set
  std::int16_t groundColour = 0;  // index 1..6 into TerrainColors()
};

// Ground colours 1..6 (index 0 unused).
const std::array<Rgb, 7>& TerrainColors();
// The classic palette numbers 1..13 used for stars (index 0 unused).
const std::array<Rgb, 14>& StarColors();
inline constexpr Rgb kMoonColour{0, 255, 255};

// Height change of one column for slope category 0 (steep rise) .. 6 (steep fall).
std::int16_t TerrainStep(RandomSource& random, int category);

// MoonShadowOffset carries over between rounds: it is 40 in round 1 and 4 less in each later
// round; pass the previous round's value in and get this round's back.
Battlefield GenerateBattlefield(RandomSource& random, int roundNumber, int numRounds, std::int16_t& moonShadowOffset);

// The piece picture's box in field units: left, top, width and height (it stands 16 units
// below the ground line).
struct PieceBox {
  int left, top, width, height;
};
inline PieceBox PieceBoxAt(int pieceX, int pieceY) { return {pieceX - 12, pieceY + 30, 24, 46}; }

}  // namespace game
