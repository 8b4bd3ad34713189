#pragma once
#include <cassert>

// A per-player value indexed by player number 1 or 2, so that `3 - Turn` reads as in the rules.
template <typename T>
struct PerPlayer {
  T values[2]{};
  T& operator[](int player) {
    assert(player == 1 || player == 2);
    return values[player - 1];
  }
  const T& operator[](int player) const {
    assert(player == 1 || player == 2);
    return values[player - 1];
  }
  friend bool operator==(const PerPlayer&, const PerPlayer&) = default;
};
