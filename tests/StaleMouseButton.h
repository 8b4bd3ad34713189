#pragma once
// Qt's record of the mouse buttons held, left saying "left held" the way a double click leaves
// it when it closes the window it landed in: the press is seen, the release never is. The
// release comes when the object goes, so a test that stops early leaves no button held for
// the tests after it.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QTest>
#include <QWidget>

class StaleLeftButton {
 public:
  StaleLeftButton() {
    window_.resize(60, 60);
    window_.show();
    exposed_ = QTest::qWaitForWindowExposed(&window_);
    QTest::mousePress(window_.windowHandle(), Qt::LeftButton, {}, kAt);
    window_.hide();
  }
  ~StaleLeftButton() { QTest::mouseRelease(window_.windowHandle(), Qt::LeftButton, {}, kAt); }
  StaleLeftButton(const StaleLeftButton&) = delete;
  StaleLeftButton& operator=(const StaleLeftButton&) = delete;

  // Whether Qt now believes the left button held, as it should.
  bool Held() const { return exposed_ && QGuiApplication::mouseButtons() == Qt::LeftButton; }

 private:
  static constexpr QPoint kAt{10, 10};
  QWidget window_;
  bool exposed_ = false;
};
