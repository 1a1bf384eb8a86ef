#pragma once

#include <QByteArray>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

// Builds MAP files byte by byte, as Fenix's tools write them.
struct MapFile {
  QByteArray signature = "map";
  std::int16_t width = 0;
  std::int16_t height = 0;
  std::int32_t code = 0;
  QByteArray name;            // padded with NULs to 32 bytes
  QByteArray palette;         // 8-bit maps: padded with zeros to 1344 bytes
  std::uint16_t pointWord = 0;  // 0: taken from `points` without animation
  std::vector<std::pair<std::int16_t, std::int16_t>> points;
  bool animated = false;
  std::int16_t frames = 1;
  std::int16_t sequenceLength = 0;  // the sequence written has this many entries
  std::int16_t speed = 50;
  QByteArray pixels;          // every frame, as stored

  QByteArray bytes() const;
};

void appendInt16(QByteArray& out, int value);
// A palette whose entries are given from index 0; the rest is zero.
QByteArray paletteOf(const std::vector<std::array<unsigned char, 3>>& entries);
QByteArray pixels16(const std::vector<std::uint16_t>& values);

// One gzip member of `data`.
QByteArray gzipped(const QByteArray& data);
// The same member with its CRC or length trailer spoiled.
QByteArray withBadCrc(QByteArray member);
QByteArray withBadLength(QByteArray member);
