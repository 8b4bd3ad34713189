#pragma once
// The stored settings of a ZorButton: 22 keys read in a fixed order with their fallbacks, and
// written all and always.

#include <QFont>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "button/ButtonPalette.h"

namespace zor {

// The host's key-value store of one button's settings.
class SettingsBag {
 public:
  virtual ~SettingsBag() = default;
  virtual std::optional<QString> Read(const QString& key) const = 0;
  virtual void Write(const QString& key, const QString& value) = 0;
};

struct ButtonProperties {
  std::int32_t ButtonType = kShaded;
  QString Caption;
  bool Enabled = true;
  QFont Font;
  std::int32_t ColorScheme = kCustom;
  bool ShowFocusRect = true;
  Colour BackColor = 0;
  Colour BackOver = 0;
  Colour ForeColor = 0;
  Colour ForeOver = 0;
  Colour MaskColor = 0xC0C0C0;
  std::int16_t MousePointer = 0;
  QString MouseIcon;      // picture source; empty for none
  QString PictureNormal;  // picture source; empty for none
  QString PictureOver;    // picture source; empty for none
  bool UseMaskColor = true;
  bool SoftBevel = false;
  std::int32_t PicturePosition = 0;
  bool UseGreyscale = false;
  std::int32_t SpecialEffect = 0;
  bool CheckBoxBehaviour = false;
  bool Value = false;
};

// The keys in the order they are read and written.
const QStringList& SettingKeys();

// `windowFont` stands in for an absent "FONT".
ButtonProperties ReadButtonProperties(const SettingsBag& bag, const QFont& windowFont);
void WriteButtonProperties(const ButtonProperties& p, SettingsBag& bag);

// Text forms of the stored values.
QString ColourText(Colour c);
std::optional<Colour> ParseColour(const QString& text);
QString FontText(const QFont& font);
QFont ParseFont(const QString& text, const QFont& base);

}  // namespace zor
