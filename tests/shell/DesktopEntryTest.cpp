#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QIcon>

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

  const QIcon icon = QApplication::windowIcon();
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    EXPECT_EQ(icon.pixmap(size, size).size(), QSize(size, size)) << size;
    EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size << " drawn for that size, not scaled";
  }
}

}  // namespace
