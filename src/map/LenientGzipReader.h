#pragma once

#include <QFile>
#include <cstddef>
#include <zlib.h>

// Decompresses a gzip file (one member or several) without checking the
// CRC and length trailers. Some map files written by Fenix's own tools carry
// a wrong trailer after complete data; zlib's gzread withholds the last bytes
// of such a file, so the map reader finishes those files with this.
class LenientGzipReader {
 public:
  explicit LenientGzipReader(const QString& path);
  ~LenientGzipReader();
  LenientGzipReader(const LenientGzipReader&) = delete;
  LenientGzipReader& operator=(const LenientGzipReader&) = delete;

  // Fills up to `size` bytes; fewer only at the end of the data or where it
  // is damaged.
  std::size_t read(unsigned char* into, std::size_t size);

 private:
  bool refillInput();
  bool startNextMember();

  QFile file_;
  z_stream stream_{};
  bool ready_ = false;
  bool finished_ = false;
  unsigned char input_[64 * 1024];
};
