#include "base/ContentHash.h"

#include <bit>
#include <cstring>

// Four independent 64-bit lanes over 32-byte stripes, each byte mixed by a
// multiply and a rotation (the round of the xxHash family): under one
// instruction per byte, against about ten for SHA-1.
namespace {

constexpr quint64 kPrime1 = 0x9E3779B185EBCA87ULL;
constexpr quint64 kPrime2 = 0xC2B2AE3D27D4EB4FULL;
constexpr quint64 kPrime3 = 0x165667B19E3779F9ULL;
constexpr quint64 kPrime4 = 0x85EBCA77C2B2AE63ULL;
constexpr qsizetype kStripe = 32;

quint64 round(quint64 lane, quint64 input) { return std::rotl(lane + input * kPrime2, 31) * kPrime1; }

quint64 word(const char* at) {
  quint64 value;
  std::memcpy(&value, at, sizeof value);
  return value;
}

// Spreads every bit of the result over all others.
quint64 avalanche(quint64 h) {
  h ^= h >> 33;
  h *= kPrime2;
  h ^= h >> 29;
  h *= kPrime3;
  h ^= h >> 32;
  return h;
}

}  // namespace

ContentHash ContentHash::of(QByteArrayView bytes) {
  quint64 lanes[4] = {kPrime1 + kPrime2, kPrime2, 0, 0 - kPrime1};
  auto mixStripe = [&lanes](const char* at) {
    for (int i = 0; i < 4; ++i) lanes[i] = round(lanes[i], word(at + 8 * i));
  };
  const char* data = bytes.data();
  const qsizetype whole = bytes.size() - bytes.size() % kStripe;
  for (qsizetype at = 0; at < whole; at += kStripe) mixStripe(data + at);
  // The tail, padded with zeros: the byte count below tells "ab" from "ab\0".
  if (whole < bytes.size()) {
    char last[kStripe] = {};
    std::memcpy(last, data + whole, static_cast<size_t>(bytes.size() - whole));
    mixStripe(last);
  }
  quint64 h = std::rotl(lanes[0], 1) + std::rotl(lanes[1], 7) + std::rotl(lanes[2], 12) + std::rotl(lanes[3], 18);
  for (quint64 lane : lanes) h = (h ^ round(0, lane)) * kPrime1 + kPrime4;
  h += static_cast<quint64>(bytes.size());
  return {bytes.size(), avalanche(h)};
}
