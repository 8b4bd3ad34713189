/*
 * Builds a GameLayout by starting from the normal table of rectangles and adjusting it in place.
 * Large stretches the field by the window's growth and moves or recentres some controls above it,
 * while Small overwrites most positions and sets compact. A control that the chosen branch does
 * not touch keeps its normal place.
 */
#include "game/GameLayout.h"

#include <cmath>

namespace game {
namespace {

GameLayout Normal() {
  GameLayout g;
  g.frame[1] = {105, 525, 3690, 1275};
  g.frame[2] = {5565, 525, 3690, 1275};
  g.labelSpeed = {0, 315, 960, 225};
  g.scrollSpeed = {1050, 210, 2535, 330};
  g.labelAngle = {0, 735, 960, 225};
  g.scrollAngle = {1050, 630, 2535, 330};
  g.labelMenLeft = {2310, 1050, 1275, 225};
  g.labelGameSpeed = {3885, 525, 1590, 225};
  g.scrollGameSpeed = {3885, 735, 1590, 225};
  g.cmdShoot = {3885, 1050, 1590, 495};
  g.labelRoundNumber = {3780, 1575, 1800, 225};
  g.cmdQuit = {7035, 105, 2220, 360};
  g.checks = {{{210, 1890, 960, 195},
               {1575, 1890, 1275, 195},
               {3255, 1890, 1170, 195},
               {4830, 1890, 1170, 195},
               {6405, 1890, 1485, 195}}};
  g.picGameField = {105, 2100, 9150, 4530};
  return g;
}

// With the default rounding mode a half goes to the even number: widths 9451 and 1590 give 3930.5,
// so 3930.
int CentredLeft(int windowWidth, int ownWidth) {
  return static_cast<int>(std::nearbyint(windowWidth / 2.0 - ownWidth / 2.0));
}

}  // namespace

GameLayout LayoutFor(LayoutSize size, int screenWidth, int screenHeight) {
  GameLayout g = Normal();
  g.size = size;
  if (size == LayoutSize::Large) {
    g.windowWidth = static_cast<int>(std::nearbyint(screenWidth * 0.9));
    g.windowHeight = static_cast<int>(std::nearbyint(screenHeight * 0.8));
    // The growth may be negative: a screen 9600 twips wide gives a window of 8640, so extraW is
    // -810 and the field narrows to 8340.
    const int extraW = g.windowWidth - 9450;
    const int extraH = g.windowHeight - 7200;
    g.picGameField.width += extraW;
    g.picGameField.height += extraH;
    for (TwipRect* r : {&g.scrollGameSpeed, &g.labelGameSpeed, &g.labelRoundNumber, &g.cmdShoot})
      r->left = CentredLeft(g.windowWidth, r->width);
    // Quit and frame 2 both end at 9255 of 9450 in the normal layout, so adding extraW keeps them
    // 195 twips from the right edge.
    g.cmdQuit.left += extraW;
    g.frame[2].left += extraW;
  } else if (size == LayoutSize::Small) {
    g.compact = true;
    g.windowWidth = 3590;
    g.windowHeight = 3900;
    const int lefts[5] = {210, 735, 1235, 1735, 2235};
    // Check boxes and field rise by the 630 twips that the frames lose in height (1275 to 645),
    // which keeps the gaps between the rows.
    for (int i = 0; i < 5; ++i) g.checks[static_cast<std::size_t>(i)] = {lefts[i], 1890 - 630, 435, 195};
    g.cmdShoot = {1675, 45, 585, 500};
    g.cmdQuit = {3000, 45, 385, 375};
    g.scrollSpeed.width = 400;
    g.scrollAngle.width = 400;
    g.labelAngle.top = g.labelSpeed.top;
    g.labelAngle.left = 1630;
    g.scrollAngle.top = g.scrollSpeed.top;
    g.scrollAngle.left = 2700;
    g.frame[1].width = g.frame[2].width = 3290;
    g.frame[1].height = g.frame[2].height = 645;
    // Frame 2 now lies exactly over frame 1, so the two must not be shown together.
    g.frame[2].left = g.frame[1].left;
    g.frame[2].top = g.frame[1].top;
    g.picGameField = {105, 2100 - 630, 3290, 1900};
    // The designed spots of these three lie outside the miniature window or below the bottom
    // of the shortened frame: the round and the game speed go to the free band left of
    // Shoot, the men left to the free end of the frame's caption row.
    g.labelRoundNumber = {105, 45, 1500, 225};
    g.labelGameSpeed = {105, 270, 1500, 225};
    g.labelMenLeft = {g.frame[1].width - g.labelMenLeft.width, 0, g.labelMenLeft.width, g.labelMenLeft.height};
  }
  return g;
}

}  // namespace game
