/*
 * Presents the title, the maker's details, two contact links and two animations, then leads on to
 * the players' window. The constructor builds and places the controls, and the first show fills in
 * their texts. Continue passes through the new-user overview when that is wanted; Leave then fades
 * the page out or goes straight to Unload, which closes it and shows the next window. Two flags
 * keep the page from departing twice: continuing_ is set once Continue is taken, leaving_ once the
 * page is on its way out.
 */
#include "shell/frmTitlePage.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTextDocument>

#include "button/ZorButton.h"
#include "common/Standard.h"
#include "common/Twips.h"
#include "common/Version.h"
#include "common/VersionInfo.h"
#include "shell/AnimatedPicture.h"
#include "shell/Links.h"
#include "shell/Settings.h"
#include "shell/TitleTexts.h"
#include "shell/WindowNames.h"
#include "shell/Accessibility.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmTitlePage);

using basVarnholt::session;

namespace {

// The window's outer size.
constexpr int kWidthTwips = 8200;
// At 15 twips to a pixel, this is about 547 by 231 pixels at 96 dpi.
constexpr int kHeightTwips = 3465;

const QColor kSkyTop(0, 0, 0);
const QColor kSkyBottom(0, 0, 72);
const QColor kText(230, 230, 230);
const QColor kTitle(0, 255, 255);
const QColor kLink(128, 200, 255);

// The parent owns the label and deletes it.
QLabel* MakeLabel(QWidget* parent, const char* name, Qt::Alignment align) {
  auto* label = new QLabel(parent);
  label->setObjectName(QLatin1String(name));
  // The maker's details come from the settings store: never read them as markup.
  label->setTextFormat(Qt::PlainText);
  label->setAlignment(align);
  return label;
}

QFont Arial(int points, bool bold = false, bool italic = false) {
  QFont f(QStringLiteral("Arial"), points);
  f.setBold(bold);
  f.setItalic(italic);
  return f;
}

// A tooltip is read as markup when it looks like some; escape it then, so it shows as typed.
QString PlainToolTip(const QString& text) {
  // Plain text must go through unescaped, or "A & B" would show as "A &amp; B". For text that is
  // escaped, white-space:pre keeps its spaces and line breaks, which markup would otherwise
  // collapse.
  if (!Qt::mightBeRichText(text)) return text;
  return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() + QStringLiteral("</p>");
}

}  // namespace

frmTitlePage::frmTitlePage() {
  setWindowTitle(QString::fromLatin1(basVarnholt::kAppTitle));
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::WindowMinimizeButtonHint);
  setFont(Arial(9));
  // Set before the controls are built: the labels inherit this colour and the font above, and only
  // the title and the links replace the colour. The address label relies on both.
  QPalette pal = palette();
  pal.setColor(QPalette::WindowText, kText);
  setPalette(pal);
  // The true reaches Unload only through a finished fade-out, so the departure sound belongs to
  // the fading way out; without fading, Leave passes false.
  fader_ = new Fader(this, [this] { Unload(true); });
  BuildControls();
  Form_Load();
}

// Takes a length in pixels at 96 dpi and goes by way of twips: 12 becomes 180 twips, which are
// then converted for the window's screen.
int frmTitlePage::Px(int pixelsAt96Dpi) const {
  return TwipsToPixels(pixelsAt96Dpi * 15, PixelsPerTwip(screen()));
}

void frmTitlePage::BuildControls() {
  labelAppTitle = MakeLabel(this, "labelAppTitle", Qt::AlignCenter);
  labelAppTitle->setFont(Arial(24, true));
  QPalette titlePalette = labelAppTitle->palette();
  titlePalette.setColor(QPalette::WindowText, kTitle);
  labelAppTitle->setPalette(titlePalette);
  labelAppDescription = MakeLabel(this, "labelAppDescription", Qt::AlignCenter);
  labelAppDescription->setFont(Arial(10, false, true));
  labelVersion = MakeLabel(this, "labelVersion", Qt::AlignCenter);
  labelVersion->setFont(Arial(8));
  labelCopyright = MakeLabel(this, "labelCopyright", Qt::AlignLeft | Qt::AlignVCenter);
  labelCopyright->setFont(Arial(8));
  labelZorSoftware = MakeLabel(this, "labelZorSoftware", Qt::AlignLeft | Qt::AlignVCenter);
  labelZorSoftware->setFont(Arial(9, true));
  labelZorAddress = MakeLabel(this, "labelZorAddress", Qt::AlignLeft | Qt::AlignTop);

  // The link and animation arrays are used from index 1, so slot 0 stays null and loops over them
  // must start at 1.
  for (int i = 1; i <= 2; ++i) {
    QLabel* link = MakeLabel(this, i == 1 ? "labelZorContact1" : "labelZorContact2", Qt::AlignLeft | Qt::AlignVCenter);
    QFont f = Arial(9);
    f.setUnderline(true);
    link->setFont(f);
    QPalette linkPalette = link->palette();
    linkPalette.setColor(QPalette::WindowText, kLink);
    link->setPalette(linkPalette);
    link->setCursor(Qt::PointingHandCursor);
    // A label in plain-text format sends no linkActivated for a mouse click, so eventFilter
    // supplies the click. The connection below serves activations that arrive as that signal.
    link->installEventFilter(this);
    Accessibility::MakeLink(link);
    // The index is captured by value; a reference to the loop variable would dangle by the time
    // the link is used.
    connect(link, &QLabel::linkActivated, this, [this, i] { labelZorContact_Click(i); });
    labelZorContact[i] = link;
  }

  anigiff[1] = new AnimatedPicture(QStringLiteral(":/animations/title_burst.gif"), QSize(67, 67), this);
  anigiff[1]->setObjectName(QStringLiteral("anigiff1"));
  anigiff[2] = new AnimatedPicture(QStringLiteral(":/animations/title_gun.gif"), QSize(112, 80), this);
  anigiff[2]->setObjectName(QStringLiteral("anigiff2"));

  cmdContinue = new ZorButton(this);
  cmdContinue->setObjectName(QStringLiteral("cmdContinue"));
  cmdContinue->LoadLayout(QStringLiteral("frmTitlePage"), QStringLiteral("cmdContinue"));
  cmdContinue->SetDefault(true);
  cmdContinue->SetCancel(true);
  cmdContinue->setToolTip(tr(" Let's have some fun! "));
  connect(cmdContinue, &ZorButton::Click, this, &frmTitlePage::cmdContinue_Click);
  // The page opens on Continue: Enter there goes on into the game, not into the mail program.
  setTabOrder(cmdContinue, labelZorContact[1]);
  setTabOrder(labelZorContact[1], labelZorContact[2]);
  cmdContinue->setFocus(Qt::OtherFocusReason);
}

void frmTitlePage::Form_Load() {
  setFixedSize(ClientSizeFor(kWidthTwips, kHeightTwips, PixelsPerTwip(screen())));
  const int w = width();
  const int margin = Px(12);
  anigiff[1]->move(margin, Px(14));
  anigiff[2]->move(w - margin - anigiff[2]->width(), Px(8));
  // The titles get the room left between the two animations, so both must be in place first. With
  // a margin of 12 and a left picture 67 wide, the middle column starts at 12 + 67 + 12 = 91.
  const int middleLeft = anigiff[1]->x() + anigiff[1]->width() + margin;
  const int middleWidth = anigiff[2]->x() - margin - middleLeft;
  labelAppTitle->setGeometry(middleLeft, Px(4), middleWidth, Px(42));
  labelAppDescription->setGeometry(middleLeft, Px(46), middleWidth, Px(20));
  labelVersion->setGeometry(middleLeft, Px(68), middleWidth, Px(16));

  labelZorSoftware->setGeometry(margin, Px(108), Px(236), Px(18));
  labelZorAddress->setGeometry(margin, Px(127), Px(236), Px(34));
  labelCopyright->setGeometry(margin, height() - Px(28), Px(390), Px(18));
  // The two links share their tops, 108 and 127, with the maker's name and address on the left;
  // move them together.
  labelZorContact[1]->setGeometry(Px(262), Px(108), Px(140), Px(18));
  labelZorContact[2]->setGeometry(Px(262), Px(127), Px(140), Px(18));
  cmdContinue->setGeometry(anigiff[2]->x(), height() - Px(46), anigiff[2]->width(), Px(34));

  // Without any screen the page is left where the window system puts it.
  if (const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen())
    move(s->availableGeometry().center() - QPoint(w / 2, height() / 2));
}

void frmTitlePage::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

void frmTitlePage::Form_Activate() {
  // Showing the page again, for instance after it was minimised, must not repeat this set-up.
  if (activated_) return;
  activated_ = true;
  labelAppTitle->setText(QString::fromLatin1(basVarnholt::kAppTitle));
  // The context has to match the one the translations are filed under, otherwise the text stays
  // untranslated.
  labelAppDescription->setText(QCoreApplication::translate("VersionInfo", Version::kDescription));
  labelVersion->setText(TitleTexts::VersionCaption(Version::kMajor, Version::kMinor, Version::kPatch));
  labelCopyright->setText(TitleTexts::CopyrightCaption(Settings::MakerNotice()));
  const QString maker = Settings::MakerName();
  labelZorSoftware->setText(maker);
  labelZorAddress->setText(Settings::MakerAddress());
  Accessibility::SetLinkText(labelZorContact[1], Settings::MakerEMail());
  labelZorContact[1]->setToolTip(PlainToolTip(TitleTexts::MailTooltip(maker)));
  Accessibility::SetLinkText(labelZorContact[2], Settings::MakerWeb());
  labelZorContact[2]->setToolTip(PlainToolTip(TitleTexts::WebTooltip(maker)));
  cmdContinue->SetCaption(tr("&Continue"));
  cmdContinue->Refresh();
}

void frmTitlePage::paintEvent(QPaintEvent*) {
  QPainter p(this);
  QLinearGradient sky(0, 0, 0, height());
  sky.setColorAt(0, kSkyTop);
  sky.setColorAt(1, kSkyBottom);
  p.fillRect(rect(), sky);
  p.setPen(QPen(QColor(0, 128, 128), 1));
  // The line runs between the version label, which ends at 68 + 16 = 84, and the maker's name at
  // 108; it has to move when Form_Load's rows do.
  const int y = Px(98);
  p.drawLine(Px(12), y, width() - Px(12), y);
}

bool frmTitlePage::eventFilter(QObject* watched, QEvent* event) {
  // Acting on the release lets the user change their mind: the label that was pressed still
  // receives a release outside its bounds, and the rectangle test then drops it.
  if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    for (int i = 1; i <= 2; ++i) {
      if (watched == labelZorContact[i] &&
          labelZorContact[i]->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint())) {
        labelZorContact_Click(i);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, event);
}

void frmTitlePage::labelZorContact_Click(int index) {
  // Passes the text the label shows at the moment of the click.
  Links::OpenLink(static_cast<std::int16_t>(index), this, labelZorContact[index]->text());
}

void frmTitlePage::cmdContinue_Click() {
  // Stays set for good, so further clicks do nothing while the overview is open or the page fades.
  if (continuing_) return;
  continuing_ = true;
  if (Settings::NewUserWantsOverview()) {
    if (QWidget* overview = WindowRegistry::Show(QString::fromLatin1(WindowNames::kNewUser))) {
      // Waits for the overview to be destroyed, not merely closed, so it must be deleted after
      // closing for the page to go on. If no overview could be shown, the page leaves at once.
      connect(overview, &QObject::destroyed, this, &frmTitlePage::Leave);
      return;
    }
  }
  Leave();
}

void frmTitlePage::Leave() {
  if (leaving_) return;  // closed meanwhile, with the rest of the program
  // Asked afresh because the overview stores its own answer in the same session field. The fade
  // starts from full opacity, hence 255.
  session().FadeEnabled = modFadeInOut::SetupFade(this, 255, false);
  if (session().FadeEnabled) {
    fader_->StartFade(255, 0, 10, true);
  } else {
    Unload(false);
  }
}

void frmTitlePage::Unload(bool greet) {
  leaving_ = true;
  fader_->timerFadeInOut.stop();
  // close() leads to closeEvent, which stops the animations again, so Stop has to bear a second
  // call.
  for (int i = 1; i <= 2; ++i) anigiff[i]->Stop();
  close();
  if (greet) {
    const QString sound = TitleTexts::DepartureSound(services().clock->Seconds());
    // An empty name means that no sound is due for this second of the clock.
    if (!sound.isEmpty()) Standard::PlayWave(sound);
  }
  WindowRegistry::Show(QString::fromLatin1(WindowNames::kGetPlayers));
}

void frmTitlePage::closeEvent(QCloseEvent* e) {
  // Once Continue is under way the page leaves by itself; before that, its close box ends the
  // program like closing any first window.
  if (e->spontaneous() && continuing_ && !leaving_) {
    e->ignore();
    return;
  }
  // Also set when the page is closed from outside, so that a Leave arriving later from the
  // overview's destruction does nothing.
  leaving_ = true;
  for (int i = 1; i <= 2; ++i) anigiff[i]->Stop();
  QWidget::closeEvent(e);
}
