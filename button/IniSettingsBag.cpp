#include "button/IniSettingsBag.h"

#include <QStringList>

namespace zor {

std::optional<QString> IniSettingsBag::Read(const QString& key) const {
  if (!settings_.contains(key)) return std::nullopt;
  const QVariant v = settings_.value(key);
  // An unquoted value with commas comes back as a list.
  if (v.typeId() == QMetaType::QStringList) return v.toStringList().join(',');
  return v.toString();
}

void IniSettingsBag::Write(const QString& key, const QString& value) { settings_.setValue(key, value); }

}  // namespace zor
