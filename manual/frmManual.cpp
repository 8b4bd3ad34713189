/*
 * Shows one help topic at a time in a modal window and prints it or saves it as a PDF. The table
 * kMenu drives it: a position in it is at once the menu item, the index into menuHelpTopic and the
 * value of CurrentTopic, while its number picks the text or a special action. The constructor
 * builds the controls and the menu; the first show places the window, opens the topic left in the
 * session and fades in. Leaving goes through cmdReturn_Click, whose fade ends in a close that
 * closeEvent accepts because leaving_ is set.
 */
#include "manual/frmManual.h"

#include <QAction>
#include <algorithm>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>

#include "button/ZorButton.h"
#include "common/Pictures.h"
#include "common/PrintText.h"
#include "common/Standard.h"
#include "common/Twips.h"
#include "common/Version.h"
#include "common/VersionInfo.h"
#include "manual/TopicText.h"
#include "shell/WindowPlacement.h"
#include "shell/Links.h"
#include "shell/Settings.h"
#include "shell/WindowRegistry.h"
#include "shell/Session.h"
#include "shell/modFadeInOut.h"

VARNHOLT_REGISTER_WINDOW(frmManual);

using basVarnholt::session;

namespace {

constexpr int kWidthTwips = 6360;
constexpr int kHeightTwips = 6490;

// The caption is kept untranslated and goes through tr when CaptionOf is asked for it. The number
// is a text resource, one of frmManual's own codes for the About box and the links, or 0 where
// there is nothing to show.
struct MenuItem {
  const char* caption;
  std::int16_t number;
};
// Index 0 is unused so that item i is kMenu[i]; "-" is a separator.
constexpr MenuItem kMenu[frmManual::kItems + 1] = {
    {"", 0},
    {QT_TRANSLATE_NOOP("frmManual", "Overview"), 1000},
    {"-", 0},
    {QT_TRANSLATE_NOOP("frmManual", "Getting the Players' Names"), 1100},
    {QT_TRANSLATE_NOOP("frmManual", "Playing the Game"), 1200},
    {"-", 0},
    {QT_TRANSLATE_NOOP("frmManual", "Game Tips"), 1300},
    {QT_TRANSLATE_NOOP("frmManual", "The Player Rating System"), 1400},
    {QT_TRANSLATE_NOOP("frmManual", "A Network Duel"), 1500},
    {QT_TRANSLATE_NOOP("frmManual", "Watching Sets Again"), 1600},
    {"-", 0},
    {QT_TRANSLATE_NOOP("frmManual", "About Varnholt"), frmManual::kAboutBox},
    {QT_TRANSLATE_NOOP("frmManual", "About Zor Software"), Manual::kMakerTopic},
    {"-", 0},
    {QT_TRANSLATE_NOOP("frmManual", "Email Zor Software"), frmManual::kMailLink},
    {QT_TRANSLATE_NOOP("frmManual", "Visit Zor Software's Web Page"), frmManual::kWebLink},
    {"-", 0},
    {QT_TRANSLATE_NOOP("frmManual", "Exit this Menu"), 0},
};

bool IsSeparator(int item) { return QLatin1String(kMenu[item].caption) == QLatin1String("-"); }

// The lowest byte is red, the next green, the third blue: 0xC0FFC0 gives red 192, green 255 and
// blue 192, a light green.
QColor FromBgr(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

// Built when the window is first shown, after main has installed the language, so the description
// can come out translated.
QString BuildAboutText() {
  const QString title = QString::fromLatin1(basVarnholt::kAppTitle);
  return title + QStringLiteral("\nVersion w%1.%2.%3\n\n").arg(Version::kMajor).arg(Version::kMinor).arg(Version::kPatch) +
         QCoreApplication::translate("VersionInfo", Version::kDescription) + QStringLiteral("\n") + QString(QChar(0x00A9)) + QLatin1Char(' ') +
         Settings::MakerNotice() + QStringLiteral("\n\n");
}

}  // namespace

// Accepts positions 1 to kItems, as CaptionOf does, and gives 0 outside them instead of reading
// past the table. Position 9 gives 1600; a separator gives 0, like a position that does not exist.
std::int16_t frmManual::NumberOf(int item) { return item >= 1 && item <= kItems ? kMenu[item].number : 0; }

QString frmManual::CaptionOf(int item) {
  return item >= 1 && item <= kItems ? tr(kMenu[item].caption) : QString();
}

frmManual::frmManual() : QWidget(nullptr, Qt::Dialog) {
  setWindowModality(Qt::ApplicationModal);
  // The callback does the closing that cmdReturn_Click leaves to the end of its fade. leaving_
  // must be true before close, or closeEvent would ignore the event and ask for another fade.
  fader_ = new Fader(this, [this] {
    leaving_ = true;
    close();
  });

  const double scale = PixelsPerTwip(screen());
  const auto at = [scale](int x, int y, int w, int h) {
    return QRect(TwipsToPixels(x, scale), TwipsToPixels(y, scale), TwipsToPixels(w, scale), TwipsToPixels(h, scale));
  };

  const struct {
    ZorButton** button;
    const char* name;
    QRect place;
  } buttons[] = {{&cmdHelpTopic, "cmdHelpTopic", at(210, 105, 1845, 585)},
                 {&cmdPrintHelp, "cmdPrintHelp", at(2415, 105, 1845, 585)},
                 {&cmdReturn, "cmdReturn", at(4725, 105, 1320, 585)}};
  for (const auto& b : buttons) {
    *b.button = new ZorButton(this);
    (*b.button)->setObjectName(QLatin1String(b.name));
    (*b.button)->LoadLayout(QStringLiteral("frmManual"), QLatin1String(b.name));
    (*b.button)->setGeometry(b.place);
  }
  cmdHelpTopic->setToolTip(tr(" Help Topics <F1> "));
  cmdReturn->setToolTip(tr(" Finished <Esc> "));
  cmdHelpTopic->SetDefault(true);
  cmdReturn->SetCancel(true);
  connect(cmdHelpTopic, &ZorButton::Click, this, &frmManual::cmdHelpTopic_Click);
  connect(cmdPrintHelp, &ZorButton::Click, this, &frmManual::cmdPrintHelp_Click);
  connect(cmdReturn, &ZorButton::Click, this, &frmManual::cmdReturn_Click);

  labelHelpTopic = new QLabel(this);
  labelHelpTopic->setObjectName(QStringLiteral("labelHelpTopic"));
  labelHelpTopic->setTextFormat(Qt::PlainText);
  labelHelpTopic->setGeometry(at(105, 840, 6000, 330));
  QFont labelFont(QStringLiteral("MS Sans Serif"));
  labelFont.setPointSizeF(9.75);
  labelFont.setBold(true);
  labelHelpTopic->setFont(labelFont);
  labelHelpTopic->setAutoFillBackground(true);
  QPalette labelColours = labelHelpTopic->palette();
  labelColours.setColor(QPalette::Window, FromBgr(0xC0FFC0));
  labelColours.setColor(QPalette::WindowText, FromBgr(0x008000));
  labelHelpTopic->setPalette(labelColours);

  // Read-only: an edit would be lost at the next topic and printed in the meantime.
  txtManual = new QPlainTextEdit(this);
  txtManual->setObjectName(QStringLiteral("txtManual"));
  txtManual->setReadOnly(true);
  // Comes after setReadOnly, which sets the interaction flags itself; the other way round,
  // selecting with the keyboard would be lost.
  txtManual->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  txtManual->setGeometry(at(105, 1155, 6000, 4740));
  txtManual->setFont(QFont(QStringLiteral("Arial"), 9));
  QPalette textColours = txtManual->palette();
  textColours.setColor(QPalette::Base, FromBgr(0xC0FFC0));
  textColours.setColor(QPalette::Text, FromBgr(0x000000));
  txtManual->setPalette(textColours);

  imgBackground = QPixmap::fromImage(ReadPicture(QStringLiteral(":/pictures/manual_tile.png")));

  // The window sees F1 before any of its controls.
  auto* f1 = new QShortcut(QKeySequence(Qt::Key_F1), this);
  f1->setContext(Qt::WindowShortcut);
  connect(f1, &QShortcut::activated, this, &frmManual::cmdHelpTopic_Click);

  BuildMenu();
  Form_Load();
}

void frmManual::BuildMenu() {
  menuHelpMenu = new QMenu(tr("Help Topics"), this);
  menuHelpMenu->setObjectName(QStringLiteral("menuHelpMenu"));
  // Separators are stored as well, because menuHelpTopic_Click goes through all positions to set
  // the check mark. i is captured by value, so each action keeps its own position.
  for (int i = 1; i <= kItems; ++i) {
    if (IsSeparator(i)) {
      menuHelpTopic[i] = menuHelpMenu->addSeparator();
      continue;
    }
    QAction* action = menuHelpMenu->addAction(CaptionOf(i));
    connect(action, &QAction::triggered, this, [this, i] { menuHelpTopic_Click(i); });
    menuHelpTopic[i] = action;
  }
}

void frmManual::Form_Load() {
  session().FadeEnabled = modFadeInOut::SetupFade(this, 0, false);
  const double scale = PixelsPerTwip(screen());
  setFixedSize(ClientSizeFor(kWidthTwips, kHeightTwips, scale));
  setWindowTitle(tr(" %1 - Help Window").arg(QString::fromLatin1(basVarnholt::kAppTitle)));
}

void frmManual::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  Standard::TileBackground(painter, imgBackground, width(), height());
}

void frmManual::showEvent(QShowEvent* event) {
  // The first show places the window; later ones leave it where the user has moved it. Activated
  // is still false here the first time, because Form_Activate sets it below.
  if (!Activated) PlaceOnScreen();
  QWidget::showEvent(event);
  Form_Activate();
}

void frmManual::PlaceOnScreen() { PlaceOverOwner(this); }

void frmManual::Form_Activate() {
  if (Activated) return;
  Activated = true;
  cmdHelpTopic->SetCaption(tr("&Help Topics\n(F1)"));
  cmdPrintHelp->SetCaption(tr("&Print"));
  cmdPrintHelp->setToolTip(tr(" Be sure your printer is ready! "));
  cmdReturn->SetCaption(tr("&Return\n(Esc)"));
  for (ZorButton* b : {cmdHelpTopic, cmdPrintHelp, cmdReturn}) b->Refresh();
  // Needed before the topic is opened: with item 11 as the opening topic, the About box shows this
  // text at once.
  AboutText = BuildAboutText();
  // ManualTopic holds a menu position, not a resource number. A value outside the menu is turned
  // away, and the text box stays empty.
  menuHelpTopic_Click(session().ManualTopic);
  fader_->FadeIn(20);
}

void frmManual::cmdHelpTopic_Click() {
  // The F1 shortcut calls this directly, so the method itself has to refuse while the window is
  // disabled or on its way out.
  if (!isEnabled() || leaving_) return;
  menuHelpMenu->popup(QCursor::pos());
}

void frmManual::menuHelpTopic_Click(int item) {
  if (item < 1 || item > kItems) return;
  const std::int16_t n = NumberOf(item);
  if (n == kAboutBox) {
    services().prompter->Message(this, {CaptionOf(item), AboutText, PromptIcon::Information, PromptButtons::Ok,
                                        std::nullopt});
  } else if (n == kMailLink) {
    Links::OpenLink(Links::kMailLink, this, QString());
  } else if (n == kWebLink) {
    Links::OpenLink(Links::kWebLink, this, QString());
  } else if (item != CurrentTopic && item != kItems && !IsSeparator(item)) {
    // Choosing the topic already shown does not get here, so its scroll position and selection
    // survive. Nor does the last item, which just lets the menu close.
    CurrentTopic = static_cast<std::int16_t>(item);
    labelHelpTopic->setText(CaptionOf(item));
    txtManual->setPlainText(Manual::TopicText(n));
    txtManual->setAccessibleName(CaptionOf(item));
  }
  // One check mark, on the topic shown. Only that item is checkable, so the others show no
  // empty box; the menu may have toggled the item chosen, so every mark is set again.
  for (int i = 1; i <= kItems; ++i) {
    if (menuHelpTopic[i]->isSeparator()) continue;
    menuHelpTopic[i]->setCheckable(i == CurrentTopic);
    menuHelpTopic[i]->setChecked(i == CurrentTopic);
  }
}

void frmManual::cmdPrintHelp_Click() {
  if (!isEnabled() || leaving_ || CurrentTopic == 0) return;
  const QString caption = CaptionOf(CurrentTopic);
  PrintService* printing = services().printing;
  if (std::unique_ptr<PageSurface> printer = printing->DefaultPrinter()) {
    PrintOn(*printer, false, QString());
    return;
  }
  const PromptAnswer answer = services().prompter->Message(
      this, {tr("Print"),
             tr("There is no printer to print on: no printer is installed, or the print system is not "
                            "running.\n\nWould you like to save this topic as a PDF file instead?"),
             PromptIcon::Exclamation, PromptButtons::YesNo, PromptAnswer::Yes});
  if (answer != PromptAnswer::Yes) return;
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  // The Documents folder may be unknown or not exist on disk; the dialog then starts in the home
  // folder.
  if (folder.isEmpty() || !QFileInfo(folder).isDir()) folder = QDir::homePath();
  QString suggested = QString::fromLatin1(basVarnholt::kAppTitle) + QStringLiteral(" - ") + caption;
  // A slash in a translated caption would otherwise be read as a folder in the suggested path.
  suggested.remove(QLatin1Char('/'));
  const std::optional<QString> chosen = services().prompter->SaveFile(
      this, {tr("Save Topic as PDF"), QDir(folder).filePath(suggested + QStringLiteral(".pdf")),
             tr("PDF files (*.pdf)")});
  if (!chosen || chosen->isEmpty()) return;
  QString path = *chosen;
  // A name typed without an ending gets one: tips becomes tips.pdf, while tips.txt is kept as
  // typed.
  if (QFileInfo(path).suffix().isEmpty()) path += QStringLiteral(".pdf");
  std::unique_ptr<PageSurface> file = printing->PdfFile(path);
  PrintOn(*file, true, path);
}

// Takes the text from the text box and the heading from CurrentTopic, so it prints the topic on
// show. The caller owns the surface and keeps it for the length of the call; where is used just in
// the message about a failed file.
void frmManual::PrintOn(PageSurface& surface, bool toFile, const QString& where) {
  surface.SetFont(QStringLiteral("Arial"), 10, false);
  QString text = txtManual->toPlainText();
  text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
  const QString heading = tr("%1, Help Section: %2").arg(QString::fromLatin1(basVarnholt::kAppTitle), CaptionOf(CurrentTopic));
  const Standard::PrintResult result = Standard::PrintText(this, surface, text, heading, true, false);
  if (result != Standard::PrintResult::NotStarted && result != Standard::PrintResult::NotFinished) return;
  const QString why = surface.Problem().isEmpty() ? QString() : QStringLiteral("\n\n") + surface.Problem();
  const QString message = toFile ? tr("The PDF file could not be written:") + QLatin1Char('\n') + where + why
                                 : tr("The topic could not be printed. Please check your printer.");
  services().prompter->Message(this, {tr("Print"), message, PromptIcon::Critical, PromptButtons::Ok,
                                      std::nullopt});
}

void frmManual::cmdReturn_Click() {
  // A press during the fade-in is dropped as well, so two fades do not run over each other.
  if (leaving_ || fader_->IsFading()) return;
  leaving_ = true;
  fader_->FadeOut(255, 20);
}

void frmManual::closeEvent(QCloseEvent* event) {
  // The close box returns like Esc, fading first where windows fade.
  if (!leaving_ && session().FadeEnabled) {
    // The first close event is refused and starts the fade; the constructor's callback then closes
    // again with leaving_ set, and that event is accepted below. During the fade-in
    // cmdReturn_Click does nothing, so the window stays open.
    event->ignore();
    cmdReturn_Click();
    return;
  }
  leaving_ = true;
  event->accept();
}
