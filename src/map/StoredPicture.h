#pragma once

#include <cstdint>
#include <vector>

class GraphicBytes;
class PaletteColours;

// Where one picture of a collection or font lies in its file's data: rows
// from the top, each left to right. Depth 1 packs eight pixels a byte, the
// highest bit first (a set bit draws white); depth 8 is a palette index a
// byte; depth 16 a little-endian 5-6-5 colour.
struct StoredPicture {
  std::uint64_t offset = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  int depth = 8;

  std::uint64_t rowBytes() const;
  std::uint64_t byteSize() const { return rowBytes() * static_cast<std::uint64_t>(height < 0 ? 0 : height); }
};

// The picture as `outWidth` × `outHeight` 5-5-5 pixels (index y × outWidth +
// x), nearest neighbour: pixel (x, y) is stored pixel (x × W / outWidth,
// y × H / outHeight), so the picture's own size gives every pixel and a
// smaller one a thumbnail for the cost of the thumbnail. Only the rows
// sampled are read. Colour 0 stays 0, the transparent colour. Empty when
// the picture is empty or its bytes are not all there; `palette` is needed
// for depth 8.
std::vector<std::uint16_t> samplePicture(const GraphicBytes& bytes, const StoredPicture& picture,
                                         const PaletteColours* palette, int outWidth, int outHeight);
