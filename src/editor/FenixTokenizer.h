#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>
#include <functional>

#include "editor/EditorLanguage.h"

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

// Splits UTF-8 source lines into coloured tokens. Block comments and strings
// may run over several lines: each line starts in the state the previous one
// ended in (0 for the first line).
class FenixTokenizer {
 public:
  using Sink = std::function<void(qsizetype start, qsizetype length, TokenKind kind)>;

  explicit FenixTokenizer(const EditorLanguage& language);

  // Tokenises one line (its line break included, if any) and returns the
  // state the next line starts in. Every byte is reported exactly once.
  // Nothing is allocated per token: colouring a big file runs through here.
  int tokenizeLine(QByteArrayView line, int startState, const Sink& sink) const;

  bool isKeyword(QByteArrayView word) const;

 private:
  struct Cursor;
  void continueBlockComment(Cursor& cursor) const;
  void continueString(Cursor& cursor, char delimiter) const;
  void readPreprocessorDirective(Cursor& cursor) const;
  void readToken(Cursor& cursor) const;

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
};
