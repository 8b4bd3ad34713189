#include "common/PrintText.h"

#include <QCoreApplication>


namespace Standard {
namespace {

constexpr float kLeftTop = 1.0f;
constexpr float kTextTop = 1.5f;
constexpr float kWrapAt = 6.5f;
constexpr float kBreakWordAt = 8.0f;
constexpr float kPageBottom = 8.8f;
constexpr float kFooterX = 6.0f;
constexpr float kFooterY = 9.2f;

// The printer's current position: printing advances x, a new line returns it and moves y down.
class Cursor {
 public:
  explicit Cursor(PageSurface& surface) : surface_(surface) {}

  void Print(const QString& s) {
    surface_.DrawText(x, y, s);
    x = static_cast<float>(x + surface_.TextWidth(s));
  }
  void NewLine() {
    x = 0.0f;
    y = static_cast<float>(y + surface_.TextHeight());
  }
  void NewPage() {
    surface_.NewPage();
    x = 0.0f;
    y = 0.0f;
  }

  float x = 0.0f;
  float y = 0.0f;

 private:
  PageSurface& surface_;
};

}  // namespace

PrintResult PrintPages(PageSurface& surface, const QString& text, const QString& heading, bool underlineHeading,
                       bool headingOnEveryPage) {
  const qsizetype n = text.size();
  if (n == 0) return PrintResult::NothingToPrint;
  if (!surface.Begin(heading.isEmpty() ? QStringLiteral("Varnholt") : heading)) return PrintResult::NotStarted;

  Cursor at(surface);
  int page = 0;
  bool newPage = true;
  // i counts from 1 as the layout rules do; text[i - 1] is the character at i.
  for (qsizetype i = 1; i <= n; ++i) {
    if (at.y < kLeftTop) at.y = kLeftTop;
    if (at.x < kLeftTop) at.x = kLeftTop;

    if (newPage) {
      newPage = false;
      ++page;
      if (!heading.isEmpty() && (headingOnEveryPage || page == 1)) {
        if (underlineHeading) surface.SetUnderline(true);
        at.Print(heading);
        at.NewLine();
        if (underlineHeading) surface.SetUnderline(false);
        at.y = kTextTop;
        at.x = kLeftTop;
      }
    }

    if (i < n && text[i - 1] == QLatin1Char('\r') && text[i] == QLatin1Char('\n')) {
      at.NewLine();
      ++i;
    } else {
      at.Print(QString(text[i - 1]));
    }

    // The space that triggers the wrap is already printed: it stays at the end of its line.
    if (at.x > kWrapAt && (text[i - 1] == QLatin1Char(' ') || at.x > kBreakWordAt)) at.NewLine();

    if ((i < n && at.y > kPageBottom) || i >= n) {
      if (page > 1) {
        at.NewLine();
        at.y = kFooterY;
        at.x = kFooterX;
        at.Print(QCoreApplication::translate("PrintText", "(page %1)").arg(page));
        at.NewLine();
      }
      if (i < n) {
        at.NewPage();
        newPage = true;
      }
    }
  }
  return surface.EndDoc() ? PrintResult::Printed : PrintResult::NotFinished;
}

}  // namespace Standard
