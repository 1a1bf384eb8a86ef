#pragma once

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <array>

// The scanner's word splitter. Separators are the operator and punctuation
// strings of the language definition plus the space; a word ends at the first
// character that begins any separator, and a separator comes out one character
// at a time. Every call looks only at the characters it returns or skips, so
// a line of several megabytes is split in linear time.
class Tokenizer {
 public:
  explicit Tokenizer(const QStringList& symbols);

  // Takes the first token off `text` (which must hold no leading or trailing
  // spaces, and holds none afterwards).
  QStringView nextToken(QStringView& text) const;
  // Takes the last token off `text`.
  QStringView lastToken(QStringView& text) const;

  // True when the token, in lower case, is one of the definition's symbols.
  bool isSymbol(QStringView token) const { return isLowerSymbol(token.toString().toLower()); }
  bool isLowerSymbol(const QString& low) const {
    if (low.size() == 1 && low.front().unicode() < 128) return asciiSymbol_[low.front().unicode()];
    return symbolsLower_.contains(low);
  }

 private:
  bool separatorStartsAt(QStringView text, qsizetype index) const;

  // For ASCII characters: kSeparator when the character alone is one,
  // kLonger when only longer separators start with it.
  enum Start : quint8 { kNone, kSeparator, kLonger };
  std::array<Start, 128> asciiStart_{};
  // Single ASCII characters that are symbols in lower case, without a look-up.
  std::array<bool, 128> asciiSymbol_{};
  QHash<QChar, QList<QString>> longerStartingWith_;
  bool nonAsciiStarts_ = false;
  QSet<QString> symbolsLower_;
};

// The text between the first "(" of `rest` and the first ")" after it; a
// single space when either is missing. `finder` remembers its searches over
// one line, so that many declarations on one long line cost one pass.
class ParenthesisFinder {
 public:
  explicit ParenthesisFinder(QStringView line) : line_(line) {}
  QString parametersAfter(QStringView rest);

 private:
  struct Memo {
    qsizetype searchedFrom = -1;
    qsizetype found = -1;
  };
  qsizetype find(QChar c, qsizetype from, Memo& memo) const;

  QStringView line_;
  Memo open_;
  Memo close_;
};
