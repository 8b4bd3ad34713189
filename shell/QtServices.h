#pragma once
// The services the real program runs with, and the process-wide set-up: the one place that
// wires the windows' side (the fades' translucency, the button's accessibility) into it.

#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "common/ModuleDiscovery.h"
#include "common/QtPrintService.h"
#include "common/QtSoundPlayer.h"
#include "common/Random.h"
#include "common/Services.h"
#include "shell/QtPrompter.h"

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
  QDateTime NowUtc() const override { return QDateTime::currentDateTimeUtc(); }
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
  ModuleDiscovery discovery;
};

// Process-wide set-up shared by the program and its benchmarks: names, the window icon, font
// substitutes, accessibility of the skinned button.
void SetUpApplication();
