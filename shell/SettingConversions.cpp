/*
 * Turns setting texts into values along two paths. The strict one, WholeTextAsNumber(), needs the
 * whole trimmed text to be a finite number; ToWholeNumber(), ToBoolean() and through them
 * WholeNumberInRange() build on it. The lenient one, LeadingNumber(), takes what it can from the
 * start and gives 0 when there is no digit, which GameSpeedFrom() then turns into 50.
 */
#include "shell/SettingConversions.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "common/CNumbers.h"

namespace SettingConversions {
namespace {

std::string Trimmed(const std::string& text) {
  std::size_t b = 0, e = text.size();
  while (b < e && std::isspace(static_cast<unsigned char>(text[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(text[e - 1]))) --e;
  return text.substr(b, e - b);
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A plain decimal number ([sign] digits [. digits] [e exponent]) filling the whole text.
std::optional<double> WholeTextAsNumber(const std::string& text) {
  const std::string t = Trimmed(text);
  if (t.empty()) return std::nullopt;
  // Refusing other letters before the reader runs keeps words such as "nan" and hexadecimal such
  // as "0x10" from counting as numbers.
  for (char c : t)
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
      return std::nullopt;
  char* end = nullptr;
  const double v = CNumbers::ReadDouble(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<std::int16_t> ToWholeNumber(const std::string& text) {
  const auto v = WholeTextAsNumber(text);
  if (!v) return std::nullopt;
  const double r = std::nearbyint(*v);
  // The range is checked on the rounded double, because casting one that does not fit is
  // undefined: "32767.5" rounds to 32768 and is refused.
  if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max())
    return std::nullopt;
  return static_cast<std::int16_t>(r);
}

double LeadingNumber(const std::string& text) {
  // Blanks are skipped anywhere in the leading number, as the classic reader does ("1 2" -> 12).
  std::string digits;
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
  bool point = false, any = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == ' ' || c == '\t') continue;
    if (std::isdigit(static_cast<unsigned char>(c))) {
      digits += c;
      any = true;
    } else if (c == '.' && !point) {
      digits += c;
      point = true;
    } else {
      // A second point or any other character ends the number: "1.2.3" gives 1.2, and "1e3" gives
      // 1, since no exponent is read here.
      break;
    }
  }
  if (!any) return 0.0;
  const double v = CNumbers::ReadDouble(digits.c_str());
  return std::isfinite(v) ? v : 0.0;
}

std::optional<bool> ToBoolean(const std::string& text) {
  const std::string t = Lower(Trimmed(text));
  if (t == "true") return true;
  if (t == "false") return false;
  const auto v = WholeTextAsNumber(t);
  if (!v) return std::nullopt;
  return *v != 0.0;
}

std::int16_t WholeNumberInRange(const std::string& text, std::int16_t lo, std::int16_t hi, std::int16_t fallback) {
  const auto v = ToWholeNumber(text);
  if (!v || *v < lo || *v > hi) return fallback;
  return *v;
}

std::int32_t GameSpeedFrom(const std::string& text) {
  const double r = std::nearbyint(LeadingNumber(text));
  // The check follows the rounding, so "99.4" gives 99 while "99.5" rounds to 100 and gives 50.
  if (r < 1 || r > 99) return 50;
  return static_cast<std::int32_t>(r);
}

}  // namespace SettingConversions
