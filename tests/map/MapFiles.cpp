/*
 * Test helpers that produce map file bytes field by field and wrap them in gzip members, plus two
 * helpers that spoil a member's trailer. MapFile::bytes lays out, in order, the 48-byte header,
 * the palette of 8-bit maps, the control-point block, the optional animation block and the raw
 * pixels. Every number goes through appendInt16 as a little-endian 16-bit word.
 */
#include "map/MapFiles.h"

#include <zlib.h>

// Only the low 16 bits of value are written, low byte first; negatives come out as two's
// complement, so -1 is FF FF.
void appendInt16(QByteArray& out, int value) {
  out.append(static_cast<char>(value & 0xFF));
  out.append(static_cast<char>((value >> 8) & 0xFF));
}

QByteArray MapFile::bytes() const {
  // The 3 signature bytes, padded with spaces or cut, and 5 fixed bytes make 8. Width, height and
  // the two code words bring it to 16, and the name to 48.
  QByteArray out = signature.leftJustified(3, ' ', true) + QByteArray("\x1A\x0D\x0A\x00\x00", 5);
  appendInt16(out, width);
  appendInt16(out, height);
  appendInt16(out, code & 0xFFFF);
  appendInt16(out, (code >> 16) & 0xFFFF);
  out += name.leftJustified(32, '\0', true);
  // Only the exact lower-case "map" signature gets a palette, so "m16" and "MAP" files go straight
  // from the name to the point word.
  if (signature == "map") out += palette.leftJustified(1344, '\0', true);
  // A nonzero pointWord is written as it stands, whatever points holds. Otherwise the word is the
  // point count, with 0x1000 set when animated, so two animated points give 0x1002.
  const int word = pointWord ? pointWord : static_cast<int>(points.size()) | (animated ? 0x1000 : 0);
  appendInt16(out, word);
  for (const auto& [x, y] : points) {
    appendInt16(out, x);
    appendInt16(out, y);
  }
  if (animated) {
    appendInt16(out, frames);
    appendInt16(out, sequenceLength);
    appendInt16(out, speed);
    // The sequence entries are just 0, 1, 2 and so on, up to sequenceLength - 1.
    for (int i = 0; i < sequenceLength; ++i) appendInt16(out, i);
  }
  return out + pixels;
}

QByteArray paletteOf(const std::vector<std::array<unsigned char, 3>>& entries) {
  QByteArray palette;
  for (const auto& rgb : entries) palette.append(reinterpret_cast<const char*>(rgb.data()), 3);
  // Padded with NULs to 1344 bytes but never cut, so more than 448 entries give a longer palette.
  return palette.leftJustified(1344, '\0');
}

QByteArray pixels16(const std::vector<std::uint16_t>& values) {
  QByteArray out;
  for (std::uint16_t value : values) appendInt16(out, value);
  return out;
}

QByteArray gzipped(const QByteArray& data) {
  z_stream stream{};
  // Passing 16 + MAX_WBITS makes zlib write a gzip header and trailer instead of a zlib wrapper.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
  // deflate runs once with Z_FINISH, so the output buffer is sized up front from deflateBound plus
  // a margin, then shrunk to total_out.
  QByteArray out(static_cast<int>(deflateBound(&stream, data.size())) + 32, '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
  stream.avail_in = static_cast<uInt>(data.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  deflate(&stream, Z_FINISH);
  out.resize(static_cast<int>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

QByteArray withBadCrc(QByteArray member) {
  // A gzip member ends in an 8-byte trailer, CRC-32 then input length, both little-endian; this
  // changes the CRC's lowest byte.
  member[member.size() - 8] = static_cast<char>(member[member.size() - 8] ^ 0x5A);
  return member;
}

QByteArray withBadLength(QByteArray member) {
  // The last byte is the top byte of the stored length, so the length read back is off by 2^24.
  member[member.size() - 1] = static_cast<char>(member[member.size() - 1] ^ 0x01);
  return member;
}
