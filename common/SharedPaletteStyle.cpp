#include "common/SharedPaletteStyle.h"

#include <QStyleOption>

namespace {

// Distinct looks are few (a handful of window palettes in a few states); past these bounds
// something unforeseen makes new ones, and starting afresh keeps the tables small.
constexpr std::size_t kMostPalettes = 64;
constexpr qsizetype kMostKeys = 1024;

}  // namespace

// Lends the option the shared palette for one drawing; the caller's option is its own again
// afterwards.
class SharedPaletteStyle::Swap {
 public:
  Swap(const SharedPaletteStyle& style, const QStyleOption* option)
      : option_(const_cast<QStyleOption*>(option)) {
    if (!option_) return;
    saved_ = option_->palette;
    option_->palette = style.Shared(saved_);
  }
  ~Swap() {
    if (option_) option_->palette = saved_;
  }
  Swap(const Swap&) = delete;
  Swap& operator=(const Swap&) = delete;

 private:
  QStyleOption* option_;
  QPalette saved_;
};

SharedPaletteStyle::SharedPaletteStyle(const QString& base) : QProxyStyle(base) {}

SharedPaletteStyle::SharedPaletteStyle(QStyle* base) : QProxyStyle(base) {}

QPalette SharedPaletteStyle::Shared(const QPalette& palette) const {
  const qint64 key = palette.cacheKey();
  qsizetype index = byKey_.value(key, -1);
  if (index < 0) {
    for (std::size_t i = 0; i < shared_.size() && index < 0; ++i)
      if (shared_[i] == palette) index = static_cast<qsizetype>(i);
    if (index < 0) {
      if (shared_.size() >= kMostPalettes) {
        shared_.clear();
        byKey_.clear();
      }
      shared_.push_back(palette);
      index = static_cast<qsizetype>(shared_.size() - 1);
    }
    if (byKey_.size() >= kMostKeys) byKey_.clear();
    byKey_.insert(key, index);
  }
  QPalette drawn = shared_[static_cast<std::size_t>(index)];
  // The colour group is the option's own (the widget's state), not part of the shared colours.
  drawn.setCurrentColorGroup(palette.currentColorGroup());
  return drawn;
}

void SharedPaletteStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                       const QWidget* widget) const {
  const Swap swap(*this, option);
  QProxyStyle::drawPrimitive(element, option, painter, widget);
}

void SharedPaletteStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const {
  const Swap swap(*this, option);
  QProxyStyle::drawControl(element, option, painter, widget);
}

void SharedPaletteStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                            QPainter* painter, const QWidget* widget) const {
  const Swap swap(*this, option);
  QProxyStyle::drawComplexControl(control, option, painter, widget);
}
