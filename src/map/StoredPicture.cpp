/*
 * Gives a stored picture's row size and samples it by nearest neighbour into 5-5-5 colours. Only
 * the source rows the output uses are read from GraphicBytes, and each depth is converted by its
 * own rule.
 */
#include "map/StoredPicture.h"

#include <QtEndian>

#include "map/ColourTables.h"
#include "map/GraphicBytes.h"
#include "map/PaletteColours.h"

namespace {

constexpr std::uint16_t kWhite = 0x7FFF;

}  // namespace

std::uint64_t StoredPicture::rowBytes() const {
  // A negative width counts as 0; depth 1 rounds up to whole bytes, so a width of 10 gives 2 bytes
  // a row.
  const auto w = static_cast<std::uint64_t>(width < 0 ? 0 : width);
  if (depth == 1) return (w + 7) / 8;
  return depth == 16 ? 2 * w : w;
}

std::vector<std::uint16_t> samplePicture(const GraphicBytes& bytes, const StoredPicture& picture,
                                         const PaletteColours* palette, int outWidth, int outHeight) {
  if (picture.width <= 0 || picture.height <= 0 || outWidth <= 0 || outHeight <= 0) return {};
  // The whole picture is checked once, so every row copy below stays inside the data.
  if (!bytes.holds(picture.offset, picture.byteSize())) return {};
  if (picture.depth == 8 && !palette) return {};
  const ColourTables tables;
  std::vector<std::uint32_t> columns(static_cast<std::size_t>(outWidth));
  // Columns are worked out once, in 64 bits so the product cannot overflow; a width of 100 sampled
  // to 25 uses columns 0, 4, 8 and so on.
  for (int x = 0; x < outWidth; ++x)
    columns[static_cast<std::size_t>(x)] =
        static_cast<std::uint32_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(picture.width) /
                                   static_cast<std::uint64_t>(outWidth));
  std::vector<std::uint16_t> out(static_cast<std::size_t>(outWidth) * static_cast<std::size_t>(outHeight));
  std::vector<unsigned char> row(static_cast<std::size_t>(picture.rowBytes()));
  // −1 matches no row, so the first row is always read. When enlarging, neighbouring output rows
  // share a source row, and it is copied only once.
  std::int64_t rowRead = -1;
  for (int y = 0; y < outHeight; ++y) {
    const auto sourceRow = static_cast<std::int64_t>(static_cast<std::uint64_t>(y) *
                                                     static_cast<std::uint64_t>(picture.height) /
                                                     static_cast<std::uint64_t>(outHeight));
    if (sourceRow != rowRead) {
      bytes.copy(picture.offset + static_cast<std::uint64_t>(sourceRow) * row.size(), row.data(), row.size());
      rowRead = sourceRow;
    }
    std::uint16_t* line = out.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(outWidth);
    for (int x = 0; x < outWidth; ++x) {
      const std::uint32_t sx = columns[static_cast<std::size_t>(x)];
      switch (picture.depth) {
        case 1:
          // Bit sx % 8 counted from the high end; for example, sx 10 tests 0x20 in byte 1.
          line[x] = (row[sx / 8] & (0x80u >> (sx % 8))) ? kWhite : 0;
          break;
        case 16:
          line[x] = tables.from565(qFromLittleEndian<std::uint16_t>(row.data() + 2 * std::size_t{sx}));
          break;
        default:
          line[x] = palette->colour(row[sx]);
      }
    }
  }
  return out;
}
