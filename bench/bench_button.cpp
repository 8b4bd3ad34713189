// Time to paint one 150 x 40 button of each type in the up look: a forced repaint into the
// button's off-screen image (what every property change costs), and a Refresh (palette,
// caption layout, for Transparent a new snapshot of the parent, then the repaint).
// Prints microseconds per paint.

#include <QApplication>
#include <QWidget>
#include <chrono>
#include <cstdio>

#include "button/ZorButton.h"
#include "shell/QtServices.h"

namespace {

template <typename Paint>
double MicrosecondsPer(Paint paint, int paints) {
  using Clock = std::chrono::steady_clock;
  for (int i = 0; i < 50; ++i) paint();  // warm caches and fonts
  const auto start = Clock::now();
  for (int i = 0; i < paints; ++i) paint();
  const std::chrono::duration<double, std::micro> spent = Clock::now() - start;
  return spent.count() / paints;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication();
  QWidget host;
  host.resize(400, 200);
  struct Kind {
    std::int32_t type;
    const char* name;
  };
  const Kind kinds[] = {{3, "Rounded"}, {11, "Transparent"}, {14, "Shaded"}, {2, "Plain"}};
  const int paints = 2000;
  std::printf("%-12s %5s %10s %14s %12s %16s\n", "type", "ratio", "us/paint", "us/paint+pic", "us/Refresh",
              "us/Refresh+pic");
  for (qreal ratio : {1.0, 2.0}) {
    for (const Kind& k : kinds) {
      double paint[2] = {0, 0}, refresh[2] = {0, 0};
      for (int withPicture = 0; withPicture < 2; ++withPicture) {
        auto* b = new ZorButton(&host);
        b->setGeometry(10, 10, 150, 40);
        b->SetPixelRatio(ratio);
        b->SetBackColor(0xFF8080);
        b->SetForeColor(0x400000);
        QFont f("Arial");
        f.setPointSizeF(9);
        b->SetFont(f);
        b->SetCaption("&Continue");
        if (withPicture) b->SetPictureNormal(ButtonPicture::Load(":/pictures/button_continue.png"));
        b->SetButtonType(k.type);
        host.show();
        QApplication::processEvents();
        paint[withPicture] = MicrosecondsPer([b] { b->SetSpecialEffect(0); }, paints);
        refresh[withPicture] = MicrosecondsPer([b] { b->Refresh(); }, paints);
        delete b;
      }
      std::printf("%-12s %5.0f %10.1f %14.1f %12.1f %16.1f\n", k.name, ratio, paint[0], paint[1], refresh[0],
                  refresh[1]);
    }
  }
  return 0;
}
