#pragma once

#include <QList>
#include <QString>
#include <atomic>
#include <optional>

#include "base/ContentHash.h"
#include "language/SourceText.h"
#include "search/TextSearch.h"

// Why a file was not searched.
enum class SkipReason { None, Binary, TooLarge, Unreadable };

struct FileSearchResult {
  QString file;
  QList<SearchMatch> matches;
  bool capped = false;
  bool shownText = false;  // an open document's text was searched, not the disk copy
  SkipReason skipped = SkipReason::None;
  QString problem;  // the reason an unreadable file gave
  SourceFormat format;  // how the disk copy is stored, when it was read
  ContentHash contents;  // of the disk copy, when it had matches: a replace checks it is unchanged
};

struct SearchLimits {
  int matchesPerFile = 1000;
  // A whole search ends once it holds this many: the list stays usable and small.
  int matchesInAll = 50000;
  qint64 largestFile = qint64(64) << 20;
};

// Whether the bytes are no text: a NUL byte, as no source has one.
bool looksBinary(const QByteArray& bytes);

// Searches one file: `shownText`, when given, in place of the file (an open
// document as it is shown), else the file read and decoded as the editor
// decodes it. Binary and oversized files are skipped, not searched.
FileSearchResult searchFile(const QString& file, const std::optional<QString>& shownText, const TextMatcher& matcher,
                            const SearchLimits& limits, const std::atomic_bool* stop = nullptr);
