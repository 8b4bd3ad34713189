#pragma once
// Small routines every window shares.

#include <cmath>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include <QString>

#include "common/Services.h"

class QPainter;
class QPixmap;
class QWidget;

namespace Standard {

// A uniform whole number lo..hi. RandomInt(1, 0) is 1: the range count wraps to 0.
std::int16_t RandomInt(RandomSource& source, std::int16_t lo, std::int16_t hi);
std::int16_t RandomInt(std::int16_t lo, std::int16_t hi);

inline double MaxOf(double a, double b) { return a >= b ? a : b; }
inline double MinOf(double a, double b) { return a <= b ? a : b; }

// target += step, brought back to the target's type; whole numbers round halves to even.
template <typename T, typename S>
void Increment(T& target, S step) {
  if constexpr (std::is_integral_v<T>) {
    target = static_cast<T>(std::nearbyint(static_cast<double>(target) + static_cast<double>(step)));
  } else {
    target = static_cast<T>(target + step);
  }
}

template <typename T, typename S>
void Decrement(T& target, S step) {
  if constexpr (std::is_integral_v<T>) {
    target = static_cast<T>(std::nearbyint(static_cast<double>(target) - static_cast<double>(step)));
  } else {
    target = static_cast<T>(target - step);
  }
}

void PlayWave(const QString& name);

// Where the copies of a w × h picture go to cover width × height, column by column.
std::vector<std::pair<int, int>> TilePositions(int w, int h, int width, int height);
void TileBackground(QPainter& painter, const QPixmap& picture, int width, int height);

}  // namespace Standard
