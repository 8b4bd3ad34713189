// Renders every button type in every look and colour scheme, with and without a picture and
// with and without the soft bevel, into one sheet per pixel density:
//   gallery [folder]  ->  folder/button-gallery.png and folder/button-gallery@2x.png
// and the program's own buttons as their layouts store them, folder/button-layouts.png and
// folder/button-layouts@2x.png (folder defaults to docs).
//   gallery --live    ->  the stored buttons in a real window for a few seconds

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QCursor>
#include <QMouseEvent>
#include <QTimer>
#include <QPainter>
#include <cstdio>
#include <iterator>

#include "tools/SaveImage.h"
#include "shell/WindowRegistry.h"
#include "button/ZorButton.h"
#include "shell/QtServices.h"

namespace {

// Sizes are in logical pixels; the density comes in through the image's device pixel ratio. The
// button sheet is 250 + 6 * 172 = 1282 wide, and a 150 x 40 button in its 172 x 54 cell has 11
// pixels free at each side and 7 above and below.
constexpr int kLabelWidth = 250;
constexpr int kHeaderHeight = 34;
constexpr int kCellWidth = 172;
constexpr int kCellHeight = 54;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 40;

// The order must match the switch in RenderSheet, which puts column s into its state by number.
// Column 0 gets no event and stays as set up.
const char* const kStates[] = {"up", "hover", "down", "disabled", "focused", "default"};

// The number goes to SetButtonType; the name serves only the row's label.
struct TypeRow {
  std::int32_t type;
  const char* name;
};
// RenderSheet sizes the sheet with a fixed 4 for this table and another 4 for kSchemes, so a new
// entry in either needs that product changed, or the last rows are drawn outside the image.
const TypeRow kTypes[] = {{3, "Rounded"}, {11, "Transparent"}, {14, "Shaded"}, {2, "Plain"}};

struct SchemeRow {
  std::int32_t scheme;
  const char* name;
};
const SchemeRow kSchemes[] = {{2, "Custom"}, {3, "ClassicGrey"}, {4, "ParentColors"}, {1, "SystemColors"}};

// The surface the buttons stand on: a night-sky gradient with faint tiles, so that the
// see-through style has something to show.
class Backdrop : public QWidget {
 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    // The gradient spans the whole widget, so the colours behind a button depend on where its cell
    // lies, and a change of the sheet's size shifts them all.
    QLinearGradient g(0, 0, width(), height());
    g.setColorAt(0, QColor(28, 36, 72));
    g.setColorAt(1, QColor(40, 86, 110));
    p.fillRect(rect(), g);
    p.setPen(QColor(255, 255, 255, 22));
    for (int x = 0; x < width(); x += 12) p.drawLine(x, 0, x, height());
    for (int y = 0; y < height(); y += 12) p.drawLine(0, y, width(), y);
  }
};

// Delivers a made-up mouse event at the target's centre. sendEvent runs the handler before it
// returns, so the event can live on the stack. `held` is the button state after the event: a left
// press passes LeftButton for both, a plain move NoButton.
void Send(QWidget* target, QEvent::Type type, Qt::MouseButton button, Qt::MouseButtons held) {
  const QPointF local(target->width() / 2.0, target->height() / 2.0);
  QMouseEvent e(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
  QApplication::sendEvent(target, &e);
}

QImage RenderSheet(qreal scale) {
  // 4 types, 4 schemes, picture off and on, soft bevel off and on: 64 rows, so the sheet is 34 +
  // 64 * 54 = 3490 logical pixels high.
  const int rows = 4 * 4 * 2 * 2;
  const QSize size(kLabelWidth + 6 * kCellWidth, kHeaderHeight + rows * kCellHeight);
  Backdrop panel;
  // Child widgets inherit the palette of their parent in Qt, so these two colours reach the
  // buttons. The backdrop itself paints with fixed colours and ignores them.
  QPalette pal = panel.palette();
  pal.setColor(QPalette::Window, QColor(70, 84, 128));
  pal.setColor(QPalette::WindowText, QColor(250, 240, 200));
  panel.setPalette(pal);
  panel.resize(size);
  panel.show();
  // A widget gets keyboard focus only in the active window, which the focused column depends on;
  // the events are processed so that the activation has taken place before the first button.
  panel.activateWindow();
  QApplication::processEvents();

  // The image holds size * scale real pixels, but with the ratio set the painter still works in
  // logical ones, so the same layout code serves both densities.
  QImage sheet(size * scale, QImage::Format_RGB32);
  sheet.setDevicePixelRatio(scale);
  QPainter out(&sheet);
  out.fillRect(QRect(QPoint(0, 0), size), QColor(24, 24, 30));
  QFont labelFont("Liberation Sans");
  labelFont.setPixelSize(12);
  out.setFont(labelFont);
  out.setPen(QColor(230, 230, 230));
  for (int s = 0; s < 6; ++s)
    out.drawText(QRect(kLabelWidth + s * kCellWidth, 0, kCellWidth, kHeaderHeight), Qt::AlignCenter, kStates[s]);

  int row = 0;
  for (const TypeRow& type : kTypes) {
    for (const SchemeRow& scheme : kSchemes) {
      for (bool picture : {false, true}) {
        for (bool soft : {false, true}) {
          const int top = kHeaderHeight + row * kCellHeight;
          out.setPen(QColor(230, 230, 230));
          out.drawText(QRect(8, top, kLabelWidth - 8, kCellHeight), Qt::AlignVCenter | Qt::AlignLeft,
                       QStringLiteral("%1 · %2%3%4")
                           .arg(type.name, scheme.name, picture ? " · picture" : "", soft ? " · soft" : ""));
          for (int s = 0; s < 6; ++s) {
            const QRect cell(kLabelWidth + s * kCellWidth, top, kCellWidth, kCellHeight);
            auto* b = new ZorButton(&panel);
            // The panel knows nothing of the scale, so the button has to be told the density it is
            // drawn for.
            b->SetPixelRatio(scale);
            b->setGeometry(cell.left() + (kCellWidth - kButtonWidth) / 2, cell.top() + (kCellHeight - kButtonHeight) / 2,
                           kButtonWidth, kButtonHeight);
            QFont f("Arial");
            f.setPointSizeF(9);
            b->SetFont(f);
            b->SetColorScheme(scheme.scheme);
            b->SetBackColor(0xFF8080);
            b->SetBackOver(0xFFB090);
            b->SetForeColor(0x400000);
            b->SetForeOver(0xC00000);
            b->SetSoftBevel(soft);
            b->SetShowFocusRect(true);
            b->SetCaption("&Continue");
            if (picture) b->SetPictureNormal(ButtonPicture::Load(":/pictures/button_continue.png"));
            b->SetButtonType(type.type);
            b->show();
            b->Refresh();
            // The pressed state sends a move before the press, in the order a real pointer would
            // cause them.
            switch (s) {
              case 1: Send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton); break;
              case 2:
                Send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
                Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
                break;
              case 3: b->SetEnabled(false); break;
              case 4: b->setFocus(); break;
              case 5: b->SetDefault(true); break;
              default: break;
            }
            QApplication::processEvents();
            // The panel and the sheet share one coordinate system: the cell is both the part of
            // the panel to draw and the place it goes to. Drawing the panel rather than the button
            // brings in the backdrop behind it.
            panel.render(&out, cell.topLeft(), QRegion(cell), QWidget::DrawWindowBackground | QWidget::DrawChildren);
            // The panel holds one button at a time, so no focus or default mark of this cell
            // carries over to the next. Deleting a child also takes it off its parent's list.
            delete b;
          }
          // Counts the innermost combinations: the fourth type, third scheme, with picture and
          // without bevel is row 3 * 16 + 2 * 4 + 2 = 58, at y = 34 + 58 * 54 = 3166.
          ++row;
        }
      }
    }
  }
  return sheet;
}

// The program's buttons as their windows' layouts store them, at their sizes in the windows.
struct Stored {
  // The window and button names together pick the layout in LoadLayout, and they also make the
  // row's label.
  const char* window;
  const char* button;
  const char* caption;  // empty: the stored caption
  int width, height;
};
// RunLive connects to the cmdShoot row without a null check, so that row has to stay.
// RenderLayouts takes its height from the table's size and follows added rows by itself.
const Stored kStored[] = {
    {"frmSummary", "cmdOkay", "", 82, 30},
    {"frmGetSkillLevel", "cmdSkillLevel6", "", 90, 30},
    {"frmGetSkillLevel", "cmdSkillLevel5", "", 90, 30},
    {"frmGetSkillLevel", "cmdSkillLevel4", "", 90, 30},
    {"frmNewUser", "cmdContinue", "", 110, 30},
    {"frmTitlePage", "cmdContinue", "", 110, 30},
    {"frmPlayGame", "cmdShoot", "", 106, 33},
    {"frmPlayGame", "cmdQuit", "", 148, 24},
    {"frmManual", "cmdHelpTopic", "&Help Topics\n(F1)", 123, 39},
    {"frmManual", "cmdPrintHelp", "", 123, 39},
    {"frmManual", "cmdReturn", "&Return\n(Esc)", 88, 39},
    {"frmGetPlayers", "cmdHelp", "", 39, 36},
    {"frmGetPlayers", "cmdAdd", "", 39, 36},
    {"frmGetPlayers", "cmdModify", "", 39, 36},
    {"frmGetPlayers", "cmdDelete", "", 39, 36},
    {"frmGetPlayers", "cmdQuit", "", 39, 36},
};

QImage RenderLayouts(qreal scale) {
  const char* const looks[] = {"up", "hover", "down", "disabled"};
  const int rowHeight = 52, columnWidth = 170, labelWidth = 230;
  const QSize size(labelWidth + 4 * columnWidth, kHeaderHeight + rowHeight * static_cast<int>(std::size(kStored)));
  Backdrop panel;
  panel.resize(size);
  panel.show();
  panel.activateWindow();
  QApplication::processEvents();
  QImage sheet(size * scale, QImage::Format_RGB32);
  sheet.setDevicePixelRatio(scale);
  QPainter out(&sheet);
  out.fillRect(QRect(QPoint(0, 0), size), QColor(24, 24, 30));
  QFont labelFont("Liberation Sans");
  labelFont.setPixelSize(12);
  out.setFont(labelFont);
  out.setPen(QColor(230, 230, 230));
  for (int l = 0; l < 4; ++l)
    out.drawText(QRect(labelWidth + l * columnWidth, 0, columnWidth, kHeaderHeight), Qt::AlignCenter, looks[l]);
  int row = 0;
  for (const Stored& s : kStored) {
    const int top = kHeaderHeight + row * rowHeight;
    out.setPen(QColor(230, 230, 230));
    out.drawText(QRect(8, top, labelWidth - 8, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                 QStringLiteral("%1 · %2").arg(s.window, s.button));
    for (int l = 0; l < 4; ++l) {
      const QRect cell(labelWidth + l * columnWidth, top, columnWidth, rowHeight);
      auto* b = new ZorButton(&panel);
      b->SetPixelRatio(scale);
      b->setGeometry(cell.left() + (columnWidth - s.width) / 2, cell.top() + (rowHeight - s.height) / 2, s.width,
                     s.height);
      b->LoadLayout(s.window, s.button);
      // This has to follow LoadLayout, since it replaces the caption the layout brought.
      if (*s.caption) b->SetCaption(QString::fromUtf8(s.caption));
      b->show();
      b->Refresh();
      // The states build on each other: the down column gets the move as well as the press.
      if (l == 1 || l == 2) Send(b, QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
      if (l == 2) Send(b, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
      if (l == 3) b->SetEnabled(false);
      QApplication::processEvents();
      panel.render(&out, cell.topLeft(), QRegion(cell), QWidget::DrawWindowBackground | QWidget::DrawChildren);
      delete b;
    }
    ++row;
  }
  return sheet;
}

// The stored buttons in a real window; the pointer is moved over cmdShoot and away again, and
// the hover events are printed, so a look at the screen shows the live control.
int RunLive(QApplication& app) {
  Backdrop window;
  window.setWindowTitle("ZorButton");
  window.resize(560, 330);
  ZorButton* shoot = nullptr;
  int i = 0;
  for (const Stored& s : kStored) {
    auto* b = new ZorButton(&window);
    // Three columns of 180 and rows of 52: cmdShoot, at index 6, lands at (20, 124). The 16
    // buttons end at y = 20 + 5 * 52 + 36 = 316, just inside the window's 330.
    b->setGeometry(20 + (i % 3) * 180, 20 + (i / 3) * 52, s.width, s.height);
    b->LoadLayout(s.window, s.button);
    if (*s.caption) b->SetCaption(QString::fromUtf8(s.caption));
    if (QLatin1String(s.button) == QLatin1String("cmdShoot")) shoot = b;
    ++i;
  }
  QObject::connect(shoot, &ZorButton::MouseIn, [] { std::printf("MouseIn\n"); });
  QObject::connect(shoot, &ZorButton::MouseOver, [] { std::printf("MouseOver\n"); });
  QObject::connect(shoot, &ZorButton::MouseOut, [] { std::printf("MouseOut\n"); });
  QObject::connect(shoot, &ZorButton::Click, [] { std::printf("Click\n"); });
  window.show();
  // The position is worked out when the timer fires, by which time the window has been placed on
  // the screen. With the button as context, the call is dropped if the button is gone.
  QTimer::singleShot(800, shoot, [shoot] { QCursor::setPos(shoot->mapToGlobal(shoot->rect().center())); });
  QTimer::singleShot(3000, shoot, [] { QCursor::setPos(QPoint(2, 2)); });
  QTimer::singleShot(3500, &app, [&app] { app.quit(); });
  return app.exec();
}

}  // namespace

int main(int argc, char** argv) {
  // Qt reads this when the QApplication is built, so it must come first. A platform already set in
  // the environment is kept; set one with a screen to watch --live.
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  SetUpApplication();
  WindowRegistry::RegisterWindows();
  if (argc > 1 && QLatin1String(argv[1]) == QLatin1String("--live")) return RunLive(app);
  const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("docs");
  QDir().mkpath(folder);
  bool ok = true;
  for (qreal scale : {1.0, 2.0}) {
    const QString suffix = scale > 1 ? "@2x.png" : ".png";
    // Save stands before `&& ok`, so one failed picture does not keep the others from being
    // written, yet still makes the exit code 1.
    ok = Save(RenderSheet(scale), folder + "/button-gallery" + suffix) && ok;
    ok = Save(RenderLayouts(scale), folder + "/button-layouts" + suffix) && ok;
  }
  return ok ? 0 : 1;
}
