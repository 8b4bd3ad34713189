/*
 * Checks that header sections of widgets with equal but separate palettes reach the wrapped style
 * under one palette cache key. A recording style sits beneath SharedPaletteStyle and notes what
 * arrives, while the test compares the caller's option before and after each draw. A last test
 * asks whether the application's own style is of this type.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCommonStyle>
#include <QImage>
#include <QPainter>
#include <QStyleOptionHeader>
#include <QWidget>
#include <vector>

#include "common/SharedPaletteStyle.h"

namespace {

// Records the palette each header section is drawn with, as a caching style would key it.
class KeyRecorder : public QCommonStyle {
 public:
  // Both pointers must be set before a header section is drawn. They refer to vectors of the test,
  // which lets the const drawControl record into them.
  std::vector<qint64>* keys;
  std::vector<QPalette::ColorGroup>* groups;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override {
    if (element == CE_HeaderSection) {
      keys->push_back(option->palette.cacheKey());
      groups->push_back(option->palette.currentColorGroup());
    }
    QCommonStyle::drawControl(element, option, painter, widget);
  }
};

// A window's widget with a palette of its own, as every new Player List's header has.
QPalette OwnPalette(QWidget& widget, QColor button) {
  // Changing a colour detaches this copy from the palette it came from, so two widgets given the
  // same colour still end up with different cache keys.
  QPalette p = widget.palette();
  p.setColor(QPalette::Button, button);
  widget.setPalette(p);
  return widget.palette();
}

TEST(SharedPaletteStyleTest, EqualPalettesOfSeparateWidgetsDrawUnderOneKeyAndTheOptionGetsItsOwnBack) {
  // Declared before the style so that they outlive the recorder that points to them.
  std::vector<qint64> keys;
  std::vector<QPalette::ColorGroup> groups;
  auto* recorder = new KeyRecorder;
  recorder->keys = &keys;
  recorder->groups = &groups;
  SharedPaletteStyle style(recorder);
  QWidget first, second, other;
  const QPalette a = OwnPalette(first, QColor(10, 20, 30));
  const QPalette b = OwnPalette(second, QColor(10, 20, 30));
  const QPalette c = OwnPalette(other, QColor(200, 20, 30));
  ASSERT_NE(a.cacheKey(), b.cacheKey());  // what piles up in a style's cache without sharing

  QImage image(40, 20, QImage::Format_RGB32);
  QPainter painter(&image);
  struct Case {
    const QWidget* widget;
    QPalette::ColorGroup group;
  };
  // The first two differ only in the widget, the third in colour, and the fourth repeats the
  // second in another colour group.
  const Case cases[] = {{&first, QPalette::Active}, {&second, QPalette::Active}, {&other, QPalette::Active},
                        {&second, QPalette::Disabled}};
  for (const Case& k : cases) {
    QStyleOptionHeader option;
    option.initFrom(k.widget);
    option.rect = image.rect();
    option.palette.setCurrentColorGroup(k.group);
    // Read after the group is set, so the check below covers only what drawing does to the option.
    const qint64 own = option.palette.cacheKey();
    style.drawControl(QStyle::CE_HeaderSection, &option, &painter, k.widget);
    EXPECT_EQ(option.palette.cacheKey(), own);
    EXPECT_EQ(option.palette.currentColorGroup(), k.group);
  }
  ASSERT_EQ(keys.size(), 4u);
  EXPECT_EQ(keys[0], keys[1]);
  EXPECT_NE(keys[2], keys[0]);
  // The disabled case shares the key of the active ones, so the group has to travel beside the
  // key. The next check shows that it does.
  EXPECT_EQ(keys[3], keys[0]);
  EXPECT_EQ(groups[3], QPalette::Disabled);
}

TEST(SharedPaletteStyleTest, TheApplicationDrawsThroughIt) {
  EXPECT_NE(dynamic_cast<SharedPaletteStyle*>(QApplication::style()), nullptr);
}

}  // namespace
