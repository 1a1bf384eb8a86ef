// Feeds arbitrary bytes to the map reader as a map file on disk, plain and
// gzip-compressed with a good and a wrong CRC. All three forms must load the
// same way: compression and a bad trailer never change what a map holds.
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <zlib.h>

#include "map/ColourTables.h"
#include "map/cMap.h"

namespace {

QTemporaryDir* folder = nullptr;
const ColourTables* tables = nullptr;

QByteArray gzipped(const uint8_t* data, size_t size) {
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

struct Loaded {
  bool loaded;
  QString error;
  std::vector<std::uint16_t> pixels;
  bool operator==(const Loaded&) const = default;
};

Loaded load(const QByteArray& bytes) {
  const QString path = folder->filePath(QStringLiteral("fuzz.map"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(bytes);
  file.close();
  cMap map(*tables);
  map.LoadMap(path);
  if (map.IsLoaded() && map.pixels().size() != static_cast<size_t>(map.Width()) * static_cast<size_t>(map.Height()))
    std::abort();
  return {map.IsLoaded(), map.loadError(), map.pixels()};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  tables = new ColourTables;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const QByteArray plain(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
  const Loaded direct = load(plain);
  // Bytes that are gzip data themselves decompress to something else.
  if (size >= 2 && data[0] == 0x1f && data[1] == 0x8b) return 0;
  QByteArray member = gzipped(data, size);
  if (!(load(member) == direct)) std::abort();
  member[member.size() - 8] = static_cast<char>(member[member.size() - 8] ^ 0x55);
  if (!(load(member) == direct)) std::abort();
  return 0;
}
