#pragma once
// The services the real program runs with.

#include <QHash>
#include <QObject>
#include <QString>
#include <memory>

#include "common/QtPrinting.h"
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

// Process-wide set-up shared by the program and its benchmarks: names, font substitutes,
// and a console kept free of the sound system's repeated complaints.
void SetUpApplication();

// Says once, on the console, that the game plays silently for want of a sound device.
void ReportNoSoundDevice();
