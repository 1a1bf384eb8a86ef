/*
 * Holds a whole graphics file in memory as a list of 2 MB chunks, read through MapStream so that
 * gzip data arrives inflated. load allocates a fresh chunk for each read, aligned to huge pages
 * after the first, and stops at the first short read. It refuses data past the ceiling and moves a
 * short last chunk into a block of exact size. copy finds a chunk from an offset's high bits and
 * splits each request at chunk boundaries.
 */
#include "map/GraphicBytes.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "map/MapStream.h"

// Chunks come from both malloc and aligned_alloc, and free releases either.
void GraphicBytes::FreeChunk::operator()(unsigned char* chunk) const { std::free(chunk); }

GraphicBytes::Chunk GraphicBytes::newChunk(std::size_t size, bool huge) {
  if (!huge) return Chunk(static_cast<unsigned char*>(std::malloc(size)));
  void* chunk = std::aligned_alloc(kChunkSize, kChunkSize);
  // madvise is only a hint, so its result is not checked.
  if (chunk) ::madvise(chunk, kChunkSize, MADV_HUGEPAGE);
  return Chunk(static_cast<unsigned char*>(chunk));
}

std::shared_ptr<const GraphicBytes> GraphicBytes::load(const QString& path, QString& error, std::uint64_t ceiling) {
  MapStream in(path);
  if (!in.isOpen()) {
    error = in.openError();
    return nullptr;
  }
  auto bytes = std::make_shared<GraphicBytes>();
  for (;;) {
    // Left uninitialised: a page costs something only once data arrives in
    // it. Huge pages from the second chunk on: a small file stays small.
    Chunk chunk = newChunk(kChunkSize, !bytes->chunks_.empty());
    if (!chunk) {
      error = QStringLiteral("does not fit in memory");
      return nullptr;
    }
    const std::size_t got = in.read(chunk.get(), kChunkSize);
    // Nothing arrives when the data ended exactly on a chunk boundary or the file is empty; an
    // empty file gives a size of 0.
    if (got == 0) break;
    // Checked before the chunk is kept, so at most one chunk past the ceiling is ever held.
    if (bytes->size_ + got > ceiling) {
      error = QStringLiteral("holds more than %1 MB once unpacked; files that large are not opened").arg(ceiling >> 20);
      return nullptr;
    }
    // A short read is the last; copying it out gives back the unused part of the 2 MB chunk.
    if (got < kChunkSize) {
      Chunk rest = newChunk(got, false);
      if (!rest) {
        error = QStringLiteral("does not fit in memory");
        return nullptr;
      }
      std::memcpy(rest.get(), chunk.get(), got);
      chunk = std::move(rest);
    }
    bytes->chunks_.push_back(std::move(chunk));
    bytes->size_ += got;
    if (got < kChunkSize) break;
  }
  return bytes;
}

bool GraphicBytes::copy(std::uint64_t offset, void* into, std::size_t count) const {
  if (!holds(offset, count)) return false;
  auto* out = static_cast<unsigned char*>(into);
  while (count > 0) {
    // The high bits pick the chunk and the low 21 bits the byte in it; for example, offset 2097160
    // is byte 8 of chunk 1.
    const unsigned char* chunk = chunks_[static_cast<std::size_t>(offset >> kChunkBits)].get();
    const std::size_t from = static_cast<std::size_t>(offset & (kChunkSize - 1));
    // Within the data, a chunk ends at the next multiple of kChunkSize or at the end.
    const std::size_t part = std::min(count, kChunkSize - from);
    std::memcpy(out, chunk + from, part);
    out += part;
    offset += part;
    count -= part;
  }
  return true;
}
