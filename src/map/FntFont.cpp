/*
 * Reads a Fenix bitmap font from its bytes. read loads the file; readHeader checks the signature
 * and depth, takes the palette of 8-bit fonts and the charset, and hands the position after them
 * to readGlyphs, which decodes 256 fixed-size records. A failure in either resets bytes_ and sets
 * error_, so isOpen turns false; a fault in one character only goes to problems_ and leaves that
 * glyph not drawable. sampledPixels reads a drawable glyph's pixels from the bytes kept open.
 */
#include "map/FntFont.h"

#include <QtEndian>
#include <cstring>

namespace {

constexpr int kSignatureSize = 8;
// The depth is the last byte of the eight-byte signature block.
constexpr int kDepthAt = 7;
constexpr int kPaletteSize = 1344;
// Four 32-bit fields: width, height, vertical offset, data offset; the fnx record holds seven.
constexpr int kOldRecordSize = 16;
constexpr int kFnxRecordSize = 28;

std::int32_t int32At(const unsigned char* bytes) { return qFromLittleEndian<std::int32_t>(bytes); }

}  // namespace

FntFont FntFont::read(const QString& path, std::uint64_t ceiling) {
  FntFont font;
  font.bytes_ = GraphicBytes::load(path, font.error_, ceiling);
  if (font.bytes_) font.readHeader();
  return font;
}

void FntFont::readHeader() {
  unsigned char signature[kSignatureSize] = {};
  // The signature array starts zeroed and the short read is judged only after the layout check, so
  // a short file that is not a font is still named as such.
  const bool whole = bytes_->copy(0, signature, sizeof signature);
  const auto refuse = [this](const QString& why) {
    bytes_.reset();
    error_ = why;
  };
  if (std::memcmp(signature, "fnt", 3) == 0) {
    layout_ = QStringLiteral("fnt");
  } else if (std::memcmp(signature, "fnx", 3) == 0) {
    layout_ = QStringLiteral("fnx");
  } else {
    return refuse(QStringLiteral("not a Fenix font (it starts with neither \"fnt\" nor \"fnx\")"));
  }
  if (!whole) return refuse(QStringLiteral("cut short in its signature"));
  // A depth byte of 0 is read as 8.
  depth_ = signature[kDepthAt] == 0 ? 8 : signature[kDepthAt];
  if (depth_ != 1 && depth_ != 8 && depth_ != 16)
    return refuse(QStringLiteral("a font of depth %1 is not supported (only 1, 8 and 16 bits)").arg(depth_));
  // The character table starts at 8 + 1344 + 4 = 1356 for 8-bit fonts and at 12 for 1- and 16-bit
  // ones.
  std::uint64_t position = kSignatureSize;
  if (depth_ == 8) {
    unsigned char palette[kPaletteSize];
    if (!bytes_->copy(position, palette, sizeof palette))
      return refuse(QStringLiteral("cut short before the end of its palette"));
    palette_.emplace(palette);
    if (const QString note = palette_->outOfRangeNote(); !note.isEmpty()) problems_.add(note);
    position += kPaletteSize;
  }
  unsigned char charset[4];
  if (!bytes_->copy(position, charset, sizeof charset))
    return refuse(QStringLiteral("cut short before its character table"));
  charset_ = int32At(charset);
  readGlyphs(position + sizeof charset);
}

void FntFont::readGlyphs(std::uint64_t position) {
  const bool fnx = layout_ == QLatin1String("fnx");
  const int recordSize = fnx ? kFnxRecordSize : kOldRecordSize;
  // 28 × 256 = 7168 bytes for fnx, 16 × 256 = 4096 for fnt.
  std::vector<unsigned char> table(static_cast<std::size_t>(recordSize) * kCharacters);
  // The whole table is needed: one short record refuses the font.
  if (!bytes_->copy(position, table.data(), table.size())) {
    bytes_.reset();
    error_ = QStringLiteral("cut short inside its character table");
    return;
  }
  for (int c = 0; c < kCharacters; ++c) {
    const unsigned char* record = table.data() + static_cast<std::size_t>(c) * recordSize;
    FntGlyph& glyph = glyphs_[static_cast<std::size_t>(c)];
    glyph.width = int32At(record);
    glyph.height = int32At(record + 4);
    if (fnx) {
      glyph.xAdvance = int32At(record + 8);
      glyph.yAdvance = int32At(record + 12);
      glyph.xOffset = int32At(record + 16);
      glyph.yOffset = int32At(record + 20);
    } else {
      glyph.xAdvance = glyph.width;
      glyph.yOffset = int32At(record + 8);
    }
    // The data offset is the last field in both layouts: byte 12 of an fnt record, byte 24 of an
    // fnx one.
    const std::int32_t offset = int32At(record + recordSize - 4);
    if (glyph.width < 0 || glyph.height < 0) {
      problems_.add(QStringLiteral("character %1 has an impossible size, %2 × %3; it is left empty")
                        .arg(c)
                        .arg(glyph.width)
                        .arg(glyph.height));
      continue;
    }
    // A zero-sized character is simply empty and is not counted as a problem.
    if (glyph.width == 0 || glyph.height == 0) continue;
    // A negative offset is stored as 0, and the offset >= 0 test below keeps that glyph not
    // drawable.
    glyph.dataOffset = static_cast<std::uint64_t>(offset < 0 ? 0 : offset);
    const StoredPicture picture{glyph.dataOffset, glyph.width, glyph.height, depth_};
    // holds checks that the whole pixel block, sized by width, height and depth, lies inside the
    // file.
    glyph.drawable = offset >= 0 && bytes_->holds(glyph.dataOffset, picture.byteSize());
    if (!glyph.drawable)
      problems_.add(QStringLiteral("the pixels of character %1 lie outside the file; it is left empty").arg(c));
  }
}

int FntFont::drawableCount() const {
  int count = 0;
  for (const FntGlyph& glyph : glyphs_) count += glyph.drawable ? 1 : 0;
  return count;
}

std::vector<std::uint16_t> FntFont::sampledPixels(int character, int width, int height) const {
  // An out-of-range or undrawable character gives an empty vector.
  if (character < 0 || character >= kCharacters) return {};
  const FntGlyph& glyph = glyphs_[static_cast<std::size_t>(character)];
  if (!glyph.drawable) return {};
  // Only 8-bit fonts carry a palette; other depths pass null.
  return samplePicture(*bytes_, {glyph.dataOffset, glyph.width, glyph.height, depth_}, palette_ ? &*palette_ : nullptr,
                       width, height);
}
