// The two libraries and the folders keep their order: the logic reaches no widget, and no
// folder leans on itself through others. The build's own lists say which file is which.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>
#include <functional>

namespace {

// Files are written with their folder first, as in "common/PrintText.h". The logic files are
// walked in order, while the window files are only looked up, by the exact text of a quoted
// include.
struct SourceLists {
  QStringList logic;
  QSet<QString> windows;
};

// Reads one file per line as a kind and a path. If the list cannot be opened the check here fails
// but does not stop the test, and both lists come back empty.
SourceLists ReadSourceLists() {
  SourceLists lists;
  QFile file(QStringLiteral(VARNHOLT_SOURCE_LISTS));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << VARNHOLT_SOURCE_LISTS;
  QTextStream in(&file);
  while (!in.atEnd()) {
    const QStringList fields = in.readLine().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Blank lines, and lines that do not split into exactly two words, are passed over.
    if (fields.size() != 2) continue;
    if (fields[0] == QLatin1String("logic")) lists.logic << fields[1];
    else lists.windows.insert(fields[1]);
  }
  return lists;
}

struct Include {
  QString name;
  bool angled = false;
  int line = 0;
};

QList<Include> IncludesOf(const QString& path) {
  // The first capture is the opening sign, which tells < from a quote, and the second is the name.
  // Only blanks may stand before the #, so an include behind // is not found.
  static const QRegularExpression kInclude(QStringLiteral(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])"));
  QList<Include> found;
  QFile file(path);
  EXPECT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << qPrintable(path);
  QTextStream in(&file);
  // Counts every line, matching or not, so that the number in a failure message is the one an
  // editor shows.
  for (int line = 1; !in.atEnd(); ++line) {
    const QRegularExpressionMatch m = kInclude.match(in.readLine());
    if (m.hasMatch()) found.append({m.captured(2), m.captured(1) == QLatin1String("<"), line});
  }
  return found;
}

// A header of Qt Widgets under any spelling: <QtWidgets/...>, or a bare name that only Qt
// Widgets provides (<QLabel>, <qwidget.h>).
bool IsWidgetHeader(const QString& name) {
  if (name.startsWith(QLatin1String("QtWidgets"))) return true;
  // Any other name with a folder in it belongs to another module or to the project itself.
  if (name.contains(QLatin1Char('/'))) return false;
  const QString headers = QLibraryInfo::path(QLibraryInfo::HeadersPath);
  const auto in = [&](const char* module) { return QFileInfo::exists(headers + '/' + module + '/' + name); };
  // A name that Qt Gui or Qt Core has as well can be had without Qt Widgets, so it does not count.
  return in("QtWidgets") && !in("QtGui") && !in("QtCore");
}

TEST(LayeringTest, TheWidgetHeaderProbeKnowsTheirSpellings) {
  ASSERT_TRUE(QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::HeadersPath) + "/QtWidgets/QWidget"))
      << "Qt Widgets headers not found: the check below would find nothing";
  for (const char* name : {"QLabel", "qwidget.h", "QtWidgets/QWidget", "QtWidgets", "QtWidgets/qlabel.h"})
    EXPECT_TRUE(IsWidgetHeader(name)) << name;
  for (const char* name : {"QString", "QImage", "QtGui/QPainter", "QAction", "vector", "common/Services.h"})
    EXPECT_FALSE(IsWidgetHeader(name)) << name;
}

TEST(LayeringTest, NoLogicFileIncludesAWidgetOrAWindowHeader) {
  const SourceLists lists = ReadSourceLists();
  // With either list empty the loops below would have nothing to compare and would pass.
  ASSERT_FALSE(lists.logic.isEmpty());
  ASSERT_FALSE(lists.windows.isEmpty());
  for (const QString& file : lists.logic) {
    // Only the includes written in the file itself are read. A widget reached through another
    // logic header shows up when that header's own turn comes, provided it is listed.
    for (const Include& include : IncludesOf(QStringLiteral(VARNHOLT_SOURCE_DIR "/") + file)) {
      const QString where = file + ':' + QString::number(include.line) + ": " + include.name;
      if (include.angled) EXPECT_FALSE(IsWidgetHeader(include.name)) << qPrintable(where);
      else EXPECT_FALSE(lists.windows.contains(include.name)) << qPrintable(where) << " is a window header";
    }
  }
}

TEST(LayeringTest, NoFolderIncludesItselfThroughOthers) {
  // Every folder of the two libraries, and the modules' own.
  const SourceLists lists = ReadSourceLists();
  QStringList folders = {"audio", "print", "discovery"};
  for (const QString& file : lists.logic + QStringList(lists.windows.cbegin(), lists.windows.cend()))
    if (const QString folder = file.section(QLatin1Char('/'), 0, 0); !folders.contains(folder)) folders << folder;
  ASSERT_GT(folders.size(), 2);
  // The includes are kept with each edge so that a failure can name the lines to change.
  QMap<QString, QMap<QString, QStringList>> uses;  // from -> to -> the includes that make the edge
  for (const QString& folder : folders) {
    const QDir dir(QStringLiteral(VARNHOLT_SOURCE_DIR "/") + folder);
    for (const QString& name : dir.entryList({"*.cpp", "*.h"}, QDir::Files)) {
      for (const Include& include : IncludesOf(dir.filePath(name))) {
        const QString to = include.name.section(QLatin1Char('/'), 0, 0);
        // An include without a folder, such as "PrintText.h", yields its whole name here, which is
        // no folder, and so makes no edge.
        if (include.angled || to == folder || !folders.contains(to)) continue;
        uses[folder][to] << folder + '/' + name + " -> " + include.name;
      }
    }
  }
  ASSERT_TRUE(uses.value("game").contains("common")) << "no folder edges found: the scan reads nothing";
  // A depth-first walk: meeting a folder that is still on the path closes a circle.
  QStringList path;
  // Folders whose edges have all been followed. They need no second walk: a circle through them
  // would have been met the first time.
  QSet<QString> done;
  std::function<void(const QString&)> walk = [&](const QString& folder) {
    path << folder;
    for (auto to = uses.value(folder).cbegin(); to != uses.value(folder).cend(); ++to) {
      // With the path a, b, c and an include from c back to b, the index is 1 and the circle reads
      // b -> c -> b. The part before it, here a, only leads there and is left out.
      if (const qsizetype at = path.indexOf(to.key()); at >= 0) {
        QStringList circle = path.mid(at), because;
        circle << to.key();
        // Takes neighbours in pairs, so b -> c -> b lists the includes behind b -> c and those
        // behind c -> b.
        for (qsizetype i = 0; i + 1 < circle.size(); ++i) because << uses[circle[i]][circle[i + 1]];
        ADD_FAILURE() << "the folders include each other in a circle: " << qPrintable(circle.join(" -> ")) << "\n  "
                      << qPrintable(because.join("\n  "));
      } else if (!done.contains(to.key())) {
        walk(to.key());
      }
    }
    // A finished folder must leave the path. Otherwise two folders that both use a third would
    // look like a circle when the second one reaches it.
    path.removeLast();
    done.insert(folder);
  };
  // Starts from each folder not yet reached, as one start need not lead to all the others.
  for (const QString& folder : folders)
    if (!done.contains(folder)) walk(folder);
}

}  // namespace
