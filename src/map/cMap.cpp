/*
 * Loads a single 8-bit "map" or 16-bit "m16" graphic fully into memory and decodes its first frame
 * to 5-5-5 pixels. LoadMap resets the object, opens the file through MapStream and runs four
 * readers in file order: header with palette, control points, animation and pixels. Each reader
 * returns an error text or null, and the first error stops the load through fail. The
 * control-point and animation readers share controlPointWord_, so the order matters beyond file
 * position too.
 */
#include "map/cMap.h"

#include <QtEndian>
#include <algorithm>
#include <cstring>

#include "base/Cp1252.h"
#include "base/FileReading.h"
#include "map/ColourTables.h"
#include "map/MapStream.h"
#include "map/PaletteColours.h"

// fail compares a reason by pointer with kTruncated, so readers must return these constants
// themselves.
const char* const cMap::kNotFound = "fichero no encontrado";
const char* const cMap::kNotCompatible = "no es un fichero de tipo compatible";
const char* const cMap::kTruncated = "fichero truncado";
const char* const cMap::kBadPalette = "paleta con colores fuera de rango";
const char* const cMap::kBadSize = "dimensiones de mapa no válidas";
const char* const cMap::kBadAnimation = "animación no válida";
const char* const cMap::kTooLarge = "mapa demasiado grande para abrirlo (más de 256 MB)";

namespace {

// A 48-byte header: signature, width and height as int16 at 8 and 10, code at 12, then a 32-byte
// name at 16.
constexpr int kHeaderSize = 48;
constexpr int kNameSize = 32;
constexpr int kPaletteSize = 1344;

std::int16_t int16At(const unsigned char* bytes) {
  return static_cast<std::int16_t>(bytes[0] | (bytes[1] << 8));
}

std::int32_t int32At(const unsigned char* bytes) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
                                   (static_cast<std::uint32_t>(bytes[2]) << 16) |
                                   (static_cast<std::uint32_t>(bytes[3]) << 24));
}

// MapStream returns fewer bytes only at the end of the data, so a short read is a truncation.
bool readExactly(MapStream& in, void* into, std::size_t size) { return in.read(into, size) == size; }

// The most memory a map's pixels may take once decoded (two bytes a pixel).
constexpr std::uint64_t kLargestPixelBuffer = 256ULL << 20;

// A header's size is only a claim, and a small gzip stream can claim
// gigabytes: the buffer grows with the bytes that actually arrive.
template <typename T>
bool readGrowing(MapStream& in, std::vector<T>& into, std::uint64_t bytes) {
  // The buffer grows in 8 MB steps, so a header claiming 100 MB whose file delivers 3 MB allocates
  // only 8 MB before failing.
  constexpr std::uint64_t kStep = 8ULL << 20;
  into.clear();
  std::uint64_t done = 0;
  while (done < bytes) {
    const std::uint64_t step = std::min(kStep, bytes - done);
    // At 16 bits, frameBytes and every step are even, so the division by sizeof(T) is exact.
    into.resize(static_cast<std::size_t>((done + step) / sizeof(T)));
    if (!readExactly(in, reinterpret_cast<unsigned char*>(into.data()) + done, static_cast<std::size_t>(step)))
      return false;
    done += step;
  }
  return true;
}

// readHeader has already refused negative sizes, so the casts stay small; 10 × 5 at depth 16 is
// 100 bytes.
std::uint64_t firstFrameBytes(std::int16_t width, std::int16_t height, std::int16_t depth) {
  return static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) * (depth == 16 ? 2 : 1);
}

}  // namespace

// Replacing the object clears everything from an earlier load but keeps the same colour tables.
void cMap::LoadMap(const QString& path) {
  *this = cMap(*tables_);
  MapStream in(path);
  // A path that is not a regular file keeps kNotAFile; every other open failure is reported as not
  // found.
  if (!in.isOpen()) return fail(in.openError() == QLatin1String(kNotAFile) ? kNotAFile : kNotFound);
  filename_ = path;
  for (auto step : {&cMap::readHeader, &cMap::readControlPoints, &cMap::readAnimation, &cMap::readPixels}) {
    if (const char* error = (this->*step)(in)) return fail(error);
  }
  loaded_ = true;
}

// On truncation the palette and sequence are dropped too. Other errors keep what was read, but the
// pixels are always cleared.
void cMap::fail(const char* reason) {
  loadError_ = QString::fromUtf8(reason);
  if (reason == kTruncated) {
    palette_.clear();
    sequence_.clear();
  }
  pixels_.clear();
}

const char* cMap::readHeader(MapStream& in) {
  // Short header reads are not an error of their own: the fields stay zero
  // and the signature or a later read fails.
  unsigned char header[kHeaderSize] = {};
  in.read(header, sizeof header);
  width_ = int16At(header + 8);
  height_ = int16At(header + 10);
  code_ = int32At(header + 12);
  // The whole 32-byte field is passed, not cut at a NUL.
  name_ = cp1252::decode(QByteArray(reinterpret_cast<const char*>(header + 16), kNameSize));
  if (std::memcmp(header, "m16", 3) == 0) {
    depth_ = 16;
  } else if (std::memcmp(header, "map", 3) == 0) {
    depth_ = 8;
    palette_.resize(kPaletteSize);
    if (!readExactly(in, palette_.data(), kPaletteSize)) return kTruncated;
  } else {
    return kNotCompatible;
  }
  // The size is checked only after the palette, so a negative size with a short palette reports
  // truncation.
  if (width_ < 0 || height_ < 0) return kBadSize;
  return nullptr;
}

const char* cMap::readControlPoints(MapStream& in) {
  unsigned char word[2];
  if (!readExactly(in, word, 2)) return kTruncated;
  // Kept whole: the low 12 bits count the points, and bit 0x1000 tells readAnimation that a block
  // follows.
  controlPointWord_ = static_cast<std::uint16_t>(int16At(word));
  const int count = controlPointWord_ & 0x0FFF;
  // Without stored points there is one point at the centre, so a 100 × 50 map gets (50, 25). It is
  // set before reading, so a truncation leaves it.
  controlPoints_.assign(1, ControlPoint{static_cast<std::int16_t>(width_ / 2), static_cast<std::int16_t>(height_ / 2)});
  if (count == 0) return nullptr;
  std::vector<unsigned char> bytes(4 * static_cast<std::size_t>(count));
  if (!readExactly(in, bytes.data(), bytes.size())) return kTruncated;
  controlPoints_.clear();
  for (int i = 0; i < count; ++i)
    controlPoints_.push_back({int16At(&bytes[4 * i]), int16At(&bytes[4 * i + 2])});
  return nullptr;
}

const char* cMap::readAnimation(MapStream& in) {
  if (!(controlPointWord_ & 0x1000)) return nullptr;
  unsigned char values[6];
  if (!readExactly(in, values, sizeof values)) return kTruncated;
  frames_ = int16At(values);
  sequenceLength_ = int16At(values + 2);
  speed_ = int16At(values + 4);
  // Every map holds at least the frame that is shown.
  if (frames_ < 1 || sequenceLength_ < 0) return kBadAnimation;
  std::vector<unsigned char> bytes(2 * static_cast<std::size_t>(sequenceLength_));
  if (!readExactly(in, bytes.data(), bytes.size())) return kTruncated;
  // sequence_ starts empty after the reset in LoadMap.
  for (int i = 0; i < sequenceLength_; ++i) sequence_.push_back(int16At(&bytes[2 * i]));
  return nullptr;
}

const char* cMap::readPixels(MapStream& in) {
  const std::uint64_t frameBytes = firstFrameBytes(width_, height_, depth_);
  // Measured as the decoded size at two bytes a pixel for either depth; 16384 × 8193 is over the
  // limit, while 16384 × 8192 is exactly at it.
  if (static_cast<std::uint64_t>(width_) * static_cast<std::uint64_t>(height_) * 2 > kLargestPixelBuffer)
    return kTooLarge;
  // A header may ask for more than the file can hold; nothing is allocated then.
  if (frameBytes * static_cast<std::uint64_t>(frames_) > in.maxDataSize()) return kTruncated;
  const char* error = depth_ == 16 ? readPixels16(in, frameBytes) : readPixels8(in, frameBytes);
  if (error) return error;
  // Only the first frame is kept; the others are read and dropped, so a file cut short inside them
  // still fails.
  const std::uint64_t otherFrames = frameBytes * static_cast<std::uint64_t>(frames_ - 1);
  return in.skip(otherFrames) == otherFrames ? nullptr : kTruncated;
}

const char* cMap::readPixels8(MapStream& in, std::uint64_t frameBytes) {
  std::vector<unsigned char> indexes;
  if (!readGrowing(in, indexes, frameBytes)) return kTruncated;
  // Each palette entry is converted once; an entry out of range only matters
  // when a pixel uses it.
  const PaletteColours colours(reinterpret_cast<const unsigned char*>(palette_.constData()));
  pixels_.resize(indexes.size());
  for (std::size_t i = 0; i < indexes.size(); ++i) {
    // A pixel using an out-of-range entry fails the whole map; bad entries that no pixel uses
    // pass.
    if (!colours.isValid(indexes[i])) return kBadPalette;
    pixels_[i] = colours.colour(indexes[i]);
  }
  return nullptr;
}

// The stored pixels are read straight into the pixel buffer and converted in place.
const char* cMap::readPixels16(MapStream& in, std::uint64_t frameBytes) {
  if (!readGrowing(in, pixels_, frameBytes)) return kTruncated;
  // Each stored little-endian 5-6-5 value becomes a 5-5-5 colour in place.
  for (std::uint16_t& pixel : pixels_) pixel = tables_->from565(qFromLittleEndian(pixel));
  return nullptr;
}
