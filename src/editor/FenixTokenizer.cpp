#include "editor/FenixTokenizer.h"

#include <algorithm>

namespace {

// Line states: normal code, inside a block comment, or inside a string whose
// delimiter is stringDelimiters_[state - kInString].
constexpr int kNormal = 0;
constexpr int kInBlockComment = 1;
constexpr int kInString = 2;

bool isAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
// Bytes above ASCII belong to letters of the source's own alphabet.
bool isWordStart(unsigned char c) { return isAsciiLetter(c) || c == '_' || c >= 0x80; }
bool isWordChar(unsigned char c) { return isWordStart(c) || isDigit(c); }
bool isBlank(unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

bool isIdentifierOrKeyword(TokenKind kind) { return kind == TokenKind::Identifier || kind == TokenKind::Keyword; }

struct FenixTokenizer::Cursor {
  QByteArrayView text;
  const Sink& sink;
  qsizetype pos = 0;
  int state = kNormal;

  bool atEnd() const { return pos >= text.size(); }
  unsigned char at(qsizetype i) const { return i < text.size() ? static_cast<unsigned char>(text.at(i)) : 0; }
  bool startsWith(const QByteArray& marker) const {
    return !marker.isEmpty() && text.sliced(pos).startsWith(marker);
  }
  void take(qsizetype end, TokenKind kind) {
    if (end > pos) sink(pos, end - pos, kind);
    pos = end;
  }
  template <typename Pred>
  qsizetype skipWhile(qsizetype from, Pred pred) const {
    while (from < text.size() && pred(static_cast<unsigned char>(text.at(from)))) ++from;
    return from;
  }
};

FenixTokenizer::FenixTokenizer(const EditorLanguage& language)
    : caseSensitive_(language.caseSensitive),
      lineComment_(language.singleLineComment.toUtf8()),
      blockStart_(language.multiLineCommentStart.toUtf8()),
      blockEnd_(language.multiLineCommentEnd.toUtf8()),
      stringDelimiters_(language.stringDelimiters.toUtf8()) {
  for (const QString& word : language.keywords.split(u'\n', Qt::SkipEmptyParts)) {
    const QString key = caseSensitive_ ? word : word.toLower();
    keywords_.insert(key);
    keywordBytes_.insert(key.toUtf8());
    longestKeyword_ = qMax(longestKeyword_, key.toUtf8().size());
  }
  for (const QString& entry : language.operators.split(u'\n', Qt::SkipEmptyParts)) {
    for (const char c : entry.toUtf8())
      if (!operatorChars_.contains(c) && !stringDelimiters_.contains(c)) operatorChars_.append(c);
  }
}

bool FenixTokenizer::isKeyword(QByteArrayView word) const {
  if (caseSensitive_) return keywordBytes_.contains(QByteArray::fromRawData(word.data(), word.size()));
  constexpr qsizetype kLongestAsciiLookup = 64;
  const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    if (word.size() > qMin(longestKeyword_, kLongestAsciiLookup)) return false;
    char lower[kLongestAsciiLookup];
    for (qsizetype i = 0; i < word.size(); ++i) {
      const char c = word.at(i);
      lower[i] = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return keywordBytes_.contains(QByteArray::fromRawData(lower, word.size()));
  }
  // Letters beyond ASCII follow the full Unicode case rules.
  return keywords_.contains(QString::fromUtf8(word).toLower());
}

int FenixTokenizer::tokenizeLine(QByteArrayView line, int startState, const Sink& sink) const {
  Cursor cursor{line, sink};
  cursor.state = startState;
  if (cursor.state == kInBlockComment) continueBlockComment(cursor);
  if (cursor.state >= kInString && cursor.state - kInString < stringDelimiters_.size())
    continueString(cursor, stringDelimiters_.at(cursor.state - kInString));
  if (startState == kNormal) readPreprocessorDirective(cursor);
  while (!cursor.atEnd() && cursor.state == kNormal) readToken(cursor);
  if (cursor.state != kNormal && !cursor.atEnd())
    cursor.take(line.size(), cursor.state == kInBlockComment ? TokenKind::BlockComment : TokenKind::String);
  return cursor.state;
}

void FenixTokenizer::continueBlockComment(Cursor& cursor) const {
  const qsizetype close = cursor.text.indexOf(blockEnd_, cursor.pos);
  if (blockEnd_.isEmpty() || close < 0) {
    cursor.take(cursor.text.size(), TokenKind::BlockComment);
    return;
  }
  cursor.take(close + blockEnd_.size(), TokenKind::BlockComment);
  cursor.state = kNormal;
}

// A doubled delimiter inside the string stands for the delimiter itself.
void FenixTokenizer::continueString(Cursor& cursor, char delimiter) const {
  qsizetype i = cursor.pos;
  while (true) {
    const qsizetype next = cursor.text.indexOf(delimiter, i);
    if (next < 0) {
      cursor.take(cursor.text.size(), TokenKind::String);
      return;
    }
    if (cursor.at(next + 1) == static_cast<unsigned char>(delimiter)) {
      i = next + 2;
      continue;
    }
    cursor.take(next + 1, TokenKind::String);
    cursor.state = kNormal;
    return;
  }
}

// A line whose first non-blank character is '#' starts with a directive.
void FenixTokenizer::readPreprocessorDirective(Cursor& cursor) const {
  const qsizetype first = cursor.skipWhile(cursor.pos, [](unsigned char c) { return c == ' ' || c == '\t'; });
  if (cursor.at(first) != '#') return;
  cursor.take(first, TokenKind::Default);
  cursor.take(cursor.skipWhile(first + 1, isWordChar), TokenKind::Preprocessor);
}

void FenixTokenizer::readToken(Cursor& cursor) const {
  const unsigned char c = cursor.at(cursor.pos);
  if (isBlank(c)) {
    cursor.take(cursor.skipWhile(cursor.pos, isBlank), TokenKind::Default);
  } else if (cursor.startsWith(lineComment_)) {
    cursor.take(cursor.text.size(), TokenKind::LineComment);
  } else if (cursor.startsWith(blockStart_)) {
    cursor.state = kInBlockComment;
    const qsizetype afterStart = cursor.pos + blockStart_.size();
    cursor.sink(cursor.pos, blockStart_.size(), TokenKind::BlockComment);
    cursor.pos = afterStart;
    continueBlockComment(cursor);
  } else if (const qsizetype d = stringDelimiters_.indexOf(static_cast<char>(c)); d >= 0) {
    cursor.state = kInString + static_cast<int>(d);
    cursor.sink(cursor.pos, 1, TokenKind::String);
    ++cursor.pos;
    continueString(cursor, static_cast<char>(c));
  } else if (isDigit(c)) {
    // 123, 1.5, and the suffixed forms 0FFh, 1010b, 17o.
    qsizetype end = cursor.skipWhile(cursor.pos, isDigit);
    if (cursor.at(end) == '.' && isDigit(cursor.at(end + 1))) end = cursor.skipWhile(end + 1, isDigit);
    cursor.take(cursor.skipWhile(end, isWordChar), TokenKind::Number);
  } else if (isWordStart(c)) {
    const qsizetype end = cursor.skipWhile(cursor.pos, isWordChar);
    const bool keyword = isKeyword(cursor.text.sliced(cursor.pos, end - cursor.pos));
    cursor.take(end, keyword ? TokenKind::Keyword : TokenKind::Identifier);
  } else if (operatorChars_.contains(static_cast<char>(c))) {
    cursor.take(cursor.pos + 1, TokenKind::Operator);
  } else {
    cursor.take(cursor.pos + 1, TokenKind::Default);
  }
}
