#include "inspector/SourceLine.h"

namespace sourceline {

namespace {

inline bool becomesSpace(QChar c) {
  if (c.unicode() >= 0x20) return false;
  switch (c.unicode()) {
    case u'\t': case u'\r': case u'\n': case 0x00: case 0x08: case 0x0B: case 0x0C: return true;
    default: return false;
  }
}

// Where a two-character marker first stands, found through its first
// character: far quicker than a search for the pair.
qsizetype findMarker(QStringView text, char16_t first, char16_t second) {
  for (qsizetype i = text.indexOf(QChar(first)); i >= 0 && i + 1 < text.size(); i = text.indexOf(QChar(first), i + 1))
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
  const QChar* first = line.begin();
  while (first != line.end() && !becomesSpace(*first)) ++first;
  if (first == line.end()) return trimSpaces(line);
  storage = line.toString();
  for (QChar& c : storage)
    if (becomesSpace(c)) c = u' ';
  return trimSpaces(storage);
}

QStringView stripComments(QStringView line, bool& inBlockComment, QString& storage) {
  // Every marker holds a slash.
  if (!inBlockComment && !line.contains(u'/')) return line;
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

}  // namespace sourceline
