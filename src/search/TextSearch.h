#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <atomic>

#include "search/SearchQuery.h"

// One match: where it is and the line it is on, as the results show it.
struct SearchMatch {
  int line = 0;          // from 0
  qsizetype column = 0;  // from 0, in UTF-16 units of the line
  qsizetype length = 0;
  // The line without its end. A very long line is cut to a stretch around
  // the match, which begins at `lineTextStart` of the line.
  QString lineText;
  qsizetype lineTextStart = 0;
};

struct TextSearchResult {
  QList<SearchMatch> matches;
  bool capped = false;   // the text holds more matches than the cap let through
  bool stopped = false;  // `stop` was set before the end
};

// Every match in `text` (lines end at LF, CRLF or CR, as the editor counts
// them), at most `cap`. Matches never overlap. `stop`, when given, is
// watched throughout, so a long text is left at once.
TextSearchResult searchText(QStringView text, const TextMatcher& matcher, int cap,
                            const std::atomic_bool* stop = nullptr);
