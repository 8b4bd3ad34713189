/*
 * Builds one round's field entirely from draws on the given random source, so the same sequence of
 * numbers gives the same field, and moving or adding a draw changes everything after it. The ridge
 * and its zones come first, then a slope category for each outer zone. A walk from left to right
 * adds up the ground height and places stars. The moon and the pieces come last because they need
 * the finished heights.
 */
#include "game/Battlefield.h"

#include "common/Standard.h"

namespace game {
namespace {

std::int16_t Draw(RandomSource& random, int lo, int hi) {
  return Standard::RandomInt(random, static_cast<std::int16_t>(lo), static_cast<std::int16_t>(hi));
}

}  // namespace

const std::array<Rgb, 7>& TerrainColors() {
  static const std::array<Rgb, 7> colours{{{0, 0, 0},
                                           {0, 128, 0},
                                           {0, 0, 128},
                                           {128, 0, 0},
                                           {128, 0, 128},
                                           {128, 64, 0},
                                           {208, 135, 0}}};
  return colours;
}

const std::array<Rgb, 14>& StarColors() {
  static const std::array<Rgb, 14> colours{{{0, 0, 0},
                                            {0, 0, 128},
                                            {0, 128, 0},
                                            {0, 128, 128},
                                            {128, 0, 0},
                                            {128, 0, 128},
                                            {128, 128, 0},
                                            {192, 192, 192},
                                            {128, 128, 128},
                                            {0, 0, 255},
                                            {0, 255, 0},
                                            {0, 255, 255},
                                            {255, 0, 0},
                                            {255, 0, 255}}};
  return colours;
}

// Positive steps climb and negative ones fall. Category 6 has no case of its own and takes the
// default.
std::int16_t TerrainStep(RandomSource& random, int category) {
  switch (category) {
    case 0: return Draw(random, 4, 7);
    case 1: return Draw(random, 1, 4);
    case 2: return Draw(random, -1, 3);
    case 3: return Draw(random, -1, 1);
    case 4: return Draw(random, -3, 1);
    case 5: return Draw(random, -4, -1);
    default: return Draw(random, -7, -4);
  }
}

Battlefield GenerateBattlefield(RandomSource& random, int roundNumber, int numRounds, std::int16_t& moonShadowOffset) {
  Battlefield f;
  // The offset moves on even in a round that gets no moon.
  moonShadowOffset = roundNumber == 1 ? std::int16_t{40} : static_cast<std::int16_t>(moonShadowOffset - 4);

  f.high = Draw(random, -1, 0) == -1;
  int h = f.high ? Draw(random, 600, 750) : Draw(random, 30, 180);
  f.RidgeX = Draw(random, 300, 800);
  // Redraws until the shoulder is less than 300 from the ridge: with RidgeX at 800, L is drawn
  // from 150..750 but kept only from 501 up.
  do {
    f.L = Draw(random, 150, f.RidgeX - 50);
  } while (!(f.RidgeX - f.L < 300));
  do {
    f.R = Draw(random, f.RidgeX + 50, 850);
  } while (!(f.R - f.RidgeX < 300));
  // L is at least 150 and R at most 850, so neither range here can be empty.
  f.EL = Draw(random, 20, f.L - 50);
  f.ER = Draw(random, f.R + 50, 980);

  int cA, cB, cF, cG;
  // On high ground at least one of the two zones on each side gets category 4, which sinks by one
  // a column on average. This pulls the outer ground down from its high start.
  if (f.high) {
    cA = Draw(random, 3, 4);
    cB = cA == 4 ? Draw(random, 3, 4) : 4;
    cF = Draw(random, 3, 4);
    cG = cF == 4 ? Draw(random, 3, 4) : 4;
  } else {
    cA = Draw(random, 2, 4);
    cB = Draw(random, 2, 4);
    cG = Draw(random, 3, 4);
    cF = Draw(random, 2, 4);
  }

  for (int x = 1; x <= kFieldColumns; ++x) {
    int category, jitter;
    if (x < f.EL) {
      category = cA, jitter = 1;
    } else if (x < f.L) {
      category = cB, jitter = 2;
    } else if (x < f.RidgeX - 20) {
      // The flanks draw a new category for every column, while the outer zones keep one
      // throughout.
      category = Draw(random, 0, 1), jitter = 3;
    } else if (x < f.RidgeX + 20) {
      category = 3, jitter = 3;
    } else if (x < f.R) {
      category = Draw(random, 5, 6), jitter = 3;
    } else if (x < f.ER) {
      category = cF, jitter = 2;
    } else {
      category = cG, jitter = 1;
    }
    const int step = TerrainStep(random, category);
    const int wobble = Draw(random, -jitter, jitter);
    h = h + step + wobble;

    // A height past a limit is redrawn from a few units around it instead of being pinned, so a
    // plateau stays uneven. Heights end up within 25..902, and only the ground between the
    // shoulders may climb well past 800.
    if (h > 900) {
      h = Draw(random, 898, 902);
    } else if (h > 800 && (x < f.L || x > f.R)) {
      h = Draw(random, 798, 802);
    } else if (h < 25) {
      h = Draw(random, 25, 30);
    }
    f.terrain(x) = static_cast<std::int16_t>(h);

    const int n = h / 300;
    // Below 600 n is 0 or 1 and the draw gives 1, so every such column gets a star. From 600 the
    // chance is one in two, from 900 one in three.
    if (Draw(random, 1, n) == 1) {
      Star s;
      s.x = static_cast<std::int16_t>(x);
      s.y = Draw(random, h + 25, 999);
      s.colour = Draw(random, 1, 13);
      f.stars.push_back(s);
    }
  }

  if (roundNumber < numRounds) {
    Moon m;
    m.MoonX = Draw(random, 50, 950);
    // The ground reaches 902 at most, so the lower bound stays below 975.
    m.MoonY = Draw(random, f.terrain(m.MoonX) + 50, 975);
    // In round 1 the shadow's centre lies 35 to the right of the moon's; by round 10 it is 1 to
    // the left and covers nearly all of it.
    m.ShadowX = static_cast<std::int16_t>(m.MoonX + moonShadowOffset - 5);
    f.moon = m;
  }

  f.groundColour = Draw(random, 1, 6);

  // Both pieces stand on the outer ground, at least 20 columns away from the ridge's shoulders.
  f.PieceX[1] = Draw(random, 20, f.L - 20);
  f.PieceX[2] = Draw(random, f.R + 20, 980);
  f.PieceY[1] = f.terrain(f.PieceX[1]);
  f.PieceY[2] = f.terrain(f.PieceX[2]);
  return f;
}

}  // namespace game
