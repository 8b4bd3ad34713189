/*
 * Builds the window and button that tests derived from ButtonFixture work on. MakeButton has to
 * run before Pixel or Record, since both use the button it stores.
 */
#include "ButtonTestSupport.h"

#include <QTest>

#include "button/SystemColours.h"

ZorButton* ButtonFixture::MakeButton(int w, int h, std::int32_t type, bool show) {
  // Replacing the host deletes the earlier window together with its button, so pointers from a
  // former call become invalid.
  host = std::make_unique<QWidget>();
  host->resize(260, 140);
  button = new ZorButton(host.get());
  button->SetPixelRatio(1);
  button->SetCaption(QString());
  button->SetShowFocusRect(false);
  button->SetBackColor(0x808080);
  button->SetForeColor(0x000000);
  button->SetButtonType(type);
  button->setGeometry(20, 20, w, h);
  if (show) {
    host->show();
    host->activateWindow();
    // EXPECT rather than ASSERT, because ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(QTest::qWaitForWindowActive(host.get()));
  }
  return button;
}

zor::Colour ButtonFixture::Pixel(int x, int y) const { return zor::FromQColor(button->Face().pixelColor(x, y)); }

void ButtonFixture::Record() {
  // The handlers take no arguments, which Qt accepts for signals of any signature, so one maker
  // serves all the events.
  auto add = [this](const char* name) { return [this, name] { events << name; }; };
  QObject::connect(button, &ZorButton::Click, add("Click"));
  QObject::connect(button, &ZorButton::MouseDown, add("MouseDown"));
  QObject::connect(button, &ZorButton::MouseMove, add("MouseMove"));
  QObject::connect(button, &ZorButton::MouseUp, add("MouseUp"));
  QObject::connect(button, &ZorButton::KeyDown, add("KeyDown"));
  QObject::connect(button, &ZorButton::KeyUp, add("KeyUp"));
  QObject::connect(button, &ZorButton::KeyPress, add("KeyPress"));
  QObject::connect(button, &ZorButton::MouseIn, add("MouseIn"));
  QObject::connect(button, &ZorButton::MouseOver, add("MouseOver"));
  QObject::connect(button, &ZorButton::MouseOut, add("MouseOut"));
}

QImage SolidPicture(int size, QColor colour) {
  QImage image(size, size, QImage::Format_RGB32);
  image.fill(colour);
  return image;
}
