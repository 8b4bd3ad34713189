// The yardstick for start-up figures: an empty Qt Widgets window of a given client size in
// pixels, with nothing else loaded.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const int width = argc > 2 ? QString::fromLocal8Bit(argv[1]).toInt() : 547;
  const int height = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 231;
  QWidget window;
  window.setFixedSize(width, height);
  window.show();
  return app.exec();
}
