#include "common/Support.h"

#include <QObject>
#include <QTimer>

namespace Support {

std::int32_t DelayCount(std::int32_t speed) { return 49500001 - 500000 * speed; }

void After(QObject* context, int ms, std::function<void()> then) {
  QTimer::singleShot(ms, Qt::PreciseTimer, context, std::move(then));
}

}  // namespace Support
