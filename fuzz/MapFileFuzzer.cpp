// Feeds arbitrary bytes to the map reader as a map file on disk, plain and
// gzip-compressed with a good and a wrong CRC. All three forms must load the
// same way: compression and a bad trailer never change what a map holds.
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "FuzzGzip.h"
#include "map/ColourTables.h"
#include "map/cMap.h"

namespace {

QTemporaryDir* folder = nullptr;
const ColourTables* tables = nullptr;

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
  fuzzgzip::readAlikeInEveryForm(data, size, load);
  return 0;
}
