#include "search/FileSearch.h"

#include <cstring>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "base/FileReading.h"

bool looksBinary(const QByteArray& bytes) { return std::memchr(bytes.constData(), 0, bytes.size()) != nullptr; }

namespace {

// Reads a file for searching through one descriptor: a search opens
// thousands of files, and each system call counts. A file above the size
// limit is not read: only its head is looked at, to tell a binary file.
std::optional<QByteArray> readForSearch(const QString& file, const SearchLimits& limits, FileSearchResult& result) {
  const int fd = openRegularFile(file, &result.problem);
  if (fd < 0) {
    result.skipped = SkipReason::Unreadable;
    return std::nullopt;
  }
  struct stat info {};
  ::fstat(fd, &info);
  const qint64 size = info.st_size;
  const qint64 wanted = size > limits.largestFile ? qMin<qint64>(size, 8192) : size;
  QByteArray bytes(wanted, Qt::Uninitialized);
  qint64 got = 0;
  int readError = 0;
  while (got < wanted) {
    const ssize_t n = ::read(fd, bytes.data() + got, size_t(wanted - got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) readError = errno;
    if (n <= 0) break;
    got += n;
  }
  ::close(fd);
  // A file that shrank meanwhile is searched as far as it went.
  bytes.truncate(got);
  if (readError) {
    result.skipped = SkipReason::Unreadable;
    result.problem = QString::fromLocal8Bit(std::strerror(readError));
    return std::nullopt;
  }
  if (size > limits.largestFile) {
    result.skipped = looksBinary(bytes) ? SkipReason::Binary : SkipReason::TooLarge;
    return std::nullopt;
  }
  return bytes;
}

}  // namespace

FileSearchResult searchFile(const QString& file, const std::optional<QString>& shownText, const TextMatcher& matcher,
                            const SearchLimits& limits, const std::atomic_bool* stop) {
  FileSearchResult result;
  result.file = file;
  TextSearchResult found;
  if (shownText) {
    result.shownText = true;
    found = searchText(*shownText, matcher, limits.matchesPerFile, stop);
  } else {
    std::optional<QByteArray> read = readForSearch(file, limits, result);
    if (!read) return result;
    const QByteArray& bytes = *read;
    if (looksBinary(bytes)) {
      result.skipped = SkipReason::Binary;
      return result;
    }
    SourceText source = decodeSource(bytes);
    result.format = source.format;
    found = searchText(source.text, matcher, limits.matchesPerFile, stop);
    if (!found.matches.isEmpty()) result.contents = ContentHash::of(bytes);
  }
  result.matches = std::move(found.matches);
  result.capped = found.capped;
  return result;
}
