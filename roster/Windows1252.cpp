/*
 * Converts between Windows-1252 bytes and QString with one table for 0x80 to 0x9F; other bytes
 * keep their number as the character code. Decoding indexes the table and encoding searches it.
 */
#include "roster/Windows1252.h"

#include <array>

namespace Windows1252 {
namespace {

// 0x80..0x9F; the rest of the code page is the same as Latin-1.
constexpr std::array<char16_t, 32> kHigh = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// The euro sign 0x20AC stands first in the table and gives 0x80, whereas the character 0x0080 is
// not in it and gives -1.
int ByteFor(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < static_cast<int>(kHigh.size()); ++i)
    if (kHigh[i] == c) return 0x80 + i;
  return -1;
}

}  // namespace

QString Decode(const char* bytes, int length) {
  QString text;
  text.reserve(length);
  for (int i = 0; i < length; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    text.append(QChar(b >= 0x80 && b <= 0x9F ? kHigh[b - 0x80] : char16_t{b}));
  }
  return text;
}

bool CanEncode(const QString& text) {
  for (QChar c : text)
    if (ByteFor(c.unicode()) < 0) return false;
  return true;
}

QByteArray Encode(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  // Goes by UTF-16 units, so a character stored as a surrogate pair becomes two question marks.
  for (QChar c : text) {
    const int b = ByteFor(c.unicode());
    bytes.append(static_cast<char>(b < 0 ? '?' : b));
  }
  return bytes;
}

}  // namespace Windows1252
