/*
 * Maps each match's line and column to an offset in the text, checks that the text there still
 * equals what the search saw, and replaces the matches from the end. replaceInClosedFile wraps
 * this for a file on disk: it compares the bytes' hash with the one taken at search time, decodes
 * and replaces, checks the result can be stored in the file's encoding, and reads the file once
 * more before writing.
 */
#include "search/Replacement.h"

#include <algorithm>

#include "base/FileReading.h"
#include "language/SourceText.h"
#include "language/TextLines.h"

namespace {

QString matchedText(const SearchMatch& match) {
  // lineText starts at column lineTextStart, so with lineTextStart 4, column 10 and length 3 this
  // is lineText.mid(6, 3).
  return match.lineText.mid(match.column - match.lineTextStart, match.length);
}

}  // namespace

std::optional<QString> applyReplacements(const QString& text, const QList<SearchMatch>& matches,
                                         const QString& replaceWith, QString* problem) {
  const QList<qsizetype> starts = textlines::lineStarts(text);
  struct Place {
    qsizetype at;
    qsizetype length;
  };
  QList<Place> places;
  for (const SearchMatch& match : matches) {
    // A line past the text's last line gives -1, which is refused like a changed match.
    const qsizetype at = match.line < starts.size() ? starts.at(match.line) + match.column : -1;
    if (at < 0 || QStringView(text).mid(at, match.length) != matchedText(match)) {
      // Lines are counted from 0 in matches, so the message adds 1.
      if (problem) *problem = QStringLiteral("line %1 changed since the search").arg(match.line + 1);
      return std::nullopt;
    }
    places.append({at, match.length});
  }
  // From the end, so earlier places keep their offsets.
  std::sort(places.begin(), places.end(), [](const Place& a, const Place& b) { return a.at > b.at; });
  // Nothing has been replaced yet if any check above failed, so a refusal leaves the text whole.
  QString result = text;
  for (const Place& place : places) result.replace(place.at, place.length, replaceWith);
  return result;
}

bool replaceInClosedFile(const FileReplacement& change, QString* problem) {
  QByteArray bytes;
  if (!readWholeFile(change.file, &bytes, problem)) return false;
  // Checked before decoding, so a file changed since the search is refused without any work.
  if (ContentHash::of(bytes) != change.searchedContents) {
    *problem = QStringLiteral("the file changed since the search");
    return false;
  }
  const SourceText source = decodeSource(bytes);
  const std::optional<QString> text = applyReplacements(source.text, change.matches, change.replaceWith, problem);
  if (!text) return false;
  if (firstUnstorable(*text, source.format.encoding)) {
    *problem = QStringLiteral("the replacement holds characters that Windows-1252 cannot store");
    return false;
  }
  // Looked at again just before writing: another program may have written meanwhile.
  QByteArray now;
  if (!readWholeFile(change.file, &now, problem)) return false;
  // Compared byte for byte with the copy read above, not by hash.
  if (now != bytes) {
    *problem = QStringLiteral("the file changed since the search");
    return false;
  }
  return writeSourceFile(change.file, *text, source.format, problem);
}
