#pragma once

#include <QByteArray>
#include <cstdint>
#include <cstdlib>
#include <zlib.h>

// The gzip forms the graphics fuzzers feed beside the plain bytes.
namespace fuzzgzip {

inline QByteArray compress(const uint8_t* data, size_t size) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_BEST_SPEED, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) std::abort();
  QByteArray out(static_cast<qsizetype>(deflateBound(&stream, size)), '\0');
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = static_cast<uInt>(size);
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END) std::abort();
  out.resize(static_cast<qsizetype>(stream.total_out));
  deflateEnd(&stream);
  return out;
}

// The same member with its CRC spoiled, as some of Fenix's tools write it.
inline QByteArray withBadCrc(QByteArray member) {
  member[member.size() - 8] = static_cast<char>(member[member.size() - 8] ^ 0x55);
  return member;
}

// Reads the bytes plain, then as a gzip member with a good and with a wrong
// CRC, and aborts unless all three read alike. Bytes that are gzip data
// themselves inflate to something else, so only their plain form is read.
template <typename Reader>
void readAlikeInEveryForm(const uint8_t* data, size_t size, Reader read) {
  const auto direct = read(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) return;
  const QByteArray member = compress(data, size);
  if (!(read(member) == direct)) std::abort();
  if (!(read(withBadCrc(member)) == direct)) std::abort();
}

}  // namespace fuzzgzip
