#include "map/MapStream.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

#include <unistd.h>

#include "base/FileReading.h"
#include "map/LenientGzipReader.h"

namespace {

// Deflate never expands data by more than this factor.
constexpr std::uint64_t kMaxDeflateRatio = 1032;
constexpr unsigned kLargestRead = 1u << 30;

// Reads `size` bytes in small pieces through `read` and drops them.
template <typename Read>
std::uint64_t discard(std::uint64_t size, Read read) {
  std::vector<unsigned char> buffer(64 * 1024);
  std::uint64_t done = 0;
  while (done < size) {
    const std::size_t want = static_cast<std::size_t>(std::min<std::uint64_t>(size - done, buffer.size()));
    const std::size_t got = read(buffer.data(), want);
    done += got;
    if (got < want) break;
  }
  return done;
}

}  // namespace

MapStream::MapStream(const QString& path) : path_(path) {
  const int handle = openRegularFile(path, &openError_);
  if (handle < 0) return;
  file_ = gzdopen(handle, "rb");
  if (!file_) ::close(handle);
}

MapStream::~MapStream() {
  if (file_) gzclose(file_);
}

std::size_t MapStream::read(void* into, std::size_t size) {
  auto* bytes = static_cast<unsigned char*>(into);
  std::size_t done = 0;
  if (!lenient_) done = readThroughZlib(bytes, size);
  if (lenient_) done += lenient_->read(bytes + done, size - done);
  position_ += done;
  return done;
}

// On a bad trailer gzread reports a data error and withholds the bytes of that
// read; the lenient reader then takes over where the delivered bytes end.
std::size_t MapStream::readThroughZlib(unsigned char* into, std::size_t size) {
  std::size_t done = 0;
  while (file_ && done < size) {
    const unsigned want = static_cast<unsigned>(std::min<std::size_t>(size - done, kLargestRead));
    const int got = gzread(file_, into + done, want);
    if (got > 0) {
      done += static_cast<std::size_t>(got);
      continue;
    }
    int error = Z_OK;
    gzerror(file_, &error);
    if (got < 0 && error == Z_DATA_ERROR) {
      // Bytes copied before the failure are counted by gztell.
      const auto delivered = static_cast<std::uint64_t>(std::max<z_off_t>(gztell(file_), 0));
      done = static_cast<std::size_t>(std::max(delivered, position_) - position_);
      lenient_ = std::make_unique<LenientGzipReader>(path_);
      discard(delivered, [this](unsigned char* buffer, std::size_t n) { return lenient_->read(buffer, n); });
    }
    break;
  }
  return done;
}

std::uint64_t MapStream::skip(std::uint64_t size) {
  return discard(size, [this](unsigned char* buffer, std::size_t n) { return read(buffer, n); });
}

std::uint64_t MapStream::maxDataSize() const {
  const auto fileSize = static_cast<std::uint64_t>(std::max<qint64>(QFileInfo(path_).size(), 0));
  if (file_ && gzdirect(file_)) return fileSize;
  return fileSize * kMaxDeflateRatio + 1024;
}
