/*
 * Finds the INCLUDE line naming a file by reading the source and, depth first, every file it
 * includes. Includes are resolved as the compiler resolves them, from the main source's folder.
 * One Search record carries the target, the visited set that stops cycles and caps the walk, and
 * the first name-only match, kept as a fallback.
 */
#include "toolchain/IncludeSearch.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

#include "base/FileReading.h"
#include "base/IncludedFile.h"
#include "base/Paths.h"
#include "toolchain/OutputText.h"

namespace {

// A program with more includes than this is not looked through further.
constexpr int kMaxFiles = 1000;

struct Search {
  QString folder;
  QString wanted;      // '/' separators
  QString wantedName;  // its last component
  QSet<QString> seen;
  std::optional<IncludeLine> byName;
};

QStringList sourceLines(const QString& path) {
  QByteArray bytes;
  if (!readWholeFile(path, &bytes)) return {};
  // A CRLF pair counts as one break, so the indexes stay 0-based line numbers whichever break
  // style a file uses.
  static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
  return decodeOutput(bytes).split(lineBreak);
}

QString includedName(const QString& line) {
  static const QRegularExpression include(QStringLiteral("^\\s*include\\s*\"([^\"]*)\""),
                                          QRegularExpression::CaseInsensitiveOption);
  const QRegularExpressionMatch match = include.match(line);
  return match.hasMatch() ? paths::toSlashes(match.captured(1).trimmed()) : QString();
}

std::optional<IncludeLine> searchFile(Search& search, const QString& path) {
  const QString normalized = paths::normalize(path);
  // A file already visited, or any file once kMaxFiles have been seen, yields nothing; this also
  // keeps an include cycle from recursing forever.
  if (search.seen.contains(normalized) || search.seen.size() >= kMaxFiles) return std::nullopt;
  search.seen.insert(normalized);
  const QStringList lines = sourceLines(normalized);
  for (int i = 0; i < lines.size(); ++i) {
    const QString name = includedName(lines[i]);
    if (name.isEmpty()) continue;
    if (name.compare(search.wanted, Qt::CaseInsensitive) == 0) return IncludeLine{normalized, i};
    if (!search.byName && paths::fileName(name).compare(search.wantedName, Qt::CaseInsensitive) == 0)
      search.byName = IncludeLine{normalized, i};
    const QString included = includedFile(search.folder, name);
    if (included.isEmpty()) continue;
    if (std::optional<IncludeLine> found = searchFile(search, included)) return found;
  }
  return std::nullopt;
}

}  // namespace

std::optional<IncludeLine> findIncludeLine(const QString& sourceFile, const QString& name) {
  Search search;
  search.folder = paths::folderOf(sourceFile);
  search.wanted = paths::toSlashes(name.trimmed());
  search.wantedName = paths::fileName(search.wanted);
  if (search.wantedName.isEmpty()) return std::nullopt;
  if (std::optional<IncludeLine> exact = searchFile(search, sourceFile)) return exact;
  return search.byName;
}
