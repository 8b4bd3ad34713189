/*
 * Reads and writes the user's settings as text in an INI file. Read(), Write() and RawMakerValue()
 * each open their own QSettings through Store(), so no settings object is shared between calls.
 * Typed readers pass the text on to SettingConversions, where a missing key arrives as empty text
 * and ends as the default. The maker's details come from a section of their own and go through
 * SaneMakerValue() before they are returned.
 */
#include "shell/Settings.h"

#include <QSettings>
#include <algorithm>

#include "shell/SettingConversions.h"

namespace Settings {
namespace {

// QSettings cannot be copied; the return works because the temporary is built directly in the
// caller's object. Returning a named local instead would not compile.
QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication); }

std::string Text(const QString& key) { return Read(key).toStdString(); }

QString RawMakerValue(const char* key, const char* fallback) {
  QSettings s = Store();
  s.beginGroup("Maker");
  return s.value(key, QString::fromLatin1(fallback)).toString();
}

QString MakerValue(const char* key, const char* fallback) { return SaneMakerValue(RawMakerValue(key, fallback)); }

}  // namespace

QString Read(const QString& key, const QString& fallback) {
  QSettings s = Store();
  s.beginGroup(kSection);
  return s.value(key, fallback).toString();
}

void Write(const QString& key, const QString& value) {
  QSettings s = Store();
  s.beginGroup(kSection);
  // Storing the value already held would rewrite the whole file for nothing.
  if (s.contains(key) && s.value(key).toString() == value) return;
  s.setValue(key, value);
}

bool FadeStatus() { return SettingConversions::ToBoolean(Text("FadeStatus")).value_or(false); }

std::int16_t ScreenSize() { return SettingConversions::WholeNumberInRange(Text("ScreenSize"), 1, 3, 2); }

std::int16_t NumRoundsOption() { return SettingConversions::WholeNumberInRange(Text("NumRounds"), 1, 3, 2); }

std::int16_t NumRounds() {
  const std::int16_t option = NumRoundsOption();
  // A missing or out-of-range option has already become 2, so a stored "7" gives 10 rounds.
  return option == 1 ? 5 : option == 3 ? 20 : 10;
}

std::int32_t GameSpeed() { return SettingConversions::GameSpeedFrom(Text("GameSpeed")); }

int ReplaysKept() { return SettingConversions::WholeNumberInRange(Text("ReplaysKept"), 1, 9999, 200); }

std::int16_t BoxDefault(const QString& key) { return key == QLatin1String("WindSetting") ? 0 : 1; }

std::int16_t BoxSetting(const QString& key) {
  return SettingConversions::WholeNumberInRange(Text(key), 0, 1, BoxDefault(key));
}

namespace {
QString KeyOf(Box box) {
  // Without a default case, compilers can warn when a Box is added that has no key here.
  switch (box) {
    case Box::Sound: return QStringLiteral("SoundSetting");
    case Box::Trajectory: return QStringLiteral("TrajectorySetting");
    case Box::Meteors: return QStringLiteral("MeteorsSetting");
    case Box::Lightning: return QStringLiteral("LightningSetting");
    case Box::Wind: return QStringLiteral("WindSetting");
  }
  return QString();
}
}  // namespace

std::int16_t BoxSetting(Box box) { return BoxSetting(KeyOf(box)); }

void WriteFadeStatus(bool on) { Write(QStringLiteral("FadeStatus"), on ? QStringLiteral("True") : QStringLiteral("False")); }
void WriteFadeUnavailable() { Write(QStringLiteral("FadeStatus"), QStringLiteral("2")); }
void WriteScreenSize(std::int16_t size) { Write(QStringLiteral("ScreenSize"), QString::number(size)); }
void WriteNumRoundsOption(std::int16_t option) { Write(QStringLiteral("NumRounds"), QString::number(option)); }
void WriteGameSpeed(std::int32_t speed) { Write(QStringLiteral("GameSpeed"), QString::number(speed)); }
void WriteBoxSetting(Box box, bool checked) { Write(KeyOf(box), checked ? QStringLiteral("1") : QStringLiteral("0")); }

// A missing key reads as empty text, which differs from "NoShow", so a first start gives true.
bool NewUserWantsOverview() { return Read("NewUser") != QLatin1String("NoShow"); }

QString MakerName() { return MakerValue("Name", "The Varnholt Crew"); }
QString MakerEMail() { return MakerValue("EMail", "crew@varnholt.example"); }
QString MakerWeb() { return MakerValue("Web", "www.varnholt.example"); }
// The address is the one value of two lines; each is made sane on its own.
QString MakerAddress() {
  // The raw value is split first, because SaneMakerValue() would turn the line break into a space
  // and merge the two lines. Lines after the second are dropped.
  const QStringList lines = RawMakerValue("Address", "7 Lantern Row\nHarbourtown HT 4021").split(QLatin1Char('\n'));
  QStringList sane;
  for (qsizetype i = 0; i < lines.size() && i < 2; ++i) sane << SaneMakerValue(lines[i]);
  return sane.join(QLatin1Char('\n'));
}
QString MakerNotice() { return MakerValue("Notice", "2026 The Varnholt Crew. All rights reserved."); }

QString SaneMakerValue(const QString& value) {
  QString one;
  one.reserve(std::min<qsizetype>(value.size(), kMakerValueLength));
  // Remembers that control characters were skipped. The space is written only when an ordinary
  // character follows, so a run becomes one space and a run at either end leaves none: "a", CR,
  // LF, "b" gives "a b".
  bool gap = false;
  for (const QChar c : value) {
    const bool control = c.category() == QChar::Other_Control || c == QChar::LineSeparator ||
                         c == QChar::ParagraphSeparator;
    if (control) {
      gap = !one.isEmpty();
      continue;
    }
    if (gap) one += QLatin1Char(' ');
    gap = false;
    one += c;
    if (one.size() >= kMakerValueLength) break;
  }
  // A space and a character can be added in one step, taking the length from 119 to 121, so the
  // cut is still needed after the loop. Trimming comes last, as the cut may leave a space at the
  // end.
  return one.left(kMakerValueLength).trimmed();
}

}  // namespace Settings
