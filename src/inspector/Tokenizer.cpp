/*
 * Splits source text into tokens at separator strings, which are the given symbols plus a space.
 * The constructor records single-unit ASCII separators in a per-character table and lists every
 * other separator under its first character, and separatorStartsAt consults both at each position.
 * nextToken and lastToken each take one token off the front or the back of a view and shrink the
 * view in place, trimming spaces. ParenthesisFinder returns the text between a line's '(' and the
 * next ')', reusing earlier searches through its memos.
 */
#include "inspector/Tokenizer.h"

Tokenizer::Tokenizer(const QStringList& symbols) {
  QStringList separators = symbols;
  separators.append(QStringLiteral(" "));
  for (const QString& separator : separators) {
    // An empty entry would match everywhere; a definition may hold one by accident.
    if (separator.isEmpty()) continue;
    symbolsLower_.insert(separator.toLower());
    const QChar first = separator.front();
    // A single ASCII separator is found by a table look-up, while a longer separator, or one that
    // starts with a non-ASCII unit, must be compared in full.
    if (first.unicode() < 128 && separator.size() == 1) asciiStarts_[first.unicode()] = true;
    else startingWith_[first].append(separator);
  }
  // The space still separates tokens but is kept out of symbolsLower_.
  symbolsLower_.remove(QStringLiteral(" "));
}

bool Tokenizer::separatorStartsAt(QStringView text, qsizetype index) const {
  const QChar c = text[index];
  if (c.unicode() < 128 && asciiStarts_[c.unicode()]) return true;
  const auto longer = startingWith_.constFind(c);
  if (longer == startingWith_.constEnd()) return false;
  for (const QString& separator : *longer)
    if (text.sliced(index).startsWith(separator)) return true;
  return false;
}

QStringView trimSpaces(QStringView text) {
  qsizetype begin = 0;
  qsizetype end = text.size();
  while (begin < end && text[begin] == u' ') ++begin;
  while (end > begin && text[end - 1] == u' ') --end;
  return text.sliced(begin, end - begin);
}

namespace {

// Drops a tab at one end only: at the start if there is one there, otherwise at the end.
QStringView withoutTab(QStringView token) {
  if (token.startsWith(u'\t')) return token.sliced(1);
  if (token.endsWith(u'\t')) return token.chopped(1);
  return token;
}

}  // namespace

// With "(" and "," as symbols, "a, b" gives "a" and leaves ", b", then gives "," and leaves "b",
// then gives "b" and leaves an empty view.
QStringView Tokenizer::nextToken(QStringView& text) const {
  qsizetype end = 0;
  while (end < text.size() && !separatorStartsAt(text, end)) ++end;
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

// With "(" and ")" as symbols, "f(x)" gives ")" and leaves "f(x", then gives "x" and leaves "f(",
// because the separator stays at the end of the remaining text.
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
  // A missing parenthesis gives a single space, not an empty string, so the line "process f(a, b)"
  // gives "a, b" and a line with no "(" gives " ".
  if (open < 0) return QStringLiteral(" ");
  const qsizetype close = find(u')', open, close_);
  if (close < 0) return QStringLiteral(" ");
  return line_.sliced(open + 1, close - open - 1).toString();
}
