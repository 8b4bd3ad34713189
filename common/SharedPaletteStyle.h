#pragma once
// The application's style, drawing with one palette object for every set of equal colours.
// Styles cache their pictures (a header section, a tab) under the palette's cache key, and
// every new window's widgets get palettes of their own with new keys: without this each Player
// List or game window would leave its own copies in the pixmap cache until it is full.

#include <QHash>
#include <QPalette>
#include <QProxyStyle>
#include <vector>

class SharedPaletteStyle : public QProxyStyle {
 public:
  // `base` names the style drawn with (QStyleFactory's keys).
  explicit SharedPaletteStyle(const QString& base);
  // Draws with `base`, which it then owns.
  explicit SharedPaletteStyle(QStyle* base);

  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
  void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                          const QWidget* widget) const override;

  // The palette drawn with for `palette`: an equal one seen before, else `palette` itself.
  QPalette Shared(const QPalette& palette) const;

 private:
  class Swap;

  mutable std::vector<QPalette> shared_;
  mutable QHash<qint64, qsizetype> byKey_;
};
