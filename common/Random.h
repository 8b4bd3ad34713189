#pragma once
#include <cstdint>
#include <random>

#include "common/Services.h"

// Mersenne twister source; the program seeds it from the clock, tests with a fixed number.
class MersenneRandom : public RandomSource {
 public:
  explicit MersenneRandom(std::uint64_t seed) : engine_(seed) {}
  double Next() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
  void Seed(std::uint64_t seed) { engine_.seed(seed); }
  std::optional<std::uint64_t> SeedForSet() override { return engine_(); }

 private:
  std::mt19937_64 engine_;
};
