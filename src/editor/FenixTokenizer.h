#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <array>
#include <functional>

#include "language/EditorLanguage.h"

// Token kinds of the Fenix colouring; their values double as editor styles.
enum class TokenKind : int {
  Default = 0,
  Identifier = 1,
  Keyword = 2,
  Operator = 3,
  LineComment = 4,
  BlockComment = 5,
  String = 6,
  Number = 7,
  Preprocessor = 8,
};
constexpr int kTokenKindCount = 9;

bool isIdentifierOrKeyword(TokenKind kind);

// Scintilla measures a run of one style of more than kLongestOneStyleRun
// bytes in pieces of about 100, which Qt measures character by character,
// and its position cache keeps only runs of under 30. So such a run (a 3 MB
// comment, say) is cut into short pieces of one class of characters each, in
// look-alike styles of the run's kind (kind + kLookAlikeStyle * class): each piece
// is measured on its own, and the pieces that repeat come from the cache.
constexpr int kLookAlikeStyle = 64;  // added to a TokenKind's style, up to three times
constexpr qsizetype kLongestOneStyleRun = 300;
// The token kind a style shows, look-alikes included.
TokenKind tokenKindOfStyle(int style);
// Cuts the runs of one style longer than kLongestOneStyleRun in `styles`
// (one per byte of `text`) into words, blanks, numbers and the rest, in
// pieces of under 30 bytes (numbers of three digits), never inside a UTF-8
// character.
void splitLongRuns(QByteArrayView text, char* styles);

// Splits UTF-8 source lines into coloured tokens. Block comments and strings
// may run over several lines: each line starts in the state the previous one
// ended in (0 for the first line).
class FenixTokenizer {
 public:
  using Sink = std::function<void(qsizetype start, qsizetype length, TokenKind kind)>;

  explicit FenixTokenizer(const EditorLanguage& language);

  // Tokenises one line (its line break included, if any) and returns the
  // state the next line starts in. Every byte is reported exactly once.
  int tokenizeLine(QByteArrayView line, int startState, const Sink& sink) const;
  // The same, writing each byte's TokenKind to `styles` (line.size() bytes).
  // Colouring a big file runs through here: nothing is allocated and no call
  // is made per token.
  int styleLine(QByteArrayView line, int startState, char* styles) const;
  // The same for the rest of a line from just after a blank in code (in no
  // comment or string) that follows the line's first non-blank character.
  int styleRestOfLine(QByteArrayView rest, char* styles) const;

  bool isKeyword(QByteArrayView word) const;
  // Whether a line that ended in this state leaves the next one inside a block comment.
  static bool isInBlockComment(int state);

 private:
  template <typename Emit>
  struct Cursor;
  template <typename Emit>
  int scanLine(QByteArrayView line, int startState, bool lineStart, Emit report) const;
  template <typename C>
  void continueBlockComment(C& cursor) const;
  template <typename C>
  void continueString(C& cursor, char delimiter) const;
  template <typename C>
  void readPreprocessorDirective(C& cursor) const;
  template <typename C>
  void readToken(C& cursor) const;
  void classifyBytes();
  bool mayBeKeyword(QByteArrayView word) const;

  bool caseSensitive_;
  // Keywords as UTF-8 (lower case unless case-sensitive): ASCII words, nearly
  // all of them, are looked up here without building a QString.
  QSet<QByteArray> keywordBytes_;
  qsizetype longestKeyword_ = 0;
  QSet<QString> keywords_;
  QByteArray operatorChars_;
  QByteArray lineComment_;
  QByteArray blockStart_;
  QByteArray blockEnd_;
  QByteArray stringDelimiters_;
  // What each byte value can be or start (ByteClass bits), looked up once per
  // byte instead of searching the operator and delimiter lists.
  std::array<quint8, 256> byteClass_{};
  // Lengths of the keywords starting with each (lower-case) byte, one bit per
  // length up to 63: most identifiers are ruled out before any hashing.
  std::array<quint64, 256> keywordLengths_{};
};
