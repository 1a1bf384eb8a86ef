/*
 * Renders only the requested part of a zoomed map. Each output pixel takes a source column and row
 * from sampleIndices, then a colour from a 32768-entry 5-5-5 lookup table. When the map is
 * transparent, colour 0 is replaced by the background colour at that canvas point.
 */
#include "map/ui/MapRenderer.h"

#include <array>

#include "map/ColourTables.h"

namespace {

constexpr int kTileStep = 16;

// Built once, with one entry for every 15-bit colour, so drawing does a table lookup instead of
// converting each pixel.
const std::array<QRgb, 32768>& rgbOf555() {
  static const std::array<QRgb, 32768> table = [] {
    std::array<QRgb, 32768> rgb{};
    for (std::uint32_t c = 0; c < rgb.size(); ++c) rgb[c] = argbOf555(static_cast<std::uint16_t>(c));
    return rgb;
  }();
  return table;
}

// The source index of each destination pixel along one axis: the source
// pixel under its top-left corner, so the map's first pixel stays at the origin.
std::vector<int> sampleIndices(int from, int count, int source, int zoomed) {
  std::vector<int> indices(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    // For example, with a source of 100 and a zoomed width of 250, canvas pixel 5 maps to source 5
    // × 100 / 250 = 2.
    const long long s = (static_cast<long long>(from + i) * source) / zoomed;
    // Clamped to the last source pixel, so a canvas wider than expected cannot index past the row.
    indices[static_cast<std::size_t>(i)] = static_cast<int>(s < source ? s : source - 1);
  }
  return indices;
}

// The background pixel under canvas point (x, y).
class Backdrop {
 public:
  explicit Backdrop(const MapBackground& background)
      : tile_(background.tile.isNull() ? QImage() : background.tile.convertToFormat(QImage::Format_RGB32)),
        plain_(background.plain.rgb()),
        stepX_(tile_.isNull() ? 1 : std::min(kTileStep, tile_.width())),
        stepY_(tile_.isNull() ? 1 : std::min(kTileStep, tile_.height())) {}

  QRgb at(int x, int y) const {
    if (tile_.isNull()) return plain_;
    return reinterpret_cast<const QRgb*>(tile_.constScanLine(y % stepY_))[x % stepX_];
  }

 private:
  QImage tile_;
  QRgb plain_;
  int stepX_;
  int stepY_;
};

}  // namespace

QImage renderMapPart(const MapPicture& map, QSize canvas, QRect part, const MapBackground& background) {
  part = part.intersected(QRect(QPoint(0, 0), canvas));
  // The part is clipped to the canvas first. An empty result or unusable map data gives a null
  // image, which the caller treats as nothing to draw.
  if (part.isEmpty() || !map.pixels || map.width <= 0 || map.height <= 0) return {};
  if (map.pixels->size() < static_cast<std::size_t>(map.width) * static_cast<std::size_t>(map.height)) return {};
  QImage out(part.size(), QImage::Format_RGB32);
  const std::vector<int> columns = sampleIndices(part.left(), part.width(), map.width, canvas.width());
  const std::vector<int> rows = sampleIndices(part.top(), part.height(), map.height, canvas.height());
  const auto& rgb = rgbOf555();
  const Backdrop backdrop(background);
  for (int y = 0; y < part.height(); ++y) {
    const std::uint16_t* source = map.pixels->data() + static_cast<std::size_t>(rows[y]) * map.width;
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < part.width(); ++x) {
      // The top bit is masked off, so every value indexes within the 32768-entry table.
      const std::uint16_t colour = source[columns[x]] & 0x7FFF;
      // Canvas coordinates are used, so the tile pattern stays fixed to the canvas instead of
      // shifting as the parts being drawn change.
      line[x] = (background.transparent && colour == 0) ? backdrop.at(part.left() + x, part.top() + y) : rgb[colour];
    }
  }
  return out;
}
