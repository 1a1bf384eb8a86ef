#pragma once

#include <QString>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <zlib.h>

class LenientGzipReader;

// A map file read through zlib's gzip reader: gzip data (one member or
// several) or a plain file. A wrong CRC or length in a gzip trailer does not
// cost any data.
class MapStream {
 public:
  explicit MapStream(const QString& path);
  ~MapStream();
  MapStream(const MapStream&) = delete;
  MapStream& operator=(const MapStream&) = delete;

  bool isOpen() const { return file_ != nullptr; }
  // Why it is not open: kNotAFile for a folder, device, FIFO or socket,
  // else the system's reason.
  const QString& openError() const { return openError_; }
  // Returns how many bytes arrived; fewer than `size` at the end of the data.
  std::size_t read(void* into, std::size_t size);
  // Reads and drops up to `size` bytes; returns how many there were.
  std::uint64_t skip(std::uint64_t size);
  // The most data the file can hold: its size when plain, and what deflate
  // can at most expand it to when compressed. Used to refuse, before
  // allocating, a header that asks for more than the file can hold.
  std::uint64_t maxDataSize() const;

 private:
  std::size_t readThroughZlib(unsigned char* into, std::size_t size);

  QString path_;
  QString openError_;
  gzFile file_ = nullptr;
  std::uint64_t position_ = 0;
  std::unique_ptr<LenientGzipReader> lenient_;
};
