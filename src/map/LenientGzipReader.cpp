/*
 * Inflates a gzip file directly with zlib, reading the file 64 KB at a time into input_ and
 * writing straight into the caller's buffer. The constructor sets up gzip-only inflation with the
 * check comparison turned off. read runs inflate until the request is filled or finished_ is set.
 * At each member's end, startNextMember decides whether another member follows. Once finished_ is
 * set, every read returns 0.
 */
#include "map/LenientGzipReader.h"

#include <algorithm>

LenientGzipReader::LenientGzipReader(const QString& path) : file_(path) {
  // 16 + MAX_WBITS: gzip wrapping only.
  ready_ = file_.open(QIODevice::ReadOnly) && inflateInit2(&stream_, 16 + MAX_WBITS) == Z_OK;
  // With validation off, a wrong CRC in a trailer does not fail the stream.
  if (ready_) inflateValidate(&stream_, 0);
  finished_ = !ready_;
}

LenientGzipReader::~LenientGzipReader() {
  if (ready_) inflateEnd(&stream_);
}

bool LenientGzipReader::refillInput() {
  const qint64 got = file_.read(reinterpret_cast<char*>(input_), sizeof input_);
  if (got <= 0) return false;
  stream_.next_in = input_;
  stream_.avail_in = static_cast<uInt>(got);
  return true;
}

// After a member's end, another member may follow; anything else after it is
// ignored, as gzread does.
bool LenientGzipReader::startNextMember() {
  // Fewer than 2 bytes cannot show the next magic, so the leftover bytes move to the buffer's
  // start and the file refills after them.
  if (stream_.avail_in < 2 && !file_.atEnd()) {
    unsigned char kept[2];
    const uInt keptCount = stream_.avail_in;
    std::copy_n(stream_.next_in, keptCount, kept);
    std::copy_n(kept, keptCount, input_);
    const qint64 got = file_.read(reinterpret_cast<char*>(input_ + keptCount), sizeof input_ - keptCount);
    stream_.next_in = input_;
    stream_.avail_in = keptCount + static_cast<uInt>(std::max<qint64>(got, 0));
  }
  if (stream_.avail_in < 2 || stream_.next_in[0] != 0x1f || stream_.next_in[1] != 0x8b) return false;
  return inflateReset(&stream_) == Z_OK;
}

std::size_t LenientGzipReader::read(unsigned char* into, std::size_t size) {
  std::size_t done = 0;
  while (done < size && !finished_) {
    if (stream_.avail_in == 0 && !refillInput()) {
      finished_ = true;
      break;
    }
    // avail_out is a uInt, so one inflate call asks for at most 1 GB.
    const std::size_t want = std::min<std::size_t>(size - done, 1u << 30);
    stream_.next_out = into + done;
    stream_.avail_out = static_cast<uInt>(want);
    const int result = inflate(&stream_, Z_NO_FLUSH);
    done += want - stream_.avail_out;
    if (result == Z_STREAM_END) {
      finished_ = !startNextMember();
    } else if (result != Z_OK && result != Z_BUF_ERROR) {
      finished_ = true;
    }
  }
  return done;
}
