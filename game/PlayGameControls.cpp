/*
 * Creates the controls of the game window and places them for a chosen layout. Build has to run
 * first, because Apply dereferences the pointers that Build fills in. A layout can come from
 * LayoutOnScreen, which hands the primary screen's size in twips to LayoutFor; Apply then turns
 * the twip rectangles of a layout into pixels. A compact layout gets a second pass that shortens
 * captions, moves wording into tooltips and hides some controls.
 */
#include "game/PlayGameControls.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QScrollBar>
#include <cmath>

#include "button/ZorButton.h"
#include "common/PlainText.h"
#include "common/Twips.h"
#include "game/FieldPiece.h"
#include "game/FieldSurface.h"
#include "game/HazardTimer.h"
#include "game/SliderKeys.h"
#include "shell/WindowNames.h"

namespace {

// Rounds the edges rather than the width and height, so two rectangles that share an edge in twips
// share it in pixels too, with no gap or overlap. At 15 twips to a pixel, left 100 and width 100
// give edges at 6.67 and 13.33, so left 7, right 13 and width 6, where rounding the width by
// itself would give 7.
QRect ToPixels(const game::TwipRect& r) {
  const double k = PixelsPerTwip(nullptr);
  const int left = static_cast<int>(std::lround(r.left * k));
  const int top = static_cast<int>(std::lround(r.top * k));
  const int right = static_cast<int>(std::lround((r.left + r.width) * k));
  const int bottom = static_cast<int>(std::lround((r.top + r.height) * k));
  return {left, top, right - left, bottom - top};
}

void Name(QObject* control, const char* name, int player) {
  control->setObjectName(QLatin1String(name) + QString::number(player));
}

}  // namespace

void PlayGameControls::Build(QWidget* window) {
  picGameField = new FieldSurface(window);
  for (int i = 1; i <= 2; ++i) {
    const int n = i;
    FieldPiece_[n] = new FieldPiece(i == 1 ? QStringLiteral(":/pictures/piece_left.png")
                                           : QStringLiteral(":/pictures/piece_right.png"),
                                    picGameField);
    // Neither Build nor Apply gives the pieces a position, so they start hidden.
    FieldPiece_[n]->hide();
    Name(FieldPiece_[n], "FieldPiece", i);

    // The labels and sliders below are children of this frame, so their positions count from its
    // corner and hiding it hides them too.
    frame[n] = new QGroupBox(window);
    labelSpeed[n] = PlainLabel(new QLabel(frame[n]));
    labelAngle[n] = PlainLabel(new QLabel(frame[n]));
    labelMenLeft[n] = PlainLabel(new QLabel(frame[n]));
    // They start at the frame's very edge: keep the text off its border line.
    labelSpeed[n]->setIndent(3);
    labelAngle[n]->setIndent(3);
    scrollSpeed[n] = new QScrollBar(Qt::Horizontal, frame[n]);
    // QScrollBar keeps its value inside the range, so a speed set later from elsewhere still ends
    // up between 100 and 999.
    scrollSpeed[n]->setRange(100, 999);
    scrollSpeed[n]->setSingleStep(1);
    scrollSpeed[n]->setPageStep(10);
    scrollSpeed[n]->setValue(100);
    scrollAngle[n] = new QScrollBar(Qt::Horizontal, frame[n]);
    scrollAngle[n]->setRange(10, 90);
    scrollAngle[n]->setSingleStep(1);
    scrollAngle[n]->setPageStep(5);
    scrollAngle[n]->setValue(10);
    // A QScrollBar takes no keyboard focus by default; without this, neither Tab nor a click would
    // bring the keys to it.
    scrollSpeed[n]->setFocusPolicy(Qt::StrongFocus);
    scrollAngle[n]->setFocusPolicy(Qt::StrongFocus);
    SliderKeys::Install(scrollSpeed[n]);
    SliderKeys::Install(scrollAngle[n]);
    Name(frame[n], "frame", i);
    Name(labelSpeed[n], "labelSpeed", i);
    Name(labelAngle[n], "labelAngle", i);
    Name(labelMenLeft[n], "labelMenLeft", i);
    Name(scrollSpeed[n], "scrollSpeed", i);
    Name(scrollAngle[n], "scrollAngle", i);
  }
  labelGameSpeed = PlainLabel(new QLabel(window));
  scrollGameSpeed = new QScrollBar(Qt::Horizontal, window);
  // The same bounds to which ReplayWatch::HumanTurn clamps the game speed.
  scrollGameSpeed->setRange(1, 99);
  scrollGameSpeed->setSingleStep(1);
  scrollGameSpeed->setPageStep(10);
  scrollGameSpeed->setValue(1);
  scrollGameSpeed->setFocusPolicy(Qt::StrongFocus);
  SliderKeys::Install(scrollGameSpeed);
  labelRoundNumber = PlainLabel(new QLabel(window));
  labelRoundNumber->setAlignment(Qt::AlignCenter);

  cmdShoot = new ZorButton(window);
  // If the button's layout cannot be loaded, the built-in caption stands in for it.
  if (!cmdShoot->LoadLayout(QString::fromLatin1(WindowNames::kPlayGame), QStringLiteral("cmdShoot")))
    cmdShoot->SetCaption(QCoreApplication::translate("frmPlayGame", "&Shoot"));
  cmdShoot->SetDefault(true);
  // Nothing to shoot at until the set has started.
  cmdShoot->SetEnabled(false);
  cmdQuit = new ZorButton(window);
  if (!cmdQuit->LoadLayout(QString::fromLatin1(WindowNames::kPlayGame), QStringLiteral("cmdQuit")))
    cmdQuit->SetCaption(QCoreApplication::translate("frmPlayGame", "Quit this Set <Esc>"));
  cmdQuit->SetCancel(true);

  // Apply cuts these captions to one letter in a compact layout, and the tooltips then carry the
  // full wording. The boxes start unchecked; Boxes() pairs them with their settings.
  chkSound = new QCheckBox(QCoreApplication::translate("frmPlayGame", "Sound"), window);
  chkSound->setToolTip(QCoreApplication::translate("frmPlayGame", " Enable Sounds "));
  chkTrajectory = new QCheckBox(QCoreApplication::translate("frmPlayGame", "Trajectory"), window);
  chkTrajectory->setToolTip(QCoreApplication::translate("frmPlayGame", " Show the flight trajectory "));
  chkMeteors = new QCheckBox(QCoreApplication::translate("frmPlayGame", "Meteors"), window);
  chkMeteors->setToolTip(QCoreApplication::translate("frmPlayGame", " Meteor Showers "));
  chkLightning = new QCheckBox(QCoreApplication::translate("frmPlayGame", "Lightning"), window);
  chkLightning->setToolTip(QCoreApplication::translate("frmPlayGame", " Lightning Display "));
  chkWind = new QCheckBox(QCoreApplication::translate("frmPlayGame", "Wind"), window);
  chkWind->setToolTip(QCoreApplication::translate("frmPlayGame", " Wind Effects "));

  timerMeteors = new HazardTimer(333, window);
  timerLightning = new HazardTimer(500, window);
  // Dereferences both timers, so it has to follow the creation of the second.
  HazardTimer::ShareWakes(*timerMeteors, *timerLightning);

  picGameField->setObjectName(QStringLiteral("picGameField"));
  labelRoundNumber->setObjectName(QStringLiteral("labelRoundNumber"));
  labelGameSpeed->setObjectName(QStringLiteral("labelGameSpeed"));
  scrollGameSpeed->setObjectName(QStringLiteral("scrollGameSpeed"));
  cmdShoot->setObjectName(QStringLiteral("cmdShoot"));
  cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
  chkSound->setObjectName(QStringLiteral("chkSound"));
  chkTrajectory->setObjectName(QStringLiteral("chkTrajectory"));
  chkMeteors->setObjectName(QStringLiteral("chkMeteors"));
  chkLightning->setObjectName(QStringLiteral("chkLightning"));
  chkWind->setObjectName(QStringLiteral("chkWind"));
  timerMeteors->setObjectName(QStringLiteral("timerMeteors"));
  timerLightning->setObjectName(QStringLiteral("timerLightning"));
}

void PlayGameControls::Apply(const game::GameLayout& g, QWidget* window) {
  // setFixedSize counts the area inside the title bar and borders, so the allowances for those
  // come off the layout's window size first. The rectangle sits at the origin because just its
  // size is used.
  window->setFixedSize(ToPixels({0, 0, g.windowWidth - kFrameAllowanceWidthTwips,
                         g.windowHeight - kFrameAllowanceHeightTwips})
                   .size());
  picGameField->setGeometry(ToPixels(g.picGameField));
  for (int i = 1; i <= 2; ++i) {
    const int n = i;
    frame[n]->setGeometry(ToPixels(g.frame[n]));
    // One rectangle serves both players, since it is relative to the player's own frame; the
    // frames themselves have separate places.
    labelSpeed[n]->setGeometry(ToPixels(g.labelSpeed));
    scrollSpeed[n]->setGeometry(ToPixels(g.scrollSpeed));
    labelAngle[n]->setGeometry(ToPixels(g.labelAngle));
    scrollAngle[n]->setGeometry(ToPixels(g.scrollAngle));
    labelMenLeft[n]->setGeometry(ToPixels(g.labelMenLeft));
  }
  labelGameSpeed->setGeometry(ToPixels(g.labelGameSpeed));
  scrollGameSpeed->setGeometry(ToPixels(g.scrollGameSpeed));
  cmdShoot->setGeometry(ToPixels(g.cmdShoot));
  labelRoundNumber->setGeometry(ToPixels(g.labelRoundNumber));
  cmdQuit->setGeometry(ToPixels(g.cmdQuit));
  // The order has to match g.checks and, further down, shortCaptions: the three are joined by
  // index alone.
  QCheckBox* boxes[5] = {chkSound, chkTrajectory, chkMeteors, chkLightning, chkWind};
  for (std::size_t i = 0; i < 5; ++i) boxes[i]->setGeometry(ToPixels(g.checks[i]));
  // Other layouts stop here and leave captions, fonts and alignment as they are.
  if (!g.compact) return;

  const QString shortCaptions[5] = {"S", "T", "M", "L", "W"};
  for (std::size_t i = 0; i < 5; ++i) {
    boxes[i]->setText(shortCaptions[i]);
    // Starting from the box's own font keeps its family and size; just the weight changes.
    QFont f = boxes[i]->font();
    f.setBold(false);
    boxes[i]->setFont(f);
  }
  // The wind reading replaces "W"; give it the room up to the window's edge.
  QRect wind = chkWind->geometry();
  // QRect's right edge is the last column inside it, hence the minus one: in a window 640 pixels
  // wide it is 639. The width read here is already the one set by setFixedSize above.
  wind.setRight(window->width() - 1);
  chkWind->setGeometry(wind);
  cmdShoot->setToolTip(QCoreApplication::translate("frmPlayGame", " Shoot your Artillery Piece "));
  cmdShoot->SetCaption(QString());
  // Has to come before the caption is cleared, because the tooltip is made from it, whether it
  // came from the loaded layout or from the fallback in Build.
  cmdQuit->setToolTip(QStringLiteral(" ") + cmdQuit->Caption() + QStringLiteral(" "));
  cmdQuit->SetCaption(QString());
  cmdQuit->SetButtonType(zor::kShaded);
  cmdQuit->Refresh();
  for (int i = 1; i <= 2; ++i) {
    const int n = i;
    for (QLabel* l : {labelSpeed[n], labelAngle[n]}) {
      QFont f = l->font();
      f.setBold(false);
      l->setFont(f);
    }
    // In the caption row, level with the player's name; regular type like the speed and
    // angle, so that even "Computer (Skill level: Poor)" leaves it room.
    labelMenLeft[n]->setAlignment(Qt::AlignRight | Qt::AlignTop);
    labelMenLeft[n]->setContentsMargins(0, 0, 2, 0);
    QFont f = labelMenLeft[n]->font();
    f.setBold(false);
    labelMenLeft[n]->setFont(f);
    // Takes the player's labels and sliders out of sight as well; their places are already set for
    // when the frame is shown.
    frame[n]->hide();
  }
  labelRoundNumber->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  scrollGameSpeed->hide();
}

// LayoutFor is given twips, so pixels are divided by the factor that ToPixels multiplies by: at 15
// twips to a pixel, 1024 by 768 becomes 15360 by 11520. The size is cast without a check, so the
// caller must pass a valid one.
game::GameLayout PlayGameControls::LayoutOnScreen(std::int16_t size) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // primaryScreen returns null when there is no screen; this size is assumed then. geometry() is
  // the whole screen, including the space a taskbar takes.
  const QSize pixels = screen ? screen->geometry().size() : QSize(1024, 768);
  const double k = PixelsPerTwip(nullptr);
  return game::LayoutFor(static_cast<game::LayoutSize>(size), static_cast<int>(std::lround(pixels.width() / k)),
                         static_cast<int>(std::lround(pixels.height() / k)));
}
