/*
 * Lets the user pick the computer's skill level and writes it to the session, fading the window
 * when fading is enabled. The constructor builds the buttons, and Form_Load sizes and places the
 * window. A click or the close box leads to Choose, which records the level; Unload then closes
 * the window, at once or when the fade is over. chosen_ guards that path: once it is set, later
 * clicks and activations do nothing.
 */
#include "game/frmGetSkillLevel.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "common/Twips.h"
#include "button/ZorButton.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmGetSkillLevel);

namespace {

// The window's outer size; the frame and title bar take their allowance from it.
constexpr int kWidthTwips = 4830;
constexpr int kHeightTwips = 1110;
constexpr int kEdgeTwips = 500;

struct SkillButton {
  std::int16_t index;
  const char* layoutName;
  const char* caption;
  int leftTwips;
};
// Left to right as the window shows them; the array in the header follows kGood..kPoor.
constexpr SkillButton kButtons[] = {
    {frmGetSkillLevel::kPoor, "cmdSkillLevel6", " &Poor", 105},
    {frmGetSkillLevel::kFair, "cmdSkillLevel5", " &Fair", 1635},
    {frmGetSkillLevel::kGood, "cmdSkillLevel4", " &Good", 3165},
};
constexpr int kButtonTopTwips = 120;
constexpr int kButtonWidthTwips = 1440;
constexpr int kButtonHeightTwips = 465;

int ToPixels(int twips, double pixelsPerTwip) { return TwipsToPixels(twips, pixelsPerTwip); }

}  // namespace

frmGetSkillLevel::frmGetSkillLevel(QWidget* parent) : QWidget(parent, Qt::Dialog) {
  setWindowTitle(QStringLiteral(" Select a Skill Level for Your Computer"));
  setWindowModality(Qt::ApplicationModal);
  fader_ = new Fader(this, [this] { Unload(); });
  // The fade disables the window, which takes the focus from its button: give it back.
  connect(fader_, &Fader::stepped, this, [this](int alpha) {
    if (!chosen_ && alpha == 255)
      QTimer::singleShot(0, this, [this] {
        // Tested again because a choice may be made before this queued call runs.
        if (!chosen_) cmdSkillLevel(kFair)->setFocus(Qt::OtherFocusReason);
      });
  });
  for (const SkillButton& b : kButtons) {
    auto* button = new ZorButton(this);
    // The table's caption serves when the named layout cannot be loaded.
    if (!button->LoadLayout(QStringLiteral("frmGetSkillLevel"), QLatin1String(b.layoutName)))
      button->SetCaption(QLatin1String(b.caption));
    const std::int16_t index = b.index;
    connect(button, &ZorButton::Click, this, [this, index] { cmdSkillLevel_Click(index); });
    // Relies on the indices running without gaps from kGood, the lowest, to kPoor.
    buttons_[b.index - kGood] = button;
  }
  ZorButton* fair = cmdSkillLevel(kFair);
  fair->SetDefault(true);
  fair->SetCancel(true);
  setTabOrder(cmdSkillLevel(kPoor), fair);
  setTabOrder(fair, cmdSkillLevel(kGood));
  Form_Load();
}

ZorButton* frmGetSkillLevel::cmdSkillLevel(int index) const {
  return index >= kGood && index <= kPoor ? buttons_[index - kGood] : nullptr;
}

// Puts the window 3000 twips right of and 3300 below the player list's corner, but at least 500
// twips from the screen's right and bottom edges; the last step keeps the top left corner on the
// screen if both cannot hold. At 15 twips to the pixel on a screen 768 pixels high, a list at y
// 500 asks for 720, but 768 - 33 - 74 = 661 is used.
QPoint frmGetSkillLevel::Placement(const QRect& screen, const QPoint& playerListCorner, const QSize& size,
                                   double pixelsPerTwip) {
  const int edge = ToPixels(kEdgeTwips, pixelsPerTwip);
  const int top =
      std::min(screen.bottom() + 1 - edge - size.height(), playerListCorner.y() + ToPixels(3300, pixelsPerTwip));
  const int left =
      std::min(screen.right() + 1 - edge - size.width(), playerListCorner.x() + ToPixels(3000, pixelsPerTwip));
  return {std::max(screen.left(), left), std::max(screen.top(), top)};
}

void frmGetSkillLevel::Form_Load() {
  const QWidget* playerList = WindowRegistry::Find(QString::fromLatin1(WindowNames::kGetPlayers));
  const QScreen* screen = playerList && playerList->screen() ? playerList->screen() : QGuiApplication::primaryScreen();
  const double scale = PixelsPerTwip(screen);
  setFixedSize(ClientSizeFor(kWidthTwips, kHeightTwips, scale));
  for (const SkillButton& b : kButtons) {
    cmdSkillLevel(b.index)
        ->setGeometry(ToPixels(b.leftTwips, scale), ToPixels(kButtonTopTwips, scale),
                      ToPixels(kButtonWidthTwips, scale), ToPixels(kButtonHeightTwips, scale));
  }
  const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
  if (playerList) {
    const QSize outer(ToPixels(kWidthTwips, scale), ToPixels(kHeightTwips, scale));
    move(Placement(area, playerList->frameGeometry().topLeft(), outer, scale));
  } else {
    move(area.center() - rect().center());
  }
  basVarnholt::session().FadeEnabled = modFadeInOut::SetupFade(this, 0, false);
}

void frmGetSkillLevel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // ActivationChange comes when the window loses activation too, hence the second test.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

void frmGetSkillLevel::Form_Activate() {
  if (chosen_) return;
  cmdSkillLevel(kFair)->setFocus(Qt::ActiveWindowFocusReason);
  fader_->FadeIn(20);
}

void frmGetSkillLevel::Choose(std::int16_t index) {
  chosen_ = true;
  basVarnholt::session().SkillLevel = index;
  if (basVarnholt::session().FadeEnabled) fader_->StartFade(255, 0, 20, true);
}

void frmGetSkillLevel::cmdSkillLevel_Click(std::int16_t index) {
  if (chosen_) return;
  Choose(index);
  // With a fade running, Unload is left to the fader's callback.
  if (!fader_->IsFading()) Unload();
}

void frmGetSkillLevel::Unload() {
  // Stopped first so that no further fade step reaches a window that is closing.
  fader_->timerFadeInOut.stop();
  close();
}

void frmGetSkillLevel::closeEvent(QCloseEvent* event) {
  // The close box is a choice too: the set never starts without a skill level.
  if (!chosen_) {
    Choose(kFair);
    // The fade needs the window open, so this close is refused; the one Unload makes later finds
    // chosen_ set and is accepted.
    if (fader_->IsFading()) {
      event->ignore();
      return;
    }
  }
  event->accept();
}
