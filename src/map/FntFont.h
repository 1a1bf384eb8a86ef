#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "map/GraphicBytes.h"
#include "map/PaletteColours.h"
#include "map/ProblemList.h"
#include "map/StoredPicture.h"

// One character of a font. The older "fnt" layout stores no advances or
// horizontal offset: a character then advances by its width.
struct FntGlyph {
  std::int32_t width = 0;
  std::int32_t height = 0;
  std::int32_t xAdvance = 0;
  std::int32_t yAdvance = 0;
  std::int32_t xOffset = 0;
  std::int32_t yOffset = 0;
  std::uint64_t dataOffset = 0;
  bool drawable = false;  // a size above zero and every pixel in the file

  bool operator==(const FntGlyph&) const = default;
};

// A Fenix bitmap font: 256 characters in the "fnt" layout (width, height,
// vertical offset, data offset) or the newer "fnx" one (with advances and
// offsets), 1, 8 or 16 bits deep (8-bit fonts carry the palette block of MAP
// files), gzip or plain. Each character's pixels lie at an absolute place in
// the file. A character whose size or place is impossible is kept empty and
// named in problems(); a depth or layout Fenix 0.92 does not write is refused
// as not supported.
class FntFont {
 public:
  static constexpr int kCharacters = 256;

  static FntFont read(const QString& path, std::uint64_t ceiling = GraphicBytes::kCeiling);

  bool isOpen() const { return bytes_ != nullptr; }
  const QString& error() const { return error_; }
  QStringList problems() const { return problems_.texts(); }

  int depth() const { return depth_; }
  // "fnt" or "fnx".
  const QString& layout() const { return layout_; }
  std::int32_t charset() const { return charset_; }
  const std::array<FntGlyph, kCharacters>& glyphs() const { return glyphs_; }
  // Characters with something to draw.
  int drawableCount() const;

  // A character's pixels as 5-5-5 colours sampled to `width` × `height`
  // (see samplePicture); colour 0 is transparent.
  std::vector<std::uint16_t> sampledPixels(int character, int width, int height) const;

 private:
  void readHeader();
  void readGlyphs(std::uint64_t position);

  std::shared_ptr<const GraphicBytes> bytes_;
  QString error_;
  ProblemList problems_;
  int depth_ = 0;
  QString layout_;
  std::int32_t charset_ = 0;
  std::optional<PaletteColours> palette_;
  std::array<FntGlyph, kCharacters> glyphs_{};
};
