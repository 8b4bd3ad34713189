// The one routine of the printed text that touches a window.

#include <QWidget>

#include "common/PrintText.h"

namespace Standard {

PrintResult PrintText(QWidget* window, PageSurface& surface, const QString& text, const QString& heading,
                      bool underlineHeading, bool headingOnEveryPage) {
  // The destructor undoes both changes on each way out, stack unwinding included; a null window
  // skips them.
  struct Busy {
    explicit Busy(QWidget* w) : window(w) {
      if (window) {
        window->setEnabled(false);
        window->setCursor(Qt::WaitCursor);
      }
    }
    ~Busy() {
      if (window) {
        window->unsetCursor();
        window->setEnabled(true);
      }
    }
    QWidget* window;
  } busy(window);
  // The result is computed before busy is destroyed, so the window stays disabled until PrintPages
  // has finished.
  return PrintPages(surface, text, heading, underlineHeading, headingOnEveryPage);
}

}  // namespace Standard
