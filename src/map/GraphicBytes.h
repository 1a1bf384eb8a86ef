#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The whole content of a graphics file (an FPG collection or a font),
// inflated when it is gzip data, held in memory so that any graphic in it
// can be drawn without reading the file again. It is read through the map
// reader's stream (a wrong gzip trailer after complete data costs nothing),
// in chunks: memory follows the bytes that actually arrive, up to a ceiling.
class GraphicBytes {
 public:
  // Beyond this the file is refused: a few kilobytes of gzip can claim gigabytes.
  static constexpr std::uint64_t kCeiling = std::uint64_t{256} << 20;

  // Reads a regular file whole. Returns nothing when it cannot, with the
  // reason (without the path) in `error`.
  static std::shared_ptr<const GraphicBytes> load(const QString& path, QString& error,
                                                  std::uint64_t ceiling = kCeiling);

  std::uint64_t size() const { return size_; }
  // Whether `count` bytes from `offset` lie inside the data.
  bool holds(std::uint64_t offset, std::uint64_t count) const { return offset <= size_ && count <= size_ - offset; }
  // Copies `count` bytes from `offset`; false, with nothing copied, when they
  // run past the end.
  bool copy(std::uint64_t offset, void* into, std::size_t count) const;

 private:
  // 2 MB, the size of a huge page: touching fresh memory a 4 KB page at a
  // time costs as much as inflating it.
  static constexpr int kChunkBits = 21;
  static constexpr std::size_t kChunkSize = std::size_t{1} << kChunkBits;

  struct FreeChunk {
    void operator()(unsigned char* chunk) const;
  };
  using Chunk = std::unique_ptr<unsigned char[], FreeChunk>;
  // A huge one is kChunkSize bytes on a huge-page boundary.
  static Chunk newChunk(std::size_t size, bool huge);

  // Every chunk holds kChunkSize bytes but the last, which holds the rest.
  std::vector<Chunk> chunks_;
  std::uint64_t size_ = 0;
};
