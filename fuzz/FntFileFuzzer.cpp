// Feeds arbitrary bytes to the FNT reader as a font on disk, plain and
// gzip-compressed with a good and a wrong CRC. All three forms must read
// alike, and every character called drawable must draw from the file.
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>

#include "FuzzGzip.h"
#include "map/FntFont.h"

namespace {

QTemporaryDir* folder = nullptr;

struct Read {
  bool open;
  QString error;
  QStringList problems;
  std::vector<FntGlyph> glyphs;
  std::vector<std::vector<std::uint16_t>> pixels;
  bool operator==(const Read&) const = default;
};

Read readBack(const QByteArray& bytes) {
  const QString path = folder->filePath(QStringLiteral("fuzz.fnt"));
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) std::abort();
  file.write(bytes);
  file.close();
  const FntFont font = FntFont::read(path);
  Read result{font.isOpen(), font.error(), font.problems(), {}, {}};
  if (!font.isOpen()) return result;
  if (font.depth() != 1 && font.depth() != 8 && font.depth() != 16) std::abort();
  for (int c = 0; c < FntFont::kCharacters; ++c) {
    const FntGlyph& glyph = font.glyphs()[static_cast<std::size_t>(c)];
    // A sample no larger than the sheet draws, whatever the size claimed.
    std::vector<std::uint16_t> pixels = font.sampledPixels(c, 7, 5);
    if (pixels.size() != (glyph.drawable ? 35u : 0u)) std::abort();
    result.glyphs.push_back(glyph);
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
