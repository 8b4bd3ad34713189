#include "shell/QtServices.h"

#include <QApplication>
#include <QFont>
#include <QIcon>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStyle>
#include <QUrl>
#include <chrono>
#include <memory>
#include <utility>

#include "button/ZorButtonAccessible.h"
#include "common/AfterFirstFrame.h"
#include "common/Pictures.h"
#include "common/SharedPaletteStyle.h"
#include "common/Version.h"
#include "shell/Accessibility.h"
#include "shell/modFadeInOut.h"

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

ProductionServices::ProductionServices()
    : random(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())) {}

Services ProductionServices::AsServices() { return Services{&prompter, &sound, &links, &clock, &random, &printing, &screen, &discovery}; }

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
  Accessibility::Install();
}
