#pragma once
// The services the real program runs with.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "common/QtSoundPlayer.h"
#include "common/Random.h"
#include "common/Services.h"

class QtPrompter : public Prompter {
 public:
  PromptAnswer Message(QWidget* parent, const MessageRequest& request) override;
  std::optional<QString> Input(QWidget* parent, const InputRequest& request) override;
  std::optional<QString> SaveFile(QWidget* parent, const SaveFileRequest& request) override;
};

// Runs the desktop's opener ("xdg-open") as a child process and reports its exit status, so
// a handler that is missing or fails is noticed; the window is never held up meanwhile.
class DesktopLinkOpener : public LinkOpener {
 public:
  explicit DesktopLinkOpener(QString program = QStringLiteral("xdg-open")) : program_(std::move(program)) {}
  void Open(const QUrl& url, std::function<void(bool opened)> done) override;

 private:
  QString program_;
};

// The printer and PDF files, from the print module (libvarnholt_print.so), loaded on the first
// request so that start-up maps none of the print system. Without the module there is no
// printer and no PDF file can be written, and the console says why, once.
// Where the program's modules are looked for, in order: beside the program (a build), then
// the program's library folder (installed); never a search path.
QStringList ModuleFolders();

// The entry point `symbol` of module `name` from the first of `folders` whose module has it;
// nullptr when none has, with each folder's reason added to `why`. The module stays loaded.
QFunctionPointer ResolveModuleEntry(const char* name, const char* symbol, const QStringList& folders,
                                    QStringList* why = nullptr);

class QtPrintService : public PrintService {
 public:
  QtPrintService() = default;
  explicit QtPrintService(QStringList folders) : folders_(std::move(folders)) {}
  ~QtPrintService() override;

  std::unique_ptr<PageSurface> DefaultPrinter() override;
  std::unique_ptr<PageSurface> PdfFile(const QString& path) override;

 private:
  PrintService* Module();

  std::optional<QStringList> folders_;  // ModuleFolders() when not given
  bool tried_ = false;
  std::unique_ptr<PrintService> module_;
};

class SystemClock : public Clock {
 public:
  QDateTime Now() const override { return QDateTime::currentDateTime(); }
};

class QtScreenInfo : public ScreenInfo {
 public:
  int ScreenWidth() const override;
  bool Translucency() const override;
};

struct ProductionServices {
  ProductionServices();
  Services AsServices();

  QtPrompter prompter;
  QtSoundPlayer sound;
  DesktopLinkOpener links;
  SystemClock clock;
  MersenneRandom random;
  QtPrintService printing;
  QtScreenInfo screen;
};

// Process-wide set-up shared by the program and its benchmarks: names, the window icon, font
// substitutes, accessibility of the skinned button.
void SetUpApplication();

// Says once, on the console, that the game plays silently for want of a sound device.
void ReportNoSoundDevice();
