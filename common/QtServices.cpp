#include "common/QtServices.h"
#include "common/PlainText.h"

#include <QScreen>
#include <QStyle>

#include "shell/modFadeInOut.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QIcon>
#include <QInputDialog>
#include <QLibrary>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QProcess>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <memory>
#include <utility>

#include "button/ZorButtonAccessible.h"
#include "common/AfterFirstFrame.h"
#include "common/Pictures.h"
#include "common/PrintModule.h"
#include "common/PrintText.h"
#include "common/SharedPaletteStyle.h"
#include "common/Version.h"

namespace {

QMessageBox::Icon IconFor(PromptIcon icon) {
  switch (icon) {
    case PromptIcon::Critical: return QMessageBox::Critical;
    case PromptIcon::Question: return QMessageBox::Question;
    case PromptIcon::Exclamation: return QMessageBox::Warning;
    case PromptIcon::Information: return QMessageBox::Information;
    case PromptIcon::None: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButton ButtonFor(PromptAnswer a) {
  switch (a) {
    case PromptAnswer::Ok: return QMessageBox::Ok;
    case PromptAnswer::Cancel: return QMessageBox::Cancel;
    case PromptAnswer::Yes: return QMessageBox::Yes;
    case PromptAnswer::No: return QMessageBox::No;
  }
  return QMessageBox::Ok;
}

// An empty title would be replaced by the program's name on the title bar; one space shows as
// the empty title that was asked for.
QString ShownTitle(const QString& title) { return title.isEmpty() ? QStringLiteral(" ") : title; }

// Where no window manager hands the keyboard back when a box closes, the window that asked
// takes it again, so its Enter and Esc keep working.
class KeyboardBack {
 public:
  explicit KeyboardBack(QWidget* parent) : window_(parent ? parent->window() : nullptr) {}
  ~KeyboardBack() {
    if (window_ && window_->isVisible()) window_->activateWindow();
  }
  KeyboardBack(const KeyboardBack&) = delete;
  KeyboardBack& operator=(const KeyboardBack&) = delete;

 private:
  QPointer<QWidget> window_;
};

// The page handed out when the print module is missing: it never starts, so the caller reports
// the file it could not write.
class UnavailablePage : public PageSurface {
 public:
  bool Begin(const QString&) override { return false; }
  double PageWidth() const override { return 0; }
  double PageHeight() const override { return 0; }
  void SetFont(const QString&, double, bool) override {}
  void SetUnderline(bool) override {}
  double TextWidth(const QString&) const override { return 0; }
  double TextHeight() const override { return 0; }
  void DrawText(double, double, const QString&) override {}
  void NewPage() override {}
  bool EndDoc() override { return false; }
};

}  // namespace

PromptAnswer QtPrompter::Message(QWidget* parent, const MessageRequest& request) {
  const KeyboardBack keyboardBack(parent);
  // The text goes in only once the box shows text literally: it often holds a player's name.
  QMessageBox box(IconFor(request.icon), ShownTitle(request.title), QString(), QMessageBox::NoButton, parent);
  box.setTextFormat(Qt::PlainText);
  box.setText(request.text);
  switch (request.buttons) {
    case PromptButtons::Ok: box.setStandardButtons(QMessageBox::Ok); break;
    case PromptButtons::OkCancel: box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel); break;
    case PromptButtons::YesNo: box.setStandardButtons(QMessageBox::Yes | QMessageBox::No); break;
    case PromptButtons::YesNoCancel:
      box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
      break;
  }
  if (request.defaultAnswer) box.setDefaultButton(ButtonFor(*request.defaultAnswer));
  switch (box.exec()) {
    case QMessageBox::Yes: return PromptAnswer::Yes;
    case QMessageBox::No: return PromptAnswer::No;
    case QMessageBox::Cancel: return PromptAnswer::Cancel;
    default: break;
  }
  // A box closed by its close button answers as its escape button would.
  if (request.buttons == PromptButtons::YesNo && box.clickedButton() == nullptr) return PromptAnswer::No;
  return request.buttons == PromptButtons::Ok ? PromptAnswer::Ok : PromptAnswer::Cancel;
}

std::optional<QString> QtPrompter::Input(QWidget* parent, const InputRequest& request) {
  const KeyboardBack keyboardBack(parent);
  QInputDialog dialog(parent);
  dialog.setWindowTitle(ShownTitle(request.title));
  dialog.setInputMode(QInputDialog::TextInput);
  // The prompt label exists once a label text is set; it is made plain before the real
  // prompt, which may hold a player's name, goes in. It is the entry's buddy, so its "&"
  // would mark an access key.
  dialog.setLabelText(QStringLiteral(" "));
  for (QLabel* label : dialog.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  dialog.setLabelText(LiteralAmpersands(request.prompt));
  dialog.setTextValue(request.defaultText);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.textValue();
}

std::optional<QString> QtPrompter::SaveFile(QWidget* parent, const SaveFileRequest& request) {
  const KeyboardBack keyboardBack(parent);
  const QString path = QFileDialog::getSaveFileName(parent, request.title, request.suggestedPath, request.filter);
  if (path.isEmpty()) return std::nullopt;
  return path;
}

void DesktopLinkOpener::Open(const QUrl& url, std::function<void(bool opened)> done) {
  // No parent: the opener may outlive every window, and ending the program must not end it.
  auto* process = new QProcess;
  process->setProgram(program_);
  process->setArguments({url.toString(QUrl::FullyEncoded)});
  process->setStandardInputFile(QProcess::nullDevice());
  process->setStandardOutputFile(QProcess::nullDevice());
  auto report = std::make_shared<std::function<void(bool)>>(std::move(done));
  const auto finish = [process, report](bool opened) {
    if (*report) std::exchange(*report, nullptr)(opened);
    process->deleteLater();
  };
  QObject::connect(process, &QProcess::errorOccurred, process, [finish](QProcess::ProcessError error) {
    if (error == QProcess::FailedToStart) finish(false);
  });
  QObject::connect(process, &QProcess::finished, process, [finish](int code, QProcess::ExitStatus status) {
    finish(status == QProcess::NormalExit && code == 0);
  });
  process->start();
}

QStringList ModuleFolders() {
  const QString bin = QCoreApplication::applicationDirPath() + QLatin1Char('/');
  return {bin, bin + QStringLiteral(VARNHOLT_MODULE_FROM_BIN "/")};
}

QFunctionPointer ResolveModuleEntry(const char* name, const char* symbol, const QStringList& folders,
                                    QStringList* why) {
  for (const QString& dir : folders) {
    QLibrary library(QDir(dir).filePath(QLatin1String(name)));
    if (QFunctionPointer entry = library.resolve(symbol)) return entry;
    if (why)
      *why << (library.isLoaded() ? library.fileName() + QStringLiteral(" has no ") + QLatin1String(symbol)
                                  : library.errorString());
  }
  return nullptr;
}

// The module's service goes first; the library itself is never unloaded.
QtPrintService::~QtPrintService() = default;

PrintService* QtPrintService::Module() {
  if (tried_) return module_.get();
  tried_ = true;
  QStringList why;
  const auto create = reinterpret_cast<CreatePrintServiceFunction>(
      ResolveModuleEntry(kPrintModuleName, kCreatePrintServiceSymbol, folders_ ? *folders_ : ModuleFolders(), &why));
  if (create) module_.reset(create());
  if (module_) return module_.get();
  if (create) why << QStringLiteral("its service could not be made");
  std::fprintf(stderr, "Varnholt: printing is not available: %s\n", qPrintable(why.join(QStringLiteral("; "))));
  return nullptr;
}

std::unique_ptr<PageSurface> QtPrintService::DefaultPrinter() {
  PrintService* module = Module();
  return module ? module->DefaultPrinter() : nullptr;
}

std::unique_ptr<PageSurface> QtPrintService::PdfFile(const QString& path) {
  PrintService* module = Module();
  return module ? module->PdfFile(path) : std::make_unique<UnavailablePage>();
}

ProductionServices::ProductionServices()
    : random(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

Services ProductionServices::AsServices() { return Services{&prompter, &sound, &links, &clock, &random, &printing, &screen}; }

int QtScreenInfo::ScreenWidth() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return screen ? screen->geometry().width() : 1024;
}

bool QtScreenInfo::Translucency() const { return modFadeInOut::PlatformTranslucency(); }

void SetUpApplication() {
  // Whatever style was chosen (-style, the desktop's), drawn through one that shares palettes.
  QApplication::setStyle(new SharedPaletteStyle(QApplication::style()->name()));
  QApplication::setApplicationName(QStringLiteral("Varnholt"));
  QApplication::setOrganizationName(QStringLiteral("Varnholt"));
  QApplication::setApplicationVersion(QString::fromLatin1(Version::kString));
  // Lets the desktop match our windows to the installed entry and its icon.
  QGuiApplication::setDesktopFileName(QStringLiteral("org.varnholt.Varnholt"));
  // The window system is sent every size the icon has, and the icon keeps them all: title
  // bars and task switchers use the small ones, and the launchers take the large ones from the
  // installed icons. The first window shows without waiting for them.
  AfterFirstFrame([] {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64})
      icon.addPixmap(QPixmap::fromImage(ReadPicture(QStringLiteral(":/icons/%1.png").arg(size))));
    QApplication::setWindowIcon(icon);
  });
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
  QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
  ZorButtonAccessible::Install();
}

void ReportNoSoundDevice() {
  static bool shown = false;
  if (shown) return;
  shown = true;
  std::fprintf(stderr, "Varnholt: no sound device found; the game plays silently.\n");
}

namespace Standard {

PrintResult PrintText(QWidget* window, PageSurface& surface, const QString& text, const QString& heading,
                      bool underlineHeading, bool headingOnEveryPage) {
  struct Busy {
    explicit Busy(QWidget* w) : window(w) {
      if (window) {
        window->setEnabled(false);
        window->setCursor(Qt::WaitCursor);
      }
    }
    ~Busy() {
      if (window) {
        window->unsetCursor();
        window->setEnabled(true);
      }
    }
    QWidget* window;
  } busy(window);
  return PrintPages(surface, text, heading, underlineHeading, headingOnEveryPage);
}

}  // namespace Standard
