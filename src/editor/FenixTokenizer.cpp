/*
 * Splits each line into tokens in one pass of a Cursor over its bytes, guided by a 256-entry table
 * of byte classes built once from the language's operators, string delimiters and comment markers.
 * scanLine first finishes a block comment or string carried over from the line before. It then
 * reads tokens until the line ends or a multi-line token stays open, and returns the state the
 * next line starts in. The same scan either reports spans to a Sink or fills a style buffer. Long
 * runs of one style are then cut into look-alike pieces.
 */
#include "editor/FenixTokenizer.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace {

// Line states: normal code, inside a block comment, or inside a string whose
// delimiter is stringDelimiters_[state - kInString].
constexpr int kNormal = 0;
constexpr int kInBlockComment = 1;
// There is one string state per delimiter: with two delimiters, states 2 and 3 are strings opened
// by the first and the second.
constexpr int kInString = 2;

// Bits of FenixTokenizer::byteClass_.
enum ByteClass : quint8 {
  kBlank = 1,
  kDigit = 2,
  kWordStart = 4,  // letters, '_', and bytes above ASCII (letters of the source's own alphabet)
  kWordChar = 8,
  kOperator = 16,
  kDelimiter = 32,
  kCommentStart = 64,  // the first byte of a comment marker
};

// Keyword lengths are stored as bits of a quint64, so only lengths 1 to 63 can be recorded.
constexpr qsizetype kKeywordLengthBits = 64;

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool isIdentifierOrKeyword(TokenKind kind) { return kind == TokenKind::Identifier || kind == TokenKind::Keyword; }

// Strips the look-alike offset: Number (7) cut as a digit piece has style 7 + 64 * 2 = 135, and
// 135 % 64 gives 7 again.
TokenKind tokenKindOfStyle(int style) { return static_cast<TokenKind>((style & 0xFF) % kLookAlikeStyle); }

namespace {

// What a piece of a long run is made of. Each kind of piece has a look-alike
// style of its own, so the same text always takes the same style and pieces
// side by side differ.
enum PieceClass : quint8 { kWordPiece = 0, kBlankPiece = 1, kDigitPiece = 2, kOtherPiece = 3 };

// Built on the first call and kept after that; bytes from 0x80 up count as word bytes, so UTF-8
// letters stay inside words.
const std::array<PieceClass, 256>& pieceClasses() {
  static const std::array<PieceClass, 256> classes = [] {
    std::array<PieceClass, 256> table{};
    for (int c = 0; c < 256; ++c) {
      if (c == ' ' || c == '\t') table[c] = kBlankPiece;
      else if (c >= '0' && c <= '9') table[c] = kDigitPiece;
      else if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80) table[c] = kWordPiece;
      else table[c] = kOtherPiece;
    }
    return table;
  }();
  return classes;
}

bool startsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

// Cuts one run of one style into pieces of one class each. Pieces are a
// few bytes long on average, so each is filled byte by byte as it is found:
// a call per piece would cost more than the piece.
void splitRun(QByteArrayView text, qsizetype runStart, qsizetype runEnd, char* styles) {
  constexpr qsizetype kLongestCachedPiece = 26;  // plus at most 3 bytes of a character: under 30
  // Numbers are cut short: their pieces repeat, the numbers seldom do.
  constexpr qsizetype kLongestDigitPiece = 3;
  const std::array<PieceClass, 256>& classes = pieceClasses();
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const char style = styles[runStart];
  int variant = 0;
  for (qsizetype pieceStart = runStart; pieceStart < runEnd;) {
    const PieceClass pieceClass = classes[bytes[pieceStart]];
    // A piece cut from one of its class takes the other class's style.
    const bool cutFromTheOneBefore = pieceStart > runStart && classes[bytes[pieceStart - 1]] == pieceClass;
    // A piece normally takes its class as its variant. A piece that follows one stopped only by
    // the length limit flips bit 2. So a 60-letter word gives pieces of 26, 26 and 8 bytes with
    // variants 0, 2 and 0, and the digits 123456 give variant 2 and then 0.
    variant = cutFromTheOneBefore ? variant ^ 2 : pieceClass;
    const char pieceStyle = static_cast<char>(style + kLookAlikeStyle * variant);
    const qsizetype limit =
        qMin(runEnd, pieceStart + (pieceClass == kDigitPiece ? kLongestDigitPiece : kLongestCachedPiece));
    qsizetype pieceEnd = pieceStart;
    // The do-while takes the first byte whatever it is, so every pass moves forward. The loop
    // after it finishes a UTF-8 character that the limit cut into, adding at most 3 bytes, so no
    // piece ends inside a character.
    do styles[pieceEnd++] = pieceStyle;
    while (pieceEnd < limit && classes[bytes[pieceEnd]] == pieceClass);
    while (pieceEnd < runEnd && !startsCharacter(static_cast<char>(bytes[pieceEnd]))) styles[pieceEnd++] = pieceStyle;
    pieceStart = pieceEnd;
  }
}

}  // namespace

// Walks runs of equal style bytes and splits only those longer than kLongestOneStyleRun, so a
// 301-byte comment is cut while a 300-byte one keeps its single style.
void splitLongRuns(QByteArrayView text, char* styles) {
  qsizetype runStart = 0;
  while (runStart < text.size()) {
    const char style = styles[runStart];
    qsizetype runEnd = runStart + 1;
    while (runEnd < text.size() && styles[runEnd] == style) ++runEnd;
    if (runEnd - runStart > kLongestOneStyleRun) splitRun(text, runStart, runEnd, styles);
    runStart = runEnd;
  }
}

bool FenixTokenizer::isInBlockComment(int state) { return state == kInBlockComment; }

template <typename Emit>
struct FenixTokenizer::Cursor {
  const FenixTokenizer& tokenizer;
  QByteArrayView text;
  Emit& report;
  qsizetype pos = 0;
  int state = kNormal;

  bool atEnd() const { return pos >= text.size(); }
  unsigned char at(qsizetype i) const { return i < text.size() ? static_cast<unsigned char>(text.at(i)) : 0; }
  bool is(qsizetype i, quint8 byteClass) const {
    return i < text.size() && (tokenizer.byteClass_[static_cast<unsigned char>(text.at(i))] & byteClass);
  }
  bool startsWith(const QByteArray& marker) const {
    return !marker.isEmpty() && text.sliced(pos).startsWith(marker);
  }
  // A zero-length span is not reported, but pos still moves to end. Spans are taken in order, so
  // each byte is reported at most once.
  void take(qsizetype end, TokenKind kind) {
    if (end > pos) report(pos, end - pos, kind);
    pos = end;
  }
  qsizetype skip(qsizetype from, quint8 byteClass) const {
    while (is(from, byteClass)) ++from;
    return from;
  }
};

FenixTokenizer::FenixTokenizer(const EditorLanguage& language)
    : caseSensitive_(language.caseSensitive),
      lineComment_(language.singleLineComment.toUtf8()),
      blockStart_(language.multiLineCommentStart.toUtf8()),
      blockEnd_(language.multiLineCommentEnd.toUtf8()),
      stringDelimiters_(language.stringDelimiters.toUtf8()) {
  // Keywords are separated by newlines. In a case-insensitive language they are stored in lower
  // case, once as QString for non-ASCII lookups and once as UTF-8 bytes.
  for (const QString& word : language.keywords.split(u'\n', Qt::SkipEmptyParts)) {
    const QString key = caseSensitive_ ? word : word.toLower();
    const QByteArray bytes = key.toUtf8();
    keywords_.insert(key);
    keywordBytes_.insert(bytes);
    longestKeyword_ = qMax(longestKeyword_, bytes.size());
    // Records each length as a bit under the keyword's first byte: "if" and "int" set bits 2 and 3
    // of keywordLengths_['i'].
    if (!bytes.isEmpty() && bytes.size() < kKeywordLengthBits)
      keywordLengths_[static_cast<unsigned char>(bytes.at(0))] |= quint64(1) << bytes.size();
  }
  // Operators are coloured one byte at a time, so only the distinct bytes of the entries are kept.
  // A byte that is also a string delimiter is left out, so it opens a string instead.
  for (const QString& entry : language.operators.split(u'\n', Qt::SkipEmptyParts)) {
    for (const char c : entry.toUtf8())
      if (!operatorChars_.contains(c) && !stringDelimiters_.contains(c)) operatorChars_.append(c);
  }
  classifyBytes();
}

void FenixTokenizer::classifyBytes() {
  for (int c = 0; c < 256; ++c) {
    quint8 bits = 0;
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c >= 0x80;
    const bool digit = c >= '0' && c <= '9';
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n') bits |= kBlank;
    if (digit) bits |= kDigit;
    if (letter) bits |= kWordStart;
    if (letter || digit) bits |= kWordChar;
    byteClass_[c] = bits;
  }
  for (const char c : operatorChars_) byteClass_[static_cast<unsigned char>(c)] |= kOperator;
  for (const char c : stringDelimiters_) byteClass_[static_cast<unsigned char>(c)] |= kDelimiter;
  // Only the first byte of each comment marker is flagged; readToken confirms the whole marker
  // with startsWith.
  for (const QByteArray* marker : {&lineComment_, &blockStart_})
    if (!marker->isEmpty()) byteClass_[static_cast<unsigned char>(marker->at(0))] |= kCommentStart;
}

// `word` as looked up (lower case unless case-sensitive): false when no
// keyword has its first byte and length.
bool FenixTokenizer::mayBeKeyword(QByteArrayView word) const {
  // A word that cannot appear in the mask (empty, or 64 bytes or longer) is never ruled out here.
  if (word.isEmpty() || word.size() >= kKeywordLengthBits) return true;
  // With the keywords if and int, the word index (length 5) finds bit 5 of 'i' clear and is
  // rejected without a hash lookup.
  return (keywordLengths_[static_cast<unsigned char>(word.at(0))] >> word.size()) & 1;
}

bool FenixTokenizer::isKeyword(QByteArrayView word) const {
  if (caseSensitive_)
    return mayBeKeyword(word) && keywordBytes_.contains(QByteArray::fromRawData(word.data(), word.size()));
  constexpr qsizetype kLongestAsciiLookup = 64;
  const bool ascii = std::all_of(word.begin(), word.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) {
    // An ASCII word longer than every keyword cannot match, and this check also keeps it within
    // the 64-byte stack buffer.
    if (word.size() > qMin(longestKeyword_, kLongestAsciiLookup)) return false;
    char lower[kLongestAsciiLookup];
    std::transform(word.begin(), word.end(), lower, asciiLower);
    const QByteArrayView lowered(lower, word.size());
    return mayBeKeyword(lowered) && keywordBytes_.contains(QByteArray::fromRawData(lower, word.size()));
  }
  // Letters beyond ASCII follow the full Unicode case rules.
  return keywords_.contains(QString::fromUtf8(word).toLower());
}

namespace {

auto styleWriter(char* styles) {
  return [styles](qsizetype at, qsizetype length, TokenKind kind) {
    std::memset(styles + at, static_cast<int>(kind), static_cast<std::size_t>(length));
  };
}

}  // namespace

int FenixTokenizer::tokenizeLine(QByteArrayView line, int startState, const Sink& sink) const {
  return scanLine(line, startState, true,
                  [&sink](qsizetype at, qsizetype length, TokenKind kind) { sink(at, length, kind); });
}

int FenixTokenizer::styleLine(QByteArrayView line, int startState, char* styles) const {
  const int state = scanLine(line, startState, true, styleWriter(styles));
  // Runs are split only after the whole line is styled, and only when the line itself exceeds the
  // run limit, because a shorter line cannot hold a long run.
  if (line.size() > kLongestOneStyleRun) splitLongRuns(line, styles);
  return state;
}

int FenixTokenizer::styleRestOfLine(QByteArrayView rest, char* styles) const {
  const int state = scanLine(rest, kNormal, false, styleWriter(styles));
  if (rest.size() > kLongestOneStyleRun) splitLongRuns(rest, styles);
  return state;
}

template <typename Emit>
int FenixTokenizer::scanLine(QByteArrayView line, int startState, bool lineStart, Emit report) const {
  Cursor<Emit> cursor{*this, line, report};
  cursor.state = startState;
  // A block comment or string carried in from the line before is finished first; if it closes, the
  // token loop continues after it.
  if (cursor.state == kInBlockComment) continueBlockComment(cursor);
  if (cursor.state >= kInString && cursor.state - kInString < stringDelimiters_.size())
    continueString(cursor, stringDelimiters_.at(cursor.state - kInString));
  // The check uses startState, so a line that starts inside a comment gets no directive even when
  // the comment closes on it.
  if (startState == kNormal && lineStart) readPreprocessorDirective(cursor);
  while (!cursor.atEnd() && cursor.state == kNormal) readToken(cursor);
  // Reached with bytes still left, as when a string state's index is not among the delimiters. The
  // rest of the line then takes the state's kind, and the state is passed on unchanged.
  if (cursor.state != kNormal && !cursor.atEnd())
    cursor.take(line.size(), cursor.state == kInBlockComment ? TokenKind::BlockComment : TokenKind::String);
  return cursor.state;
}

template <typename C>
void FenixTokenizer::continueBlockComment(C& cursor) const {
  const qsizetype close = cursor.text.indexOf(blockEnd_, cursor.pos);
  // An unclosed comment, or a language with no closing marker, colours the rest of the line and
  // keeps kInBlockComment for the next line.
  if (blockEnd_.isEmpty() || close < 0) {
    cursor.take(cursor.text.size(), TokenKind::BlockComment);
    return;
  }
  cursor.take(close + blockEnd_.size(), TokenKind::BlockComment);
  cursor.state = kNormal;
}

// A doubled delimiter inside the string stands for the delimiter itself.
template <typename C>
void FenixTokenizer::continueString(C& cursor, char delimiter) const {
  qsizetype i = cursor.pos;
  while (true) {
    const qsizetype next = cursor.text.indexOf(delimiter, i);
    if (next < 0) {
      cursor.take(cursor.text.size(), TokenKind::String);
      return;
    }
    // With the apostrophe as delimiter, 'it''s' skips the doubled pair and closes at the last
    // apostrophe.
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
template <typename C>
void FenixTokenizer::readPreprocessorDirective(C& cursor) const {
  qsizetype first = cursor.pos;
  while (cursor.at(first) == ' ' || cursor.at(first) == '\t') ++first;
  // Blanks before '#' are Default. The directive covers '#' and the word characters right after
  // it, and the rest of the line is scanned as code.
  if (cursor.at(first) != '#') return;
  cursor.take(first, TokenKind::Default);
  cursor.take(cursor.skip(first + 1, kWordChar), TokenKind::Preprocessor);
}

template <typename C>
void FenixTokenizer::readToken(C& cursor) const {
  const unsigned char c = cursor.at(cursor.pos);
  const quint8 bits = byteClass_[c];
  // The order matters: a comment marker wins over a delimiter or operator with the same first
  // byte, and a delimiter wins over every test after it.
  if (bits & kBlank) {
    cursor.take(cursor.skip(cursor.pos, kBlank), TokenKind::Default);
  } else if ((bits & kCommentStart) && cursor.startsWith(lineComment_)) {
    cursor.take(cursor.text.size(), TokenKind::LineComment);
  } else if ((bits & kCommentStart) && cursor.startsWith(blockStart_)) {
    cursor.state = kInBlockComment;
    cursor.take(cursor.pos + blockStart_.size(), TokenKind::BlockComment);
    continueBlockComment(cursor);
  } else if (bits & kDelimiter) {
    cursor.state = kInString + static_cast<int>(stringDelimiters_.indexOf(static_cast<char>(c)));
    cursor.take(cursor.pos + 1, TokenKind::String);
    continueString(cursor, static_cast<char>(c));
  } else if (bits & kDigit) {
    // 123, 1.5, and the suffixed forms 0FFh, 1010b, 17o.
    qsizetype end = cursor.skip(cursor.pos, kDigit);
    // A dot counts only when a digit follows, so 1.5 is one number and 1. ends before the dot.
    if (cursor.at(end) == '.' && cursor.is(end + 1, kDigit)) end = cursor.skip(end + 1, kDigit);
    cursor.take(cursor.skip(end, kWordChar), TokenKind::Number);
  } else if (bits & kWordStart) {
    const qsizetype end = cursor.skip(cursor.pos, kWordChar);
    const bool keyword = isKeyword(cursor.text.sliced(cursor.pos, end - cursor.pos));
    cursor.take(end, keyword ? TokenKind::Keyword : TokenKind::Identifier);
  } else if (bits & kOperator) {
    // Each operator byte is its own span, so a two-byte operator becomes two Operator spans.
    cursor.take(cursor.pos + 1, TokenKind::Operator);
  } else {
    cursor.take(cursor.pos + 1, TokenKind::Default);
  }
}
