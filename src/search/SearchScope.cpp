/*
 * Walks a search scope for runSearch: listed files first, then the folders recursively with the
 * name patterns, each path searched once. Open documents are searched in their shown text. Every
 * file is tallied into the summary, and files with matches or skips are reported as they finish.
 * The walk ends early when the stop flag is set or the total number of matches reaches the limit.
 */
#include "search/SearchScope.h"

#include <QDirIterator>
#include <QSet>

#include "base/Paths.h"

namespace {

// Holds references only, so it must not outlive the runSearch call that builds it.
class ScopeWalk {
 public:
  ScopeWalk(const SearchScope& scope, const TextMatcher& matcher, const SearchLimits& limits,
            const std::atomic_bool& stop, const std::function<void(FileSearchResult&&)>& report)
      : scope_(scope), matcher_(matcher), limits_(limits), stop_(stop), report_(report) {}

  SearchSummary run() {
    // Listed files are put into the same absolute form as the folder entries, so a file reached
    // both ways is searched once.
    for (const QString& file : scope_.files)
      if (!visit(paths::absoluteFile(file))) return finish();
    for (const QString& folder : scope_.folders) {
      // Without QDir::Hidden, hidden files and folders are left out.
      QDirIterator it(folder, scope_.namePatterns, QDir::Files | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
      // Links to files are searched; links to folders are not followed (no loops).
      while (it.hasNext())
        if (!visit(paths::absoluteFile(it.next()))) return finish();
    }
    return finish();
  }

 private:
  bool stopped() const { return stop_.load(std::memory_order_relaxed); }

  // False once the search is stopped.
  bool visit(const QString& file) {
    if (stopped()) return false;
    // A repeated path is passed over but the walk goes on.
    if (seen_.contains(file)) return true;
    seen_.insert(file);
    const auto shown = scope_.shownTexts.constFind(file);
    std::optional<QString> shownText;
    if (shown != scope_.shownTexts.constEnd()) shownText = *shown;
    FileSearchResult result = searchFile(file, shownText, matcher_, limits_, &stop_);
    // A file whose search was stopped partway is neither counted nor reported, since its result
    // may be incomplete.
    if (stopped()) return false;
    ++summary_.filesSearched;
    if (result.skipped != SkipReason::None) ++summary_.filesSkipped;
    if (!result.matches.isEmpty()) {
      ++summary_.filesMatched;
      summary_.matches += result.matches.size();
    }
    // Files with no matches that were searched normally count in the summary but are not reported.
    if (!result.matches.isEmpty() || result.skipped != SkipReason::None) report_(std::move(result));
    // Checked after reporting, so the file that crosses the limit is reported whole: at 49990
    // matches, a file with 30 is reported, giving 50020, and the walk ends.
    if (summary_.matches >= limits_.matchesInAll) {
      summary_.capped = true;
      return false;
    }
    return true;
  }

  SearchSummary finish() {
    // A walk that ends at the match limit with the flag unset reports stopped as false and capped
    // as true.
    summary_.stopped = stopped();
    return summary_;
  }

  const SearchScope& scope_;
  const TextMatcher& matcher_;
  const SearchLimits& limits_;
  const std::atomic_bool& stop_;
  const std::function<void(FileSearchResult&&)>& report_;
  QSet<QString> seen_;
  SearchSummary summary_;
};

}  // namespace

SearchSummary runSearch(const SearchScope& scope, const TextMatcher& matcher, const SearchLimits& limits,
                        const std::atomic_bool& stop, const std::function<void(FileSearchResult&&)>& report) {
  // The temporary walker lives until run returns, which the references it holds require.
  return ScopeWalk(scope, matcher, limits, stop, report).run();
}
