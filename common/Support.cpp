/*
 * Turns a game speed into a loop count and passes timed callbacks to the clock service.
 */
#include "common/Support.h"

#include "common/Services.h"

namespace Support {

// Falls from 49000001 at speed 1 to 1 at speed 99.
std::int32_t DelayCount(std::int32_t speed) { return 49500001 - 500000 * speed; }

void After(QObject* context, int ms, std::function<void()> then) { services().clock->After(context, ms, std::move(then)); }

}  // namespace Support
