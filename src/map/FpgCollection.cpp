/*
 * Builds an index of the graphics in an FPG collection without decoding any pixels. read loads the
 * whole file through GraphicBytes. readIndex then checks the signature to pick depth 16 or depth
 * 8, and depth 8 also reads and checks the palette. It then calls readGraphic again and again,
 * each call moving a shared position past one graphic's header, control points, animation block
 * and frames. Reading stops at the first graphic that cannot be placed and keeps the ones before
 * it; noteDuplicateCodes then reports codes used more than once. The accessors go back to the kept
 * bytes by each graphic's offsets for texts, control points and pixels.
 */
#include "map/FpgCollection.h"

#include <QHash>
#include <QtEndian>
#include <array>
#include <cstring>

#include "base/Cp1252.h"

namespace {

// Only the first three signature bytes are compared; all eight are skipped before the palette or
// the first graphic.
constexpr int kSignatureSize = 8;
constexpr int kPaletteSize = 1344;
// Each graphic's fixed header: code at 0, description at 8, file name at 40, width at 52, height
// at 56 and the flag word at 60.
constexpr int kHeaderSize = 64;
constexpr int kDescriptionAt = 8;
constexpr int kDescriptionSize = 32;
constexpr int kFileNameAt = 40;
constexpr int kFileNameSize = 12;
// The low 12 bits of the flag word count control points, so there are at most 4095; the kAnimated
// bit says an animation block follows them.
constexpr std::uint32_t kPointCountMask = 0x0FFF;
constexpr std::uint32_t kAnimated = 0x1000;

// Little-endian reads; the caller must have 4 or 2 readable bytes at the pointer.
std::int32_t int32At(const unsigned char* bytes) { return qFromLittleEndian<std::int32_t>(bytes); }
std::int16_t int16At(const unsigned char* bytes) { return qFromLittleEndian<std::int16_t>(bytes); }

// "graphic 3 (code 12)": graphics are counted from 1 in file order.
QString graphicName(std::size_t number, std::int32_t code) {
  return QStringLiteral("graphic %1 (code %2)").arg(number).arg(code);
}

}  // namespace

// Always returns a collection. When GraphicBytes cannot load the file, bytes_ stays null, error_
// holds the reason and isOpen is false; the index is built only from loaded bytes.
FpgCollection FpgCollection::read(const QString& path, std::uint64_t ceiling) {
  FpgCollection collection;
  collection.bytes_ = GraphicBytes::load(path, collection.error_, ceiling);
  if (collection.bytes_) collection.readIndex();
  return collection;
}

void FpgCollection::readIndex() {
  unsigned char signature[kSignatureSize] = {};
  const bool whole = bytes_->copy(0, signature, sizeof signature);
  if (std::memcmp(signature, "f16", 3) == 0) {
    depth_ = 16;
  } else if (std::memcmp(signature, "fpg", 3) == 0) {
    depth_ = 8;
  } else {
    // Dropping the bytes makes isOpen false, so a collection with a wrong start is not open at
    // all.
    bytes_.reset();
    error_ = QStringLiteral("not an FPG collection (it starts with neither \"fpg\" nor \"f16\")");
    return;
  }
  std::uint64_t position = kSignatureSize;
  if (depth_ == 8) {
    // The 1344-byte block follows the signature; PaletteColours takes its first 768 bytes as
    // triples.
    std::array<unsigned char, kPaletteSize> palette{};
    if (!bytes_->copy(position, palette.data(), palette.size())) {
      bytes_.reset();
      error_ = QStringLiteral("cut short before the end of its palette");
      return;
    }
    palette_.emplace(palette.data());
    position += kPaletteSize;
    // Out-of-range entries are a problem, not an error: the collection still opens, and those
    // entries draw black.
    if (const QString note = palette_->outOfRangeNote(); !note.isEmpty()) problems_.add(note);
  } else if (!whole) {
    bytes_.reset();
    error_ = QStringLiteral("cut short in its signature");
    return;
  }
  // Stops at the end of the data, where no problem is added, or at the first graphic readGraphic
  // cannot place.
  while (position < bytes_->size() && readGraphic(position)) {
  }
  // Runs after the loop so that the counts cover every indexed graphic.
  noteDuplicateCodes();
}

// Reads the graphic at `position` and moves past it. False when the rest of
// the file cannot be read: the next graphic's place depends on this one's
// sizes (the record size field is not to be trusted).
bool FpgCollection::readGraphic(std::uint64_t& position) {
  // Counted from 1 as the graphics kept so far plus one, and used only in problem texts.
  const std::size_t number = graphics_.size() + 1;
  unsigned char header[kHeaderSize];
  if (!bytes_->copy(position, header, sizeof header)) {
    // Fewer than 64 bytes are left; for example, 20 trailing bytes give "the last 20 bytes are not
    // read".
    problems_.add(QStringLiteral("cut short in the header of graphic %1; the last %2 bytes are not read")
                      .arg(number)
                      .arg(bytes_->size() - position));
    return false;
  }
  FpgGraphic graphic;
  graphic.offset = position;
  graphic.code = int32At(header);
  graphic.width = int32At(header + 52);
  graphic.height = int32At(header + 56);
  // Read unsigned so that the masks test bits whatever the sign of the stored word.
  const auto flags = static_cast<std::uint32_t>(int32At(header + 60));
  graphic.pointCount = static_cast<int>(flags & kPointCountMask);
  const QString name = graphicName(number, graphic.code);
  // A negative size would leave the next graphic's place unknown, so reading stops here instead of
  // skipping this graphic.
  if (graphic.width < 0 || graphic.height < 0) {
    problems_.add(QStringLiteral("%1 has an impossible size, %2 × %3; it and the rest of the file are not read")
                      .arg(name)
                      .arg(graphic.width)
                      .arg(graphic.height));
    return false;
  }
  // Records the problem and returns false, so callers can return its result directly.
  const auto cutShort = [&] {
    problems_.add(QStringLiteral("cut short inside %1; it and the rest of the file are missing").arg(name));
    return false;
  };
  // Control points take 4 bytes each right after the header; for example, 3 points put `at` 76
  // bytes past the header start.
  std::uint64_t at = position + kHeaderSize + 4 * static_cast<std::uint64_t>(graphic.pointCount);
  // The animation block is three 16-bit values (frames, sequence length and a third value not used
  // here), followed by sequenceLength 16-bit entries.
  if (flags & kAnimated) {
    unsigned char animation[6];
    if (!bytes_->copy(at, animation, sizeof animation)) return cutShort();
    graphic.frames = int16At(animation);
    const int sequenceLength = int16At(animation + 2);
    // Every graphic holds at least the frame shown; a negative sequence length would move `at`
    // backwards.
    if (graphic.frames < 1 || sequenceLength < 0) {
      problems_.add(QStringLiteral("%1 has an impossible animation (%2 frames); it and the rest of the file are not read")
                        .arg(name)
                        .arg(graphic.frames));
      return false;
    }
    // For example, a sequence length of 4 moves `at` on by 6 + 8 = 14 bytes.
    at += sizeof animation + 2 * static_cast<std::uint64_t>(sequenceLength);
  }
  graphic.pixelOffset = at;
  // From StoredPicture: width × height bytes at depth 8 and twice that at depth 16, so a 10 × 5
  // graphic at depth 16 is 100 bytes.
  const std::uint64_t frameBytes = pictureOf(graphic).byteSize();
  // Checked before multiplying: both factors are then small.
  if (frameBytes > bytes_->size() || !bytes_->holds(at, frameBytes * static_cast<std::uint64_t>(graphic.frames)))
    return cutShort();
  // Frames lie back to back, so the next graphic starts after all of them; 3 frames of 100 bytes
  // move position 300 bytes past `at`.
  position = at + frameBytes * static_cast<std::uint64_t>(graphic.frames);
  // A zero-sized graphic is still indexed, because its frames take no bytes and the next one can
  // be placed; it only adds a problem.
  if (graphic.width == 0 || graphic.height == 0)
    problems_.add(QStringLiteral("%1 is empty (%2 × %3)").arg(name).arg(graphic.width).arg(graphic.height));
  graphics_.push_back(graphic);
  return true;
}

// Counts every code first, then reports each repeated code once. The first graphic with that code
// adds the problem and zeroes the count, so later ones stay silent. For example, codes 5, 7, 5
// give one note: code 5 used by 2 graphics.
void FpgCollection::noteDuplicateCodes() {
  QHash<std::int32_t, int> uses;
  for (const FpgGraphic& graphic : graphics_) ++uses[graphic.code];
  for (const FpgGraphic& graphic : graphics_) {
    int& count = uses[graphic.code];
    if (count > 1)
      problems_.add(QStringLiteral("code %1 is used by %2 graphics; load_fpg keeps the last one")
                        .arg(graphic.code)
                        .arg(count));
    count = 0;
  }
}

// Takes a fixed-size field and cuts it at the first NUL; a field with no NUL is decoded whole.
QString FpgCollection::text(std::uint64_t offset, int size) const {
  QByteArray bytes(size, '\0');
  bytes_->copy(offset, bytes.data(), static_cast<std::size_t>(size));
  const qsizetype nul = bytes.indexOf('\0');
  return cp1252::decode(nul < 0 ? bytes : bytes.left(nul));
}

QString FpgCollection::description(std::size_t index) const {
  // The description (bytes 8 to 40) and the file name (bytes 40 to 52) lie inside the 64-byte
  // header that readGraphic found whole.
  return text(graphics_.at(index).offset + kDescriptionAt, kDescriptionSize);
}

QString FpgCollection::fileName(std::size_t index) const {
  return text(graphics_.at(index).offset + kFileNameAt, kFileNameSize);
}

// Read again from the bytes on each call; readGraphic already checked that they lie inside the
// data, before pixelOffset.
std::vector<FpgControlPoint> FpgCollection::controlPoints(std::size_t index) const {
  const FpgGraphic& graphic = graphics_.at(index);
  std::vector<unsigned char> bytes(4 * static_cast<std::size_t>(graphic.pointCount));
  bytes_->copy(graphic.offset + kHeaderSize, bytes.data(), bytes.size());
  std::vector<FpgControlPoint> points(static_cast<std::size_t>(graphic.pointCount));
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = {int16At(&bytes[4 * i]), int16At(&bytes[4 * i + 2])};
  return points;
}

// Describes only the first frame; later frames follow at multiples of its byteSize.
StoredPicture FpgCollection::pictureOf(const FpgGraphic& graphic) const {
  return {graphic.pixelOffset, graphic.width, graphic.height, depth_};
}

// Sampling at the graphic's own size maps each output pixel to exactly one stored pixel.
std::vector<std::uint16_t> FpgCollection::pixels(std::size_t index) const {
  const FpgGraphic& graphic = graphics_.at(index);
  return sampledPixels(index, graphic.width, graphic.height);
}

std::vector<std::uint16_t> FpgCollection::sampledPixels(std::size_t index, int width, int height) const {
  // Only an 8-bit collection has a palette; samplePicture returns nothing for depth 8 without one.
  return samplePicture(*bytes_, pictureOf(graphics_.at(index)), palette_ ? &*palette_ : nullptr, width, height);
}

// Searches from the end so that the last graphic with the code wins; `i-- > 0` visits size − 1
// down to 0 and does nothing on an empty index.
std::optional<std::size_t> FpgCollection::indexOfCode(std::int32_t code) const {
  for (std::size_t i = graphics_.size(); i-- > 0;)
    if (graphics_[i].code == code) return i;
  return std::nullopt;
}
