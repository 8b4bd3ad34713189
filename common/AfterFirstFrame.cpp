#include "common/AfterFirstFrame.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>
#include <vector>

namespace {

class FirstFrameWatch : public QObject {
 public:
  std::vector<std::function<void()>> waiting;
  bool seen = false;

  bool eventFilter(QObject* watched, QEvent* event) override {
    // A widget window draws and shows its first frame while it handles its first expose;
    // what is queued behind that comes after the frame is on the screen.
    if (!seen && event->type() == QEvent::Expose) {
      auto* window = qobject_cast<QWindow*>(watched);
      if (window && window->isExposed()) {
        seen = true;
        QCoreApplication::instance()->removeEventFilter(this);
        QTimer::singleShot(0, this, [this] {
          for (auto& work : std::exchange(waiting, {})) work();
        });
      }
    }
    return false;
  }
};

bool AnyWindowExposed() {
  for (QWindow* w : QGuiApplication::topLevelWindows())
    if (w->isExposed()) return true;
  return false;
}

}  // namespace

void AfterFirstFrame(std::function<void()> work) {
  auto* app = QCoreApplication::instance();
  if (!app) return;
  static FirstFrameWatch* watch = nullptr;
  if (!watch) {
    watch = new FirstFrameWatch;
    watch->setParent(app);
    watch->seen = AnyWindowExposed();
    if (!watch->seen) app->installEventFilter(watch);
    QObject::connect(app, &QObject::destroyed, [] { watch = nullptr; });
  }
  if (watch->seen) {
    QTimer::singleShot(0, watch, std::move(work));
    return;
  }
  watch->waiting.push_back(std::move(work));
}
