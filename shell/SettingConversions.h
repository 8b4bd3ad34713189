#pragma once
// How stored setting texts become values. A text that cannot be converted gives std::nullopt;
// callers then use the key's default.

#include <cstdint>
#include <optional>
#include <string>

namespace SettingConversions {

// The whole text as a 16-bit whole number, halves to even ("2.5" -> 2, "3.5" -> 4).
std::optional<std::int16_t> ToWholeNumber(const std::string& text);

// The number at the start of the text; 0 when it begins with none ("12.5abc" -> 12.5).
double LeadingNumber(const std::string& text);

// "True"/"False" in any letter case, or a number that is true unless 0.
std::optional<bool> ToBoolean(const std::string& text);

// A whole number within [lo, hi], or the default.
std::int16_t WholeNumberInRange(const std::string& text, std::int16_t lo, std::int16_t hi, std::int16_t fallback);

// The game speed: the leading number rounded halves to even; 0 or out of 1..99 gives 50.
std::int32_t GameSpeedFrom(const std::string& text);

}  // namespace SettingConversions
