#pragma once
// One button's settings held in a group of an INI layout file.

#include <QSettings>

#include "button/ButtonSettings.h"

namespace zor {

class IniSettingsBag : public SettingsBag {
 public:
  // The settings stay owned by the caller and must be inside the button's group.
  explicit IniSettingsBag(QSettings& settings) : settings_(settings) {}
  std::optional<QString> Read(const QString& key) const override;
  void Write(const QString& key, const QString& value) override;

 private:
  QSettings& settings_;
};

}  // namespace zor
