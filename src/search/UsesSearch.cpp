/*
 * Collects the code uses of a name file by file. Each scope file is read once, with an open
 * document's shown text used in place of the disk. The text is searched for the name as a
 * case-blind whole word with no cap. Matches lying in strings or comments are dropped before the
 * per-file limit is applied. Unreadable files are reported with their problem, while binary files
 * and files left with no code uses are omitted.
 */
#include "search/UsesSearch.h"

#include <QSet>

#include "base/FileReading.h"
#include "base/Paths.h"
#include "language/TextLines.h"
#include "search/SourceRegions.h"

QList<FileSearchResult> findUses(const SearchScope& scope, const QString& name, const SearchLimits& limits) {
  QList<FileSearchResult> results;
  // The fields are: the name as the pattern, no regular expression, case ignored, and whole words
  // only.
  const std::optional<TextMatcher> matcher = TextMatcher::compile({name, false, false, true});
  if (!matcher) return results;
  QSet<QString> seen;
  for (const QString& given : scope.files) {
    const QString file = paths::absoluteFile(given);
    // Paths are made absolute first, so two spellings of one file are searched only once.
    if (seen.contains(file)) continue;
    seen.insert(file);
    FileSearchResult result;
    result.file = file;
    QString text;
    if (auto shown = scope.shownTexts.constFind(file); shown != scope.shownTexts.constEnd()) {
      text = *shown;
      result.shownText = true;
    } else {
      QByteArray bytes;
      if (!readWholeFile(file, &bytes, &result.problem)) {
        result.skipped = SkipReason::Unreadable;
        results << result;
        continue;
      }
      if (looksBinary(bytes)) continue;
      text = decodeSource(bytes).text;
    }
    // Uses in strings and comments are dropped after the cap, so the cap
    // itself is taken from the code's matches only.
    TextSearchResult found = searchText(text, *matcher, std::numeric_limits<int>::max());
    const QList<TextSpan> spans = stringAndCommentSpans(text);
    const QList<qsizetype> starts = textlines::lineStarts(text);
    for (SearchMatch& match : found.matches) {
      // The line's start plus the column gives the match's offset in the whole text, which is the
      // coordinate the spans use.
      if (insideSpans(spans, starts.at(match.line) + match.column)) continue;
      if (result.matches.size() >= limits.matchesPerFile) {
        result.capped = true;
        break;
      }
      result.matches << std::move(match);
    }
    // A file whose every match lay in strings or comments is left out.
    if (!result.matches.isEmpty()) results << result;
  }
  return results;
}
