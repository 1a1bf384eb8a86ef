#pragma once

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "map/GraphicBytes.h"
#include "map/PaletteColours.h"
#include "map/ProblemList.h"
#include "map/StoredPicture.h"

// A control point of a graphic. Files list every point up to the highest
// one set; the ones between that were never set are stored as (-1, -1).
struct FpgControlPoint {
  std::int16_t x = 0;
  std::int16_t y = 0;
  bool isDefined() const { return !(x == -1 && y == -1); }
  bool operator==(const FpgControlPoint&) const = default;
};

// One graphic of the index: its numbers and where it lies. Texts and
// control points are read from the data when asked for.
struct FpgGraphic {
  std::int32_t code = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;
  int pointCount = 0;
  int frames = 1;                 // more than 1 only for an animated graphic
  std::uint64_t offset = 0;       // its 64-byte header
  std::uint64_t pixelOffset = 0;  // its first frame
};

// An FPG collection: "fpg" (8-bit, with the palette block of MAP files) or
// "f16" (16-bit 5-6-5), gzip or plain. Reading builds only the index of its
// graphics; a graphic's pixels are decoded when asked for, so a large
// collection opens at once and a thumbnail costs what the thumbnail shows.
// A damaged file keeps the graphics that are whole; problems() says what
// was wrong (texts without the path, shown after it and ": ").
class FpgCollection {
 public:
  static FpgCollection read(const QString& path, std::uint64_t ceiling = GraphicBytes::kCeiling);

  // False when nothing could be read; error() says why.
  bool isOpen() const { return bytes_ != nullptr; }
  const QString& error() const { return error_; }
  QStringList problems() const { return problems_.texts(); }

  int depth() const { return depth_; }
  const std::vector<FpgGraphic>& graphics() const { return graphics_; }
  std::size_t count() const { return graphics_.size(); }

  // The 32 description bytes and the 12 file-name bytes up to their first
  // NUL, as Windows-1252.
  QString description(std::size_t index) const;
  QString fileName(std::size_t index) const;
  std::vector<FpgControlPoint> controlPoints(std::size_t index) const;
  // The first frame as 5-5-5 colours, index y × width + x.
  std::vector<std::uint16_t> pixels(std::size_t index) const;
  // The first frame sampled to `width` × `height` (see samplePicture).
  std::vector<std::uint16_t> sampledPixels(std::size_t index, int width, int height) const;
  // The graphic load_fpg gives for `code` (the last one with it).
  std::optional<std::size_t> indexOfCode(std::int32_t code) const;

 private:
  void readIndex();
  bool readGraphic(std::uint64_t& position);
  void noteDuplicateCodes();
  QString text(std::uint64_t offset, int size) const;
  StoredPicture pictureOf(const FpgGraphic& graphic) const;

  std::shared_ptr<const GraphicBytes> bytes_;
  QString error_;
  ProblemList problems_;
  int depth_ = 0;
  std::optional<PaletteColours> palette_;
  std::vector<FpgGraphic> graphics_;
};
