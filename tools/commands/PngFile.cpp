/*
 * Builds a PNG in memory without any image library. scanlines lays the ARGB rows out as RGBA bytes
 * behind a filter byte, deflated compresses them with zlib's compress2 into the zlib stream IDAT
 * holds, and encodePng puts the signature and the IHDR, IDAT and IEND chunks around them.
 * appendChunk frames each chunk with its length and CRC. An empty result means the picture was
 * rejected or compression failed.
 */
#include "commands/PngFile.h"

#include <zlib.h>

namespace {

// Most significant byte first, as PNG stores every integer: 300 becomes 00 00 01 2C.
void appendBigEndian(QByteArray& out, std::uint32_t value) {
  out.append(static_cast<char>(value >> 24));
  out.append(static_cast<char>(value >> 16));
  out.append(static_cast<char>(value >> 8));
  out.append(static_cast<char>(value));
}

// Length, type, data and the CRC of type and data.
void appendChunk(QByteArray& out, const char type[4], const QByteArray& data) {
  appendBigEndian(out, static_cast<std::uint32_t>(data.size()));
  // The CRC covers type and data but not the length, so the range starts after the length bytes.
  const qsizetype start = out.size();
  out.append(type, 4);
  out.append(data);
  // crc32 with a null buffer returns zlib's initial CRC value.
  uLong crc = crc32(0L, Z_NULL, 0);
  crc = crc32_z(crc, reinterpret_cast<const Bytef*>(out.constData() + start), static_cast<z_size_t>(out.size() - start));
  appendBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Each row starts with filter type 0 (none), then R, G, B, A per pixel.
QByteArray scanlines(const ArgbPicture& picture) {
  QByteArray raw;
  // Each row is one filter byte plus four bytes per pixel: 2×3 pixels give 3 × (1 + 8) = 27 bytes.
  raw.reserve(static_cast<qsizetype>(picture.height) * (1 + 4 * static_cast<qsizetype>(picture.width)));
  for (int y = 0; y < picture.height; ++y) {
    raw.append('\0');
    for (int x = 0; x < picture.width; ++x) {
      const std::uint32_t argb = picture.pixels[static_cast<std::size_t>(y) * picture.width + x];
      // The bytes are reordered from ARGB to RGBA: 0x80FF0000 becomes FF 00 00 80.
      raw.append(static_cast<char>(argb >> 16));
      raw.append(static_cast<char>(argb >> 8));
      raw.append(static_cast<char>(argb));
      raw.append(static_cast<char>(argb >> 24));
    }
  }
  return raw;
}

QByteArray deflated(const QByteArray& raw) {
  // compressBound is the worst-case output size, so compress2 cannot run out of room. `size` goes
  // in as the capacity and comes back as the real length, which the truncate keeps.
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  QByteArray out(static_cast<qsizetype>(size), Qt::Uninitialized);
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(raw.constData()),
                static_cast<uLong>(raw.size()), Z_DEFAULT_COMPRESSION) != Z_OK)
    return {};
  out.truncate(static_cast<qsizetype>(size));
  return out;
}

}  // namespace

QByteArray encodePng(const ArgbPicture& picture) {
  // scanlines indexes pixels by y × width + x, so a vector of any other length is rejected rather
  // than read out of range.
  if (picture.width <= 0 || picture.height <= 0 ||
      picture.pixels.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height))
    return {};
  const QByteArray data = deflated(scanlines(picture));
  // writePng treats the empty result as failure.
  if (data.isEmpty()) return {};
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  // The IHDR data is 13 bytes: width and height as four bytes each, then the five header bytes
  // below.
  appendBigEndian(header, static_cast<std::uint32_t>(picture.width));
  appendBigEndian(header, static_cast<std::uint32_t>(picture.height));
  header.append(QByteArray("\x08\x06\x00\x00\x00", 5));  // 8 bits, RGBA, deflate, no filter choice, no interlace
  appendChunk(png, "IHDR", header);
  appendChunk(png, "IDAT", data);
  appendChunk(png, "IEND", {});
  return png;
}
