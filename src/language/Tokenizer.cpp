/*
 * Splits prepared lines into words and separators. The constructor files each separator under its
 * first character, either in a 128-entry table for single ASCII characters or in a per-character
 * list of longer ones; separatorStartsAt reads those, and nextToken and lastToken cut tokens off
 * either end of a view. ParenthesisFinder keeps one memo per bracket, so calls with tails further
 * along the same line reuse earlier searches.
 */
#include "language/Tokenizer.h"

#include "language/SourceLine.h"

Tokenizer::Tokenizer(const QStringList& symbols) {
  QStringList separators = symbols;
  // The space ends words like any separator, but is taken out of symbolsLower_ afterwards so it
  // never counts as a symbol.
  separators.append(QStringLiteral(" "));
  for (const QString& separator : separators) {
    // An empty entry would match everywhere; a definition may hold one by accident.
    if (separator.isEmpty()) continue;
    symbolsLower_.insert(separator.toLower());
    const QChar first = separator.front();
    const bool ascii = first.unicode() < 128;
    if (ascii && separator.size() == 1) {
      // A single-character separator overrides kLonger: a separator always starts at that
      // character, so its longer ones need no list check.
      asciiStart_[first.unicode()] = kSeparator;
      continue;
    }
    longerStartingWith_[first].append(separator);
    if (!ascii) nonAsciiStarts_ = true;
    else if (asciiStart_[first.unicode()] == kNone) asciiStart_[first.unicode()] = kLonger;
  }
  symbolsLower_.remove(QStringLiteral(" "));
  for (char16_t c = 0; c < 128; ++c) asciiSymbol_[c] = symbolsLower_.contains(QString(QChar(c)));
}

bool Tokenizer::separatorStartsAt(QStringView text, qsizetype index) const {
  const QChar c = text[index];
  if (c.unicode() < 128) {
    // Only kLonger falls through to the list; kNone answers false and kSeparator true.
    if (asciiStart_[c.unicode()] != kLonger) return asciiStart_[c.unicode()] == kSeparator;
  } else if (!nonAsciiStarts_) {
    return false;
  }
  const auto longer = longerStartingWith_.constFind(c);
  if (longer == longerStartingWith_.constEnd()) return false;
  for (const QString& separator : *longer)
    if (text.sliced(index).startsWith(separator)) return true;
  return false;
}

namespace {

using sourceline::trimSpaces;

inline QStringView withoutTab(QStringView token) {
  if (token.isEmpty()) return token;
  if (token.front() == u'\t') return token.sliced(1);
  if (token.back() == u'\t') return token.chopped(1);
  return token;
}

}  // namespace

QStringView Tokenizer::nextToken(QStringView& text) const {
  qsizetype end = 0;
  for (; end < text.size(); ++end) {
    // Most characters are decided here without a call.
    const char16_t u = text[end].unicode();
    if (u < 128) {
      if (asciiStart_[u] == kNone) continue;
      if (asciiStart_[u] == kSeparator) break;
    }
    if (separatorStartsAt(text, end)) break;
  }
  QStringView token;
  if (end == text.size()) {
    token = trimSpaces(text);
    text = {};
  } else if (end == 0) {
    token = text.first(1);
    text = trimSpaces(text.sliced(1));
  } else {
    token = trimSpaces(text.first(end));
    text = trimSpaces(text.sliced(end));
  }
  return withoutTab(token);
}

QStringView Tokenizer::lastToken(QStringView& text) const {
  text = trimSpaces(text);
  qsizetype start = text.size() - 1;
  while (start >= 0 && !separatorStartsAt(text, start)) --start;
  QStringView token;
  if (start < 0) {
    token = text;
    text = {};
  } else if (start == text.size() - 1) {
    token = text.sliced(start);
    text = trimSpaces(text.first(start));
  } else {
    token = trimSpaces(text.sliced(start + 1));
    text = trimSpaces(text.first(start + 1));
  }
  return withoutTab(token);
}

qsizetype ParenthesisFinder::find(QChar c, qsizetype from, Memo& memo) const {
  // A search from an earlier point that found nothing, or found a place at
  // or after `from`, answers this one too.
  if (memo.searchedFrom >= 0 && memo.searchedFrom <= from && (memo.found < 0 || memo.found >= from)) return memo.found;
  memo.searchedFrom = from;
  memo.found = line_.indexOf(c, from);
  return memo.found;
}

QString ParenthesisFinder::parametersAfter(QStringView rest) {
  // `rest` is a tail of the line; work in line positions.
  const qsizetype offset = rest.isEmpty() ? line_.size() : rest.data() - line_.data();
  const qsizetype open = find(u'(', offset, open_);
  if (open < 0) return QStringLiteral(" ");
  // Searching from the "(" makes the ")" one after it; "f(a,b)" gives "a,b".
  const qsizetype close = find(u')', open, close_);
  if (close < 0) return QStringLiteral(" ");
  return line_.sliced(open + 1, close - open - 1).toString();
}
