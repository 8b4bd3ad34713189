/*
 * Turns a button's settings between their stored text and ButtonProperties. Reading asks the bag
 * for each key's text, runs it through the parser for its kind, and takes a fallback when the key
 * is absent or the text does not parse, so a damaged value costs only that one setting. Writing
 * uses the matching formatters, so each text form must stay one that its parser accepts. The
 * functions keep no state of their own; the bag and the window font come from the caller.
 */
#include "button/ButtonSettings.h"

#include <cmath>
#include <limits>

namespace zor {
namespace {

// Unknown text gives nullopt rather than false, which lets the caller apply that key's own
// fallback. Case and surrounding spaces do not matter, and "-1" counts as true.
std::optional<bool> ParseBool(const QString& text) {
  const QString t = text.trimmed().toLower();
  if (t == "true" || t == "-1" || t == "1" || t == "yes") return true;
  if (t == "false" || t == "0" || t == "no") return false;
  return std::nullopt;
}

// Parses in 64 bits first and then checks the range of T, so an oversized number is refused
// instead of wrapped: "40000" as a 16-bit value gives nullopt.
template <typename T>
std::optional<T> ParseInt(const QString& text) {
  bool ok = false;
  // Base 0 lets the prefix choose the base: "0x10" is 16, and "010" is octal 8.
  const qlonglong v = text.trimmed().toLongLong(&ok, 0);
  if (!ok || v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
  return static_cast<T>(v);
}

QString BoolText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }

}  // namespace

// ReadButtonProperties and WriteButtonProperties spell the keys out themselves, so a new key has
// to be added in all three places, in the same position.
const QStringList& SettingKeys() {
  static const QStringList keys = {"BTYPE", "TX",    "ENAB",  "FONT",  "COLTYPE", "FOCUSR", "BCOL", "BCOLO",
                                   "FCOL",  "FCOLO", "MCOL",  "MPTR",  "MICON",   "PICN",   "PICH", "UMCOL",
                                   "SOFT",  "PICPOS", "NGREY", "FX",   "CHECK",   "VALUE"};
  return keys;
}

// Six digits is a minimum: 0xFF becomes "0x0000FF", while a value above 24 bits keeps all eight.
// Upper-casing also raises the prefix, hence the final replace.
QString ColourText(Colour c) { return QStringLiteral("0x%1").arg(c, 6, 16, QLatin1Char('0')).toUpper().replace("0X", "0x"); }

std::optional<Colour> ParseColour(const QString& text) {
  QString t = text.trimmed();
  // Accepts the Basic notation as well: "&H8000000F&" becomes "0x8000000F" before parsing.
  if (t.startsWith("&H", Qt::CaseInsensitive)) {
    t = "0x" + t.mid(2);
    if (t.endsWith('&')) t.chop(1);
  }
  bool ok = false;
  // Parsed as unsigned 64-bit, so values with the top bit set still fit, and anything beyond 32
  // bits is refused.
  const qulonglong v = t.toULongLong(&ok, 0);
  if (!ok || v > 0xFFFFFFFFull) return std::nullopt;
  return static_cast<Colour>(v);
}

// Gives a comma-separated form such as "Family,8.25,bold"; style words appear only when they are
// set.
QString FontText(const QFont& font) {
  QStringList parts{font.family(), QString::number(font.pointSizeF())};
  if (font.bold()) parts << "bold";
  if (font.italic()) parts << "italic";
  if (font.underline()) parts << "underline";
  return parts.join(',');
}

// An empty family returns the base font untouched. A missing, unreadable or non-positive size
// keeps the base's size, but the three styles are set either way, so a bold base loses its bold
// unless the text names it.
QFont ParseFont(const QString& text, const QFont& base) {
  const QStringList parts = text.split(',');
  QFont f = base;
  if (parts.isEmpty() || parts[0].trimmed().isEmpty()) return f;
  f.setFamily(parts[0].trimmed());
  bool ok = false;
  const double size = parts.value(1).toDouble(&ok);
  if (ok && size > 0) f.setPointSizeF(size);
  f.setBold(parts.contains("bold"));
  f.setItalic(parts.contains("italic"));
  f.setUnderline(parts.contains("underline"));
  return f;
}

// Numbers are checked only for fitting their integer type, not for being a known type, scheme or
// position, so code using them needs a default case.
ButtonProperties ReadButtonProperties(const SettingsBag& bag, const QFont& windowFont) {
  ButtonProperties p;
  auto text = [&bag](const char* key) { return bag.Read(QLatin1String(key)); };
  auto boolean = [&](const char* key, bool fallback) {
    const auto v = text(key);
    return v ? ParseBool(*v).value_or(fallback) : fallback;
  };
  auto int32 = [&](const char* key, std::int32_t fallback) {
    const auto v = text(key);
    return v ? ParseInt<std::int32_t>(*v).value_or(fallback) : fallback;
  };
  auto colour = [&](const char* key, Colour fallback) {
    const auto v = text(key);
    return v ? ParseColour(*v).value_or(fallback) : fallback;
  };
  p.ButtonType = int32("BTYPE", 2);
  p.Caption = text("TX").value_or(QString());
  p.Enabled = boolean("ENAB", true);
  const auto font = text("FONT");
  p.Font = font ? ParseFont(*font, windowFont) : windowFont;
  p.ColorScheme = int32("COLTYPE", 1);
  p.ShowFocusRect = boolean("FOCUSR", true);
  p.BackColor = colour("BCOL", SystemColourRef(kColourButtonFace));
  // The hover colours fall back on the plain colours just read, so BCOL and FCOL must be read
  // before BCOLO and FCOLO.
  p.BackOver = colour("BCOLO", p.BackColor);
  p.ForeColor = colour("FCOL", SystemColourRef(kColourButtonText));
  p.ForeOver = colour("FCOLO", p.ForeColor);
  p.MaskColor = colour("MCOL", 0xC0C0C0);
  const auto pointer = text("MPTR");
  p.MousePointer = pointer ? ParseInt<std::int16_t>(*pointer).value_or(0) : 0;
  p.MouseIcon = text("MICON").value_or(QString());
  p.PictureNormal = text("PICN").value_or(QString());
  p.PictureOver = text("PICH").value_or(QString());
  p.UseMaskColor = boolean("UMCOL", true);
  p.SoftBevel = boolean("SOFT", false);
  p.PicturePosition = int32("PICPOS", 0);
  p.UseGreyscale = boolean("NGREY", false);
  p.SpecialEffect = int32("FX", 0);
  p.CheckBoxBehaviour = boolean("CHECK", false);
  p.Value = boolean("VALUE", false);
  return p;
}

// Hover colours are written even when they came from the fallback, so once saved they no longer
// follow a later change of BCOL or FCOL.
void WriteButtonProperties(const ButtonProperties& p, SettingsBag& bag) {
  bag.Write("BTYPE", QString::number(p.ButtonType));
  bag.Write("TX", p.Caption);
  bag.Write("ENAB", BoolText(p.Enabled));
  bag.Write("FONT", FontText(p.Font));
  bag.Write("COLTYPE", QString::number(p.ColorScheme));
  bag.Write("FOCUSR", BoolText(p.ShowFocusRect));
  bag.Write("BCOL", ColourText(p.BackColor));
  bag.Write("BCOLO", ColourText(p.BackOver));
  bag.Write("FCOL", ColourText(p.ForeColor));
  bag.Write("FCOLO", ColourText(p.ForeOver));
  bag.Write("MCOL", ColourText(p.MaskColor));
  bag.Write("MPTR", QString::number(p.MousePointer));
  bag.Write("MICON", p.MouseIcon);
  bag.Write("PICN", p.PictureNormal);
  bag.Write("PICH", p.PictureOver);
  bag.Write("UMCOL", BoolText(p.UseMaskColor));
  bag.Write("SOFT", BoolText(p.SoftBevel));
  bag.Write("PICPOS", QString::number(p.PicturePosition));
  bag.Write("NGREY", BoolText(p.UseGreyscale));
  bag.Write("FX", QString::number(p.SpecialEffect));
  bag.Write("CHECK", BoolText(p.CheckBoxBehaviour));
  bag.Write("VALUE", BoolText(p.Value));
}

}  // namespace zor
