/*
 * Shows an introductory text over a tiled background, with a button to go on and a check box to
 * decline it in future. The constructor builds and places the controls; the first show fills in
 * the text and starts the fade-in. Button and close box both lead to cmdContinue_Click, which
 * reaches Unload directly or at the end of a fade-out.
 */
#include "shell/frmNewUser.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>

#include "button/ZorButton.h"
#include "common/Pictures.h"
#include "common/Standard.h"
#include "common/StringTable.h"
#include "common/Twips.h"
#include "shell/Settings.h"
#include "shell/TitleTexts.h"
#include "shell/WindowNames.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmNewUser);

using basVarnholt::session;

namespace {

// The window's outer size.
constexpr int kWidthTwips = 6105;
// At 15 twips to a pixel, 6105 by 6120 twips are 407 by 408 pixels at 96 dpi.
constexpr int kHeightTwips = 6120;

}  // namespace

frmNewUser::frmNewUser() {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  setWindowModality(Qt::ApplicationModal);
  setFont(QFont(QStringLiteral("Arial"), 9));
  fader_ = new Fader(this, [this] { Unload(); });

  lbl = new QLabel(this);
  lbl->setObjectName(QStringLiteral("lbl"));
  lbl->setTextFormat(Qt::PlainText);
  lbl->setWordWrap(true);
  lbl->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  chk = new QCheckBox(QStringLiteral("Don't show this screen again"), this);
  chk->setObjectName(QStringLiteral("chk"));
  chk->setChecked(false);

  cmdContinue = new ZorButton(this);
  cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
  cmdContinue->LoadLayout(QStringLiteral("frmNewUser"), QStringLiteral("cmdContinue"));
  cmdContinue->SetDefault(true);
  cmdContinue->SetCancel(true);
  connect(cmdContinue, &ZorButton::Click, this, &frmNewUser::cmdContinue_Click);
  setTabOrder(chk, cmdContinue);
  // Comes last because it places the controls made above.
  Form_Load();
}

int frmNewUser::Px(int pixelsAt96Dpi) const { return TwipsToPixels(pixelsAt96Dpi * 15, PixelsPerTwip(screen())); }

QPixmap frmNewUser::TileFor(qreal devicePixelRatio) {
  const bool doubled = UsesDoubled(devicePixelRatio);
  const QString plain = QStringLiteral(":/pictures/tile_overview.png");
  QPixmap tile(doubled ? DoubledPath(plain) : plain);
  // With a ratio of 2 the doubled tile covers the same area as the plain one. The ratio also tells
  // paintEvent which copy is loaded.
  tile.setDevicePixelRatio(doubled ? 2.0 : 1.0);
  return tile;
}

void frmNewUser::Form_Load() {
  // Opacity 0 is set before the window shows, so the fade-in does not begin with a flash of the
  // full window. The fader and cmdContinue_Click both go by the stored answer.
  session().FadeEnabled = modFadeInOut::SetupFade(this, 0, false);
  setFixedSize(ClientSizeFor(kWidthTwips, kHeightTwips, PixelsPerTwip(screen())));
  setWindowTitle(QStringLiteral(" ") + QString::fromLatin1(basVarnholt::kAppTitle) + QStringLiteral(" - ") +
                 QStringLiteral("New User Overview"));
  picture_ = TileFor(devicePixelRatioF());

  const int margin = Px(16);
  const int buttonWidth = Px(112), buttonHeight = Px(34);
  const int buttonTop = height() - Px(14) - buttonHeight;
  // The text starts at 14 and is 24 shorter than the button's top, which leaves a gap of 10 above
  // the button.
  lbl->setGeometry(margin, Px(14), width() - 2 * margin, buttonTop - Px(24));
  cmdContinue->setGeometry(width() - margin - buttonWidth, buttonTop, buttonWidth, buttonHeight);
  // Centred on the button's height: (34 - 22) / 2 puts it 6 below the button's top. The button
  // must be placed first, since its left edge sets the width here.
  chk->setGeometry(margin, buttonTop + (buttonHeight - Px(22)) / 2, cmdContinue->x() - 2 * margin, Px(22));

  const QWidget* title = WindowRegistry::Find(QString::fromLatin1(WindowNames::kTitlePage));
  const QRect over = title && title->isVisible() ? title->frameGeometry()
                     : screen()                  ? screen()->availableGeometry()
                                                 : QRect();
  if (over.isValid()) {
    QPoint at = over.center() - QPoint(width() / 2, height() / 2);
    if (const QScreen* s = screen()) {
      const QRect area = s->availableGeometry();
      // The outer max lets the top edge win when the window is taller than the screen area.
      at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - height())));
    }
    move(at);
  }
}

void frmNewUser::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

void frmNewUser::Form_Activate() {
  // A window can be shown more than once; the text and the fade-in belong to the first time only.
  if (activated_) return;
  activated_ = true;
  lbl->setText(TitleTexts::OverviewText(LoadResString(1000)));
  cmdContinue->SetCaption(QStringLiteral("&Continue"));
  cmdContinue->Refresh();
  cmdContinue->setFocus(Qt::ActiveWindowFocusReason);
  fader_->FadeIn(20);
}

void frmNewUser::paintEvent(QPaintEvent*) {
  QPainter p(this);
  // The window may have moved to a screen of another density. Going from 1.0 to 1.25 keeps the
  // plain tile, going to 2.0 loads the doubled one.
  if (UsesDoubled(picture_.devicePixelRatio()) != UsesDoubled(devicePixelRatioF())) picture_ = TileFor(devicePixelRatioF());
  Standard::TileBackground(p, picture_, width(), height());
}

void frmNewUser::cmdContinue_Click() {
  // A second click or a press of the close box during the fade-out must not start it over.
  if (continued_) return;
  continued_ = true;
  if (chk->isChecked()) Settings::Write(QStringLiteral("NewUser"), QStringLiteral("NoShow"));
  if (session().FadeEnabled) {
    fader_->StartFade(255, 0, 20, true);
  } else {
    Unload();
  }
}

void frmNewUser::Unload() {
  leaving_ = true;
  fader_->timerFadeInOut.stop();
  close();
}

void frmNewUser::closeEvent(QCloseEvent* e) {
  // The close box continues, as the button does: at once, or at the end of the fade-out.
  if (!leaving_ && e->spontaneous()) {
    cmdContinue_Click();
    // Without fading, Unload has already run and set leaving_, so this event may close the window.
    // With fading, the window must stay until the fade's end action closes it.
    if (!leaving_) {
      e->ignore();
      return;
    }
  }
  leaving_ = true;
  QWidget::closeEvent(e);
}
