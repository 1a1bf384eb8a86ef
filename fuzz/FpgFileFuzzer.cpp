// Feeds arbitrary bytes to the FPG reader as a collection on disk, plain and
// gzip-compressed with a good and a wrong CRC. All three forms must read
// alike: compression and a bad trailer never change what a collection holds.
// Whatever is read must hold together: every graphic's pixels are its
// width × height, its control points its count, its sample the size asked.
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "FuzzGzip.h"
#include "map/FpgCollection.h"

namespace {

QTemporaryDir* folder = nullptr;

struct Read {
  bool open;
  QString error;
  QStringList problems;
  std::vector<std::int32_t> codes;
  std::vector<std::vector<std::uint16_t>> pixels;
  bool operator==(const Read&) const = default;
};

Read readBack(const QByteArray& bytes) {
  const QString path = folder->filePath(QStringLiteral("fuzz.fpg"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(bytes);
  file.close();
  const FpgCollection collection = FpgCollection::read(path);
  Read result{collection.isOpen(), collection.error(), collection.problems(), {}, {}};
  if (result.problems.size() > 21) std::abort();
  for (std::size_t i = 0; i < collection.count(); ++i) {
    const FpgGraphic& graphic = collection.graphics()[i];
    std::vector<std::uint16_t> pixels = collection.pixels(i);
    const auto area = static_cast<std::size_t>(graphic.width) * static_cast<std::size_t>(graphic.height);
    if (pixels.size() != area) std::abort();
    if (collection.controlPoints(i).size() != static_cast<std::size_t>(graphic.pointCount)) std::abort();
    const std::size_t sample = collection.sampledPixels(i, 5, 3).size();
    if (sample != (area == 0 ? 0u : 15u)) std::abort();
    if (collection.description(i).size() > 32 || collection.fileName(i).size() > 12) std::abort();
    if (collection.indexOfCode(graphic.code) < i) std::abort();
    result.codes.push_back(graphic.code);
    result.pixels.push_back(std::move(pixels));
  }
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  folder = new QTemporaryDir;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzgzip::readAlikeInEveryForm(data, size, readBack);
  return 0;
}
