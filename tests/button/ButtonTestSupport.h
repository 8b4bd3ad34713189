#pragma once
// A shown window holding one ZorButton, and reading of the button's pixels.

#include <QImage>
#include <QStringList>
#include <QWidget>
#include <memory>

#include "TestSupport.h"
#include "button/ZorButton.h"

class ButtonFixture : public VarnholtTest {
 protected:
  // A window with the button at (20, 20) of the given size, shown and active.
  ZorButton* MakeButton(int w, int h, std::int32_t type = zor::kShaded, bool show = true);
  // 0x00BBGGRR of the button's pixel.
  zor::Colour Pixel(int x, int y) const;
  // Records every event of the button by name.
  void Record();

  std::unique_ptr<QWidget> host;
  ZorButton* button = nullptr;
  QStringList events;
};

// A bitmap (no transparency of its own) of one colour.
QImage SolidPicture(int size, QColor colour);
