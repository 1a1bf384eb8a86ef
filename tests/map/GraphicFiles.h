#pragma once

#include <QByteArray>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

// Builds FPG collections and FNT fonts byte by byte, laid out as Fenix's
// own tools write them (fenix-fpg, save_fnt): the byte after the signature's
// 1A 0D 0A 00 is whatever the tool left there, and the record size of a
// graphic is not what a reader may trust.
struct FpgEntry {
  std::int32_t code = 1;
  QByteArray description;  // padded with NULs to 32 bytes
  QByteArray fileName;     // padded with NULs to 12 bytes
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::vector<std::pair<std::int16_t, std::int16_t>> points;
  bool animated = false;
  std::int16_t frames = 1;
  std::int16_t sequenceLength = 0;
  QByteArray pixels;  // every frame, as stored
};

struct FpgFile {
  int depth = 8;  // 8: "fpg" with a palette block; 16: "f16"
  char versionByte = 0x27;
  QByteArray palette;  // 8-bit files: padded with zeros to 1344 bytes
  std::vector<FpgEntry> graphics;

  QByteArray bytes() const;
};

struct FntGlyphData {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t xAdvance = 0;  // "fnx" only
  std::int32_t yOffset = 0;
  QByteArray pixels;
  std::int32_t offset = -1;  // where the pixels are said to lie; -1: where they are written
};

struct FntFile {
  QByteArray signature = "fnx";  // or "fnt"
  int depthByte = 8;             // the byte after 1A 0D 0A 00: 0 or 8, 1, 16
  QByteArray palette;            // written when the depth is 8: padded to 1344 bytes
  std::int32_t charset = 1;
  std::map<int, FntGlyphData> glyphs;  // every other character is empty

  QByteArray bytes() const;
};

void appendInt32(QByteArray& out, std::int32_t value);
