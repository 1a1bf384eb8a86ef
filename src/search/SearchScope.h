#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <atomic>
#include <functional>

#include "search/FileSearch.h"

// The files a search goes through: listed files first, then every file
// under the folders whose name fits one of the patterns. Paths are in the
// program's normal form (paths::absoluteFile).
struct SearchScope {
  QStringList files;
  QStringList folders;
  // Wildcards for the folders' file names ("*.prg", "*.inc"); every file when empty.
  QStringList namePatterns;
  // Open documents' texts as shown, by path: searched in place of the disk copy.
  QHash<QString, QString> shownTexts;
};

struct SearchSummary {
  int filesSearched = 0;
  int filesMatched = 0;
  int matches = 0;
  int filesSkipped = 0;  // binary, too large or unreadable
  bool stopped = false;
  bool capped = false;  // ended at SearchLimits::matchesInAll
};

// Searches the scope file by file, each file once, and hands every file that
// matched or could not be searched to `report` as soon as it is done. Folders
// are walked as the search goes (hidden files and folders left out, links to
// folders not followed), so a huge folder costs nothing before its first
// result and `stop` ends the search at once wherever it is.
SearchSummary runSearch(const SearchScope& scope, const TextMatcher& matcher, const SearchLimits& limits,
                        const std::atomic_bool& stop, const std::function<void(FileSearchResult&&)>& report);
