#pragma once
#include <cstdint>

// One fade between two opacities, stepped tick by tick. The starting value is never shown.
struct FadeState {
  std::uint8_t FadeFrom = 0;
  std::uint8_t FadeTo = 0;
  std::uint8_t FadeStep = 0;
  bool FadingOut = false;
  bool FadeStarting = false;
  std::int16_t FadeAlpha = 0;

  void Start(std::uint8_t from, std::uint8_t to, std::uint8_t step, bool fadingOut) {
    FadeFrom = from;
    FadeTo = to;
    FadeStep = step;
    FadingOut = fadingOut;
    FadeStarting = true;
  }

  // Advances one tick; true when the fade has reached its end.
  bool Tick() {
    if (FadeStarting) {
      FadeStarting = false;
      FadeAlpha = FadeFrom;
    }
    if (FadeFrom >= FadeTo) {
      const int down = FadeAlpha - FadeStep;
      FadeAlpha = static_cast<std::int16_t>(down > FadeTo ? down : FadeTo);
    } else {
      const int up = FadeAlpha + FadeStep;
      FadeAlpha = static_cast<std::int16_t>(up < FadeTo ? up : FadeTo);
    }
    return FadeAlpha == FadeTo;
  }
};
