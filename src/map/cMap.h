#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

class ColourTables;
class MapStream;

// One MAP image ("map" 8-bit paletted or "m16" 16-bit), read whole into
// memory with its first frame turned into 5-5-5 colours for drawing.
class cMap {
 public:
  struct ControlPoint {
    std::int16_t x = 0;
    std::int16_t y = 0;
    bool operator==(const ControlPoint&) const = default;
  };

  explicit cMap(const ColourTables& tables) : tables_(&tables) {}

  // Reads the file. On failure IsLoaded() stays false and loadError() holds
  // the reason the user is shown after the path and ": ".
  void LoadMap(const QString& path);

  std::int16_t Width() const { return width_; }
  std::int16_t Height() const { return height_; }
  std::int32_t code() const { return code_; }
  // The 32 name bytes as text, trailing bytes included.
  QString Name() const { return name_; }
  QString filename() const { return filename_; }
  std::int16_t Depth() const { return depth_; }
  bool IsLoaded() const { return loaded_; }
  QString loadError() const { return loadError_; }

  // 1344 bytes for an 8-bit map, empty otherwise.
  const QByteArray& palette() const { return palette_; }
  std::uint16_t controlPointWord() const { return controlPointWord_; }
  // Point 0 is the centre when the file holds none.
  const std::vector<ControlPoint>& controlPoints() const { return controlPoints_; }
  std::int16_t frames() const { return frames_; }
  std::int16_t sequenceLength() const { return sequenceLength_; }
  std::int16_t speed() const { return speed_; }
  const std::vector<std::int16_t>& sequence() const { return sequence_; }
  // The first frame, index y * Width() + x.
  const std::vector<std::uint16_t>& pixels() const { return pixels_; }

  static const char* const kNotFound;
  static const char* const kNotCompatible;
  static const char* const kTruncated;
  static const char* const kBadPalette;
  static const char* const kBadSize;
  static const char* const kBadAnimation;
  static const char* const kTooLarge;

 private:
  // Each returns an error text, or nullptr when the part read well.
  const char* readHeader(MapStream& in);
  const char* readControlPoints(MapStream& in);
  const char* readAnimation(MapStream& in);
  const char* readPixels(MapStream& in);
  const char* readPixels8(MapStream& in, std::uint64_t frameBytes);
  const char* readPixels16(MapStream& in, std::uint64_t frameBytes);
  void fail(const char* reason);

  const ColourTables* tables_;
  std::int16_t width_ = 0;
  std::int16_t height_ = 0;
  std::int32_t code_ = 0;
  QString name_;
  QString filename_;
  std::int16_t depth_ = 0;
  bool loaded_ = false;
  QString loadError_;
  QByteArray palette_;
  std::uint16_t controlPointWord_ = 0;
  std::vector<ControlPoint> controlPoints_;
  std::int16_t frames_ = 1;
  std::int16_t sequenceLength_ = 0;
  std::int16_t speed_ = 50;
  std::vector<std::int16_t> sequence_;
  std::vector<std::uint16_t> pixels_;
};
