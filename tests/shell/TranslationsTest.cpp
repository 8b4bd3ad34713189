// The translations are complete: lupdate is run over the sources and the string tables as a
// translator runs it (tools/update-translations.sh, into copies of the .ts files), and every
// text must then have a finished German and French translation that keeps the original's
// placeholders and, where the original marks one, an access key.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include "TranslatedLanguages.h"

namespace {

// The source folder is compiled in, so the script and the .ts files are found whatever folder the
// test is started from.
const QString kSource = QStringLiteral(VARNHOLT_SOURCE_DIR);

QStringList Languages() {
  QStringList codes;
  for (const std::string& code : TranslatedLanguages()) codes << QString::fromStdString(code);
  return codes;
}
const QStringList kLanguages = Languages();

struct Message {
  QString context, source, translation;
  bool unfinished = false;
};

// Collects the live messages of a .ts file in one forward pass. It relies on the order in the
// file: a context's name precedes its messages, and a source precedes its translation, so a
// message is complete and stored when its translation has been read. A file that cannot be opened
// gives an empty list, which Gaps reports as "no texts at all".
QList<Message> ReadTs(const QString& path) {
  QList<Message> out;
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return out;
  QXmlStreamReader xml(&file);
  QString context;
  Message m;
  while (!xml.atEnd()) {
    xml.readNext();
    if (!xml.isStartElement()) continue;
    if (xml.name() == QLatin1String("name")) context = xml.readElementText();
    else if (xml.name() == QLatin1String("message")) m = Message{context, {}, {}, false};
    else if (xml.name() == QLatin1String("source")) m.source = xml.readElementText();
    else if (xml.name() == QLatin1String("translation")) {
      const QString type = xml.attributes().value(QLatin1String("type")).toString();
      m.unfinished = type == QLatin1String("unfinished");
      m.translation = xml.readElementText();
      // Vanished and obsolete entries belong to texts no longer found in the sources, so they need
      // no translation.
      if (type != QLatin1String("vanished") && type != QLatin1String("obsolete")) out << m;
    }
  }
  EXPECT_FALSE(xml.hasError()) << path.toStdString() << ": " << xml.errorString().toStdString();
  return out;
}

// Sorted so that a translation may change the order: "%1 of %2" and "%2 von %1" match, while a
// placeholder that is missing or used twice does not.
QStringList Placeholders(const QString& text) {
  QStringList found;
  for (const auto& match : QRegularExpression(QStringLiteral("%\\d")).globalMatch(text)) found << match.captured();
  found.sort();
  return found;
}

// A single '&' before a letter or digit; "&&" and "Ann & Bob" mark none.
bool MarksAccessKey(const QString& text) {
  // Escaped pairs are removed first, on a copy: "Save && &Exit" still has its "&E", while "&&File"
  // becomes "File" and marks nothing.
  return QString(text).remove(QStringLiteral("&&")).contains(QRegularExpression(QStringLiteral("&[\\p{L}\\p{N}]")));
}

// What a translator would have to do after lupdate: one line per text.
QStringList Gaps(const QString& tsDir, const QString& extraSources = QString()) {
  QProcess update;
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  env.insert("VARNHOLT_TS_DIR", tsDir);
  env.insert("VARNHOLT_EXTRA_SOURCES", extraSources);
  update.setProcessEnvironment(env);
  update.start(QStringLiteral("bash"), {kSource + QStringLiteral("/tools/update-translations.sh")});
  // A script that fails or takes longer than two minutes is returned as a gap itself, with its
  // error output, so it cannot pass for a complete translation.
  if (!update.waitForFinished(120000) || update.exitCode() != 0)
    return {QStringLiteral("update-translations.sh failed: ") + QString::fromLocal8Bit(update.readAllStandardError())};
  QStringList gaps;
  for (const QString& lang : kLanguages) {
    const QList<Message> messages = ReadTs(QStringLiteral("%1/varnholt_%2.ts").arg(tsDir, lang));
    if (messages.isEmpty()) gaps << lang + QStringLiteral(": no texts at all");
    for (const Message& m : messages) {
      const QString where = QStringLiteral("%1 %2 \"%3\"").arg(lang, m.context, m.source.left(60));
      // Only the first problem of a message is reported; placeholders and access keys are not
      // compared until there is a finished translation.
      if (m.unfinished || m.translation.isEmpty()) gaps << where + QStringLiteral(": not translated");
      else if (Placeholders(m.translation) != Placeholders(m.source)) gaps << where + QStringLiteral(": placeholders differ");
      else if (MarksAccessKey(m.source) && !MarksAccessKey(m.translation)) gaps << where + QStringLiteral(": no access key");
    }
  }
  return gaps;
}

class Translations : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp keeps the test body from running, so the script is not started
    // on a folder without its files.
    ASSERT_TRUE(dir.isValid());
    for (const QString& lang : kLanguages)
      ASSERT_TRUE(QFile::copy(QStringLiteral("%1/translations/varnholt_%2.ts").arg(kSource, lang),
                              QStringLiteral("%1/varnholt_%2.ts").arg(dir.path(), lang)));
  }
  QTemporaryDir dir;
};

TEST_F(Translations, EveryTextOfTheProgramIsTranslated) {
  const QStringList gaps = Gaps(dir.path());
  EXPECT_TRUE(gaps.isEmpty()) << "run tools/update-translations.sh and translate:\n"
                              << gaps.join(QLatin1Char('\n')).toStdString();
}

// The check must see a text someone adds tomorrow.
TEST_F(Translations, ANewEnglishTextIsCaught) {
  // The extra source lies in the temporary folder and reaches lupdate only through the second
  // argument of Gaps.
  const QString added = dir.filePath(QStringLiteral("Added.cpp"));
  QFile file(added);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("#include <QCoreApplication>\n"
             "QString Added() { return QCoreApplication::translate(\"frmGetPlayers\", \"A text nobody has seen\"); }\n");
  file.close();
  const QStringList gaps = Gaps(dir.path(), added);
  QStringList expected;
  for (const QString& lang : kLanguages) expected << lang + QStringLiteral(" frmGetPlayers \"A text nobody has seen\": not translated");
  // Guards against an empty or shortened language list, with which the comparison below would
  // prove little.
  ASSERT_GE(expected.size(), 2);
  // The whole report is compared, in the order of kLanguages, so any gap besides the added text
  // fails this test as well.
  EXPECT_EQ(gaps.join(QLatin1Char('\n')).toStdString(), expected.join(QLatin1Char('\n')).toStdString());
}

}  // namespace
