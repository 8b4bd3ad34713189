#include "shell/Settings.h"

#include <QSettings>

#include "shell/SettingConversions.h"

namespace Settings {
namespace {

QSettings Store() { return QSettings(QSettings::IniFormat, QSettings::UserScope, kApplication, kApplication); }

std::string Text(const QString& key) { return Read(key).toStdString(); }

QString MakerValue(const char* key, const char* fallback) {
  QSettings s = Store();
  s.beginGroup("Maker");
  return s.value(key, QString::fromLatin1(fallback)).toString();
}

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

std::int32_t GameSpeed() { return SettingConversions::GameSpeedFrom(Text("GameSpeed")); }

std::int16_t BoxDefault(const QString& key) { return key == QLatin1String("WindSetting") ? 0 : 1; }

std::int16_t BoxSetting(const QString& key) {
  return SettingConversions::WholeNumberInRange(Text(key), 0, 1, BoxDefault(key));
}

bool NewUserWantsOverview() { return Read("NewUser") != QLatin1String("NoShow"); }

QString MakerName() { return MakerValue("Name", "The Varnholt Crew"); }
QString MakerEMail() { return MakerValue("EMail", "crew@varnholt.example"); }
QString MakerWeb() { return MakerValue("Web", "www.varnholt.example"); }
QString MakerAddress() { return MakerValue("Address", "7 Lantern Row\nHarbourtown HT 4021"); }
QString MakerNotice() { return MakerValue("Notice", "2026 The Varnholt Crew. All rights reserved."); }

}  // namespace Settings
