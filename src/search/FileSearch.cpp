#include "search/FileSearch.h"

#include <QFileInfo>
#include <cstring>

#include <unistd.h>

#include "base/FileReading.h"

bool looksBinary(const QByteArray& bytes) { return std::memchr(bytes.constData(), 0, bytes.size()) != nullptr; }

namespace {

// Whether a file's first bytes hold a NUL: a huge program or library is
// told apart from a huge text without reading it all.
bool startsBinary(const QString& file) {
  const int fd = openRegularFile(file);
  if (fd < 0) return false;
  QByteArray head(8192, Qt::Uninitialized);
  const ssize_t got = ::read(fd, head.data(), head.size());
  ::close(fd);
  return got > 0 && looksBinary(head.left(got));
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
    // The size is asked first so that a huge file is never read at all.
    const QFileInfo info(file);
    if (info.isFile() && info.size() > limits.largestFile) {
      result.skipped = startsBinary(file) ? SkipReason::Binary : SkipReason::TooLarge;
      return result;
    }
    QByteArray bytes;
    if (!readWholeFile(file, &bytes, &result.problem)) {
      result.skipped = SkipReason::Unreadable;
      return result;
    }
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
