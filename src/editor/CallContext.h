#pragma once

#include <QChar>
#include <QString>
#include <QStringView>
#include <optional>

// Where the caret stands in a call, worked out on "code text": source text in
// which every character of a string or a comment is replaced by kMaskedChar,
// so that commas and parentheses there count for nothing.
namespace callcontext {

inline constexpr QChar kMaskedChar = QChar(0x1F);

// Tabs, line breaks, NUL and the other control characters (masked ones
// included) turned into spaces: what the last word of a text is taken from.
QString controlsAsSpaces(QStringView text);

// The call whose argument list the end of `code` is in: the position of its
// "(" and how many of its own commas follow it (commas of completed inner
// calls and of brackets do not count). Nothing when the end is in no call.
struct OpenCall {
  qsizetype openParenthesis = -1;
  int commas = 0;
};
std::optional<OpenCall> openCallAtEnd(QStringView code);

// The last character of a code line that is not masked; a null QChar when none.
QChar lastCodeCharacter(QStringView codeLine);

}  // namespace callcontext
