#include "language/SourceLine.h"

#include "base/Utf16Search.h"

namespace sourceline {

namespace {

inline bool becomesSpace(QChar c) {
  if (c.unicode() >= 0x20) return false;
  switch (c.unicode()) {
    case u'\t': case u'\r': case u'\n': case 0x00: case 0x08: case 0x0B: case 0x0C: return true;
    default: return false;
  }
}

const char16_t* unitsOf(QStringView text) { return reinterpret_cast<const char16_t*>(text.data()); }

qsizetype indexOfUnit(QStringView text, char16_t unit, qsizetype from = 0) {
  const qsizetype found = utf16search::findUnit(unitsOf(text), from, text.size(), unit);
  return found < text.size() ? found : -1;
}

// Where a two-character marker first stands, found through its first
// character: far quicker than a search for the pair.
qsizetype findMarker(QStringView text, char16_t first, char16_t second) {
  for (qsizetype i = indexOfUnit(text, first); i >= 0 && i + 1 < text.size(); i = indexOfUnit(text, first, i + 1))
    if (text[i + 1] == QChar(second)) return i;
  return -1;
}

// Removes every closed "/* ... */" pair from the line. An unclosed "/*" cuts
// the line there and opens the comment. Each step searches only text it has
// not searched before, so a line of thousands of comments stays linear: the
// kept text never holds a whole marker, only possibly half of one at its end.
QString removeBlockComments(QStringView line, bool& inBlockComment, bool& justOpened) {
  QString kept;
  QStringView rest = line;
  for (;;) {
    const bool openAcross = kept.endsWith(u'/') && rest.startsWith(u'*');
    const qsizetype openInRest = openAcross ? -1 : findMarker(rest, u'/', u'*');
    if (!openAcross && openInRest < 0) break;
    // Positions in kept + rest.
    const qsizetype open = openAcross ? kept.size() - 1 : kept.size() + openInRest;
    const bool closeAcross = kept.endsWith(u'*') && rest.startsWith(u'/');
    const qsizetype closeInRest = findMarker(rest, u'*', u'/');
    const qsizetype close = closeAcross ? kept.size() - 1 : (closeInRest < 0 ? -1 : kept.size() + closeInRest);
    if (close > open) {
      const qsizetype keptBefore = kept.size();
      if (open < keptBefore) kept.chop(keptBefore - open);
      else kept += rest.first(open - keptBefore);
      rest = rest.sliced(close + 2 - keptBefore);
      continue;
    }
    if (open < kept.size()) kept.chop(kept.size() - open);
    else kept += rest.first(open - kept.size());
    inBlockComment = true;
    justOpened = true;
    return kept;
  }
  kept += rest;
  return kept;
}

}  // namespace

QStringView normalize(QStringView line, QString& storage) {
  const qsizetype first = utf16search::find(
      unitsOf(line), 0, line.size(), [](std::uint64_t word) { return utf16search::anyUnitBelow(word, 0x20); },
      [](char16_t c) { return becomesSpace(c); });
  if (first == line.size()) return trimSpaces(line);
  storage = line.toString();
  for (qsizetype i = first; i < storage.size(); ++i)
    if (becomesSpace(storage[i])) storage[i] = u' ';
  return trimSpaces(storage);
}

QStringView stripComments(QStringView line, bool& inBlockComment, QString& storage) {
  // Every marker holds a slash.
  if (!inBlockComment && indexOfUnit(line, u'/') < 0) return line;
  QStringView text = line;
  if (!inBlockComment) {
    const qsizetype comment = findMarker(text, u'/', u'/');
    if (comment >= 0) text = text.first(comment);
  } else {
    const qsizetype open = findMarker(text, u'/', u'*');
    const qsizetype close = findMarker(text, u'*', u'/');
    if (close >= 0 && (open < 0 || close < open)) {
      text = text.sliced(close + 2);
      inBlockComment = false;
    }
  }
  if (inBlockComment) return {};
  if (findMarker(text, u'/', u'*') < 0) return text;
  bool justOpened = false;
  storage = removeBlockComments(text, inBlockComment, justOpened);
  return storage;
}

QStringView prepare(QStringView line, bool& inBlockComment, QString& normalizedStorage, QString& strippedStorage) {
  // Every character normalize changes is below a space; every comment marker holds a slash.
  const utf16search::Presence present = utf16search::presence(unitsOf(line), line.size(), u' ', u'/');
  const QStringView text = present.below ? normalize(line, normalizedStorage) : trimSpaces(line);
  if (!inBlockComment && !present.equal) return text;
  return stripComments(text, inBlockComment, strippedStorage);
}

}  // namespace sourceline
