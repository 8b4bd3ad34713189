#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QTest>
#include <QWidget>

#include "shell/Language.h"

namespace {

// The desktop matches a running window to its entry by this name, and the entry names the
// icon the same way; a rename on one side only loses the icon and the grouping.
TEST(DesktopEntry, TheWindowIconAndTheEntryShareOneIdentity) {
  const QString id = QGuiApplication::desktopFileName();
  EXPECT_EQ(id, "org.varnholt.Varnholt");
  const QString entry = QStringLiteral(VARNHOLT_SOURCE_DIR "/packaging/") + id + ".desktop";
  ASSERT_TRUE(QFile::exists(entry)) << entry.toStdString();
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
  for (const char* line : {"Icon=org.varnholt.Varnholt", "Exec=varnholt", "Categories=Game;ArcadeGame;"})
    EXPECT_TRUE(lines.contains(QString::fromLatin1(line))) << line;

  // The window carries the sizes of title bars and task switchers, each drawn for its size;
  // the large ones are for launchers, which take them from the installed icons. They come
  // once the first window is on the screen.
  QWidget window;
  window.resize(80, 40);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  ASSERT_TRUE(QTest::qWaitFor([] { return !QApplication::windowIcon().isNull(); }, 2000));
  const QIcon icon = QApplication::windowIcon();
  QList<QSize> expected;
  for (int size : {16, 22, 24, 32, 48, 64}) {
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    expected << QSize(size, size);
  }
  EXPECT_EQ(icon.availableSizes(), expected);
}

// A language the game speaks is one the launcher and the software centre speak too.
TEST(DesktopEntry, EveryLanguageOfTheGameDescribesItOnTheDesktop) {
  QFile entry(QStringLiteral(VARNHOLT_SOURCE_DIR "/packaging/org.varnholt.Varnholt.desktop"));
  QFile metainfo(QStringLiteral(VARNHOLT_SOURCE_DIR "/packaging/org.varnholt.Varnholt.metainfo.xml.in"));
  ASSERT_TRUE(entry.open(QIODevice::ReadOnly) && metainfo.open(QIODevice::ReadOnly));
  const QString desktop = QString::fromUtf8(entry.readAll());
  const QString appstream = QString::fromUtf8(metainfo.readAll());
  ASSERT_FALSE(Language::Available().isEmpty());
  for (const QString& code : Language::Available()) {
    for (const char* key : {"GenericName", "Comment", "Keywords"})
      EXPECT_TRUE(desktop.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), code))) << key << " " << code.toStdString();
    for (const char* element : {"summary", "p", "li", "keyword"})
      EXPECT_TRUE(appstream.contains(QStringLiteral("<%1 xml:lang=\"%2\">").arg(QLatin1String(element), code)))
          << element << " " << code.toStdString();
    EXPECT_TRUE(appstream.contains(QStringLiteral("<lang>%1</lang>").arg(code))) << code.toStdString();
  }
}

}  // namespace
