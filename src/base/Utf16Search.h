#pragma once

#include <QtGlobal>
#include <cstdint>
#include <cstring>

// Searches of UTF-16 text that look at four code units at once: a whole
// 64-bit word is tested first (the test may only say "maybe"), and only a
// word that may hold a match is looked at unit by unit. Plain C++, no call
// per search: the scanner and the line reader run them on every line.
namespace utf16search {

inline constexpr std::uint64_t kLaneOnes = 0x0001000100010001ULL;
inline constexpr std::uint64_t kLaneHighBits = 0x8000800080008000ULL;

// Non-zero when some unit of the word is below `limit` (at most 0x8000).
// Exact as a whole; which lane is marked is not.
constexpr std::uint64_t unitsBelow(std::uint64_t word, char16_t limit) {
  return (word - limit * kLaneOnes) & ~word & kLaneHighBits;
}
constexpr std::uint64_t unitsEqual(std::uint64_t word, char16_t unit) { return unitsBelow(word ^ (unit * kLaneOnes), 1); }

// Any unit of 0x80 or above.
constexpr bool anyUnitNonAscii(std::uint64_t word) { return (word & 0xFF80FF80FF80FF80ULL) != 0; }

// The word with its capitals A to Z made small. Only for ASCII units.
constexpr std::uint64_t asciiLowered(std::uint64_t word) {
  // Bit 7 of a unit is set by the first sum from 'A' on and by the second from past 'Z'.
  const std::uint64_t capital = (word + (0x80 - u'A') * kLaneOnes) & ~(word + (0x80 - u'Z' - 1) * kLaneOnes) &
                                (0x0080 * kLaneOnes);
  return word | (capital >> 2);
}

constexpr bool anyUnitBelow(std::uint64_t word, char16_t limit) { return unitsBelow(word, limit) != 0; }
constexpr bool anyUnitEqual(std::uint64_t word, char16_t unit) { return unitsEqual(word, unit) != 0; }

// Index of the first unit in [from, size) for which `isMatch` holds, or
// `size`. `wordMayMatch` must be true of every word that holds a match.
template <typename WordTest, typename UnitTest>
qsizetype find(const char16_t* text, qsizetype from, qsizetype size, WordTest wordMayMatch, UnitTest isMatch) {
  qsizetype i = from;
  for (; i + 4 <= size; i += 4) {
    std::uint64_t word;
    std::memcpy(&word, text + i, sizeof word);
    if (!wordMayMatch(word)) continue;
    for (qsizetype k = i; k < i + 4; ++k)
      if (isMatch(text[k])) return k;
  }
  for (; i < size; ++i)
    if (isMatch(text[i])) return i;
  return size;
}

// The first unit equal to `unit`.
inline qsizetype findUnit(const char16_t* text, qsizetype from, qsizetype size, char16_t unit) {
  return find(
      text, from, size, [unit](std::uint64_t word) { return anyUnitEqual(word, unit); },
      [unit](char16_t c) { return c == unit; });
}

struct Presence {
  bool below = false;  // some unit is below the limit
  bool equal = false;  // some unit is the one asked for
};

// Both questions in one pass over the whole text, without a branch per word.
inline Presence presence(const char16_t* text, qsizetype size, char16_t limit, char16_t unit) {
  std::uint64_t below = 0;
  std::uint64_t equal = 0;
  qsizetype i = 0;
  for (; i + 4 <= size; i += 4) {
    std::uint64_t word;
    std::memcpy(&word, text + i, sizeof word);
    below |= unitsBelow(word, limit);
    equal |= unitsEqual(word, unit);
  }
  Presence found{below != 0, equal != 0};
  for (; i < size; ++i) {
    found.below |= text[i] < limit;
    found.equal |= text[i] == unit;
  }
  return found;
}

}  // namespace utf16search
