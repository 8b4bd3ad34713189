// The second yardstick for start-up figures: the title page's content built from stock Qt
// widgets alone (the same size, texts, fonts and colours, the two looping GIF animations and
// a push button), so the figures show what any Qt program showing this window pays for text,
// fonts and pictures, apart from what the game itself adds.
//
//   stock_title_window ANIMATIONS_FOLDER
#include <QApplication>
#include <QLabel>
#include <QMovie>
#include <QPushButton>
#include <QWidget>

namespace {

QLabel* Text(QWidget* parent, const QString& text, int points, bool bold, bool italic, QRect where) {
  auto* label = new QLabel(text, parent);
  QFont f(QStringLiteral("Liberation Sans"), points);
  f.setBold(bold);
  f.setItalic(italic);
  label->setFont(f);
  label->setGeometry(where);
  return label;
}

QLabel* Animation(QWidget* parent, const QString& file, QRect where) {
  auto* label = new QLabel(parent);
  auto* movie = new QMovie(file, QByteArray(), label);
  label->setMovie(movie);
  label->setGeometry(where);
  movie->start();
  return label;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
  QWidget window;
  window.setFixedSize(547, 231);
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, QColor(0, 0, 48));
  palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
  window.setPalette(palette);
  window.setAutoFillBackground(true);
  QLabel* title = Text(&window, QStringLiteral("Varnholt"), 24, true, false, {91, 4, 310, 42});
  palette.setColor(QPalette::WindowText, Qt::cyan);
  title->setPalette(palette);
  Text(&window, QStringLiteral("An artillery duel for one or two"), 10, false, true, {91, 46, 310, 20});
  Text(&window, QStringLiteral("Version w1.."), 8, false, false, {91, 68, 310, 16});
  Text(&window, QStringLiteral("Varnholt Games"), 9, true, false, {12, 108, 236, 18});
  Text(&window, QStringLiteral("12 Harbour Lane\nNorthport"), 9, false, false, {12, 127, 236, 34});
  Text(&window, QStringLiteral("Copyright notice of the program, all rights kept"), 8, false, false, {12, 203, 390, 18});
  for (int i = 0; i < 2; ++i) {
    QLabel* link = Text(&window, i ? QStringLiteral("Our web page") : QStringLiteral("Write to us"), 9, false,
                        false, {262, 108 + 20 * i, 140, 18});
    QFont f = link->font();
    f.setUnderline(true);
    link->setFont(f);
  }
  Animation(&window, folder + QStringLiteral("/title_burst.gif"), {12, 14, 67, 67});
  Animation(&window, folder + QStringLiteral("/title_gun.gif"), {423, 8, 112, 80});
  auto* button = new QPushButton(QStringLiteral("&Continue"), &window);
  button->setGeometry(430, 180, 100, 32);
  button->setDefault(true);
  window.show();
  return app.exec();
}
