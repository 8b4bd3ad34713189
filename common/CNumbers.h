#pragma once
// Numbers read and written the same in every language. The application object adopts the
// desktop's locale for the C library, where strtod and printf would take "0981,13" for a
// German player; the player file and the settings must not change with the language.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace CNumbers {

inline locale_t CLocale() {
  static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t(0));
  return c;
}

// strtod in the "C" locale.
inline double ReadDouble(const char* text, char** end = nullptr) { return strtod_l(text, end, CLocale()); }

// snprintf in the "C" locale, for this thread only.
template <typename... Args>
std::string Format(const char* format, Args... args) {
  const locale_t before = uselocale(CLocale());
  char text[128];
  std::snprintf(text, sizeof text, format, args...);
  uselocale(before);
  return text;
}

}  // namespace CNumbers
