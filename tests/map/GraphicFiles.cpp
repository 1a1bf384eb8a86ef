/*
 * Serialises the test descriptions of FPG collections and FNT fonts into the byte layouts the
 * readers parse. appendInt32 writes the low 16 bits and then the high 16 through appendInt16. Both
 * bytes() methods write a 3-letter signature, 1A 0D 0A 00 and one more byte, then an optional
 * 1344-byte palette, then the records.
 */
#include "map/GraphicFiles.h"

#include "map/MapFiles.h"

void appendInt32(QByteArray& out, std::int32_t value) {
  appendInt16(out, value & 0xFFFF);
  appendInt16(out, (value >> 16) & 0xFFFF);
}

QByteArray FpgFile::bytes() const {
  QByteArray out = QByteArray(depth == 16 ? "f16" : "fpg") + QByteArray("\x1A\x0D\x0A\x00", 4) + versionByte;
  if (depth == 8) out += palette.leftJustified(1344, '\0', true);
  for (const FpgEntry& g : graphics) {
    appendInt32(out, g.code);
    // The size counts the 64-byte header, 4 bytes a point and the pixels, but not the animation
    // block.
    appendInt32(out, 64 + 4 * static_cast<int>(g.points.size()) + static_cast<int>(g.pixels.size()));
    out += g.description.leftJustified(32, '\0', true);
    out += g.fileName.leftJustified(12, '\0', true);
    appendInt32(out, g.width);
    appendInt32(out, g.height);
    // 0x1000 in the point count marks an animated graphic.
    appendInt32(out, static_cast<std::int32_t>(g.points.size()) | (g.animated ? 0x1000 : 0));
    for (const auto& [x, y] : g.points) {
      appendInt16(out, x);
      appendInt16(out, y);
    }
    if (g.animated) {
      appendInt16(out, g.frames);
      appendInt16(out, g.sequenceLength);
      appendInt16(out, 100);
      // Sequence entries cycle through the frames; a frame count below 1 is treated as 1, so the
      // modulo never divides by zero.
      for (int i = 0; i < g.sequenceLength; ++i) appendInt16(out, i % (g.frames > 0 ? g.frames : 1));
    }
    out += g.pixels;
  }
  return out;
}

QByteArray FntFile::bytes() const {
  const bool fnx = signature == "fnx";
  QByteArray out = signature + QByteArray("\x1A\x0D\x0A\x00", 4) + static_cast<char>(depthByte);
  // Depth byte 0 also means 8 bits.
  if (depthByte == 0 || depthByte == 8) out += palette.leftJustified(1344, '\0', true);
  appendInt32(out, charset);
  // Pixels follow the table, whose entries are 7 ints in "fnx" and 4 in "fnt". In a 16-bit "fnx"
  // font the first pixels start at 8 + 4 + 256 × 28 = 7180.
  const int tableEnd = out.size() + 256 * (fnx ? 28 : 16);
  QByteArray data;
  QByteArray table;
  for (int c = 0; c < 256; ++c) {
    const auto found = glyphs.find(c);
    const FntGlyphData glyph = found == glyphs.end() ? FntGlyphData{} : found->second;
    std::int32_t offset = 0;
    if (found != glyphs.end()) {
      // An explicit offset is written as given, yet the pixels are still appended, so later
      // characters' offsets move past them.
      offset = glyph.offset >= 0 ? glyph.offset : tableEnd + static_cast<std::int32_t>(data.size());
      data += glyph.pixels;
    }
    appendInt32(table, glyph.width);
    appendInt32(table, glyph.height);
    if (fnx) {
      appendInt32(table, glyph.xAdvance);
      appendInt32(table, 0);
      appendInt32(table, 0);
    }
    appendInt32(table, glyph.yOffset);
    appendInt32(table, offset);
  }
  return out + table + data;
}
