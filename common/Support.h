#pragma once
#include <cstdint>
#include <functional>

class QObject;

namespace Support {

// Length of the pacing loop at a game speed 1..99.
std::int32_t DelayCount(std::int32_t speed);

// One empty iteration of the pacing loop stands for 0.4 ns.
constexpr double kNanosecondsPerIteration = 0.4;
inline double DelayNanoseconds(std::int32_t count) { return count * kNanosecondsPerIteration; }

// Runs `then` after `ms` milliseconds without blocking the event loop; nothing runs if
// `context` is gone by then. The wait is the clock's (Clock::After).
void After(QObject* context, int ms, std::function<void()> then);

}  // namespace Support
