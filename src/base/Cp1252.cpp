#include "base/Cp1252.h"

#include <array>
#include <cstring>

namespace cp1252 {
namespace {

// Bytes 0x80..0x9F; 0x81, 0x8D, 0x8F, 0x90 and 0x9D are unassigned and map to themselves.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

int encodeChar(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return c;
  for (int i = 0; i < 32; ++i)
    if (kHighControls[i] == c) return 0x80 + i;
  return -1;
}

quint64 word(const char* at) {
  quint64 value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Source files are mostly ASCII: this skips 32 bytes per step while no byte
// has its top bit set.
const char* firstHighByte(const char* from, const char* end) {
  constexpr quint64 kTopBits = 0x8080808080808080ULL;
  while (end - from >= 32 && !((word(from) | word(from + 8) | word(from + 16) | word(from + 24)) & kTopBits))
    from += 32;
  while (from != end && static_cast<unsigned char>(*from) < 0x80) ++from;
  return from;
}

}  // namespace

qsizetype asciiPrefix(QByteArrayView bytes) { return firstHighByte(bytes.begin(), bytes.end()) - bytes.begin(); }

bool canEncode(char16_t c) { return encodeChar(c) >= 0; }

char16_t toUnicode(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return kHighControls[byte - 0x80];
  return byte;
}

QString decode(QByteArrayView bytes) {
  // Latin-1 differs from Windows-1252 only in 0x80..0x9F.
  QString text = QString::fromLatin1(bytes);
  QChar* out = text.data();
  const char* end = bytes.end();
  for (const char* at = firstHighByte(bytes.begin(), end); at != end; at = firstHighByte(at + 1, end))
    out[at - bytes.begin()] = QChar(toUnicode(static_cast<unsigned char>(*at)));
  return text;
}

QByteArray encode(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      ++i;  // one character outside the code page
      bytes.append('?');
      continue;
    }
    const int b = encodeChar(c);
    bytes.append(b < 0 ? '?' : static_cast<char>(b));
  }
  return bytes;
}

}  // namespace cp1252
