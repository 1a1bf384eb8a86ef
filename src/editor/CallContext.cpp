#include "editor/CallContext.h"

namespace callcontext {

QString controlsAsSpaces(QStringView text) {
  QString result = text.toString();
  for (QChar& c : result)
    if (c.unicode() < 32) c = u' ';
  return result;
}

// Walks back from the end: a ")" or "]" opens a completed inner group, a "("
// or "[" closes one; the first "(" met outside any group is the call's.
std::optional<OpenCall> openCallAtEnd(QStringView code) {
  int depth = 0;
  int commas = 0;
  for (qsizetype i = code.size() - 1; i >= 0; --i) {
    const QChar c = code[i];
    if (c == u')' || c == u']') {
      ++depth;
    } else if (c == u'(' || c == u'[') {
      if (depth > 0) {
        --depth;
      } else if (c == u'(') {
        return OpenCall{i, commas};
      } else {
        commas = 0;  // an open index: its commas are not the call's
      }
    } else if (c == u',' && depth == 0) {
      ++commas;
    }
  }
  return std::nullopt;
}

QChar lastCodeCharacter(QStringView codeLine) {
  for (qsizetype i = codeLine.size() - 1; i >= 0; --i)
    if (codeLine[i] != kMaskedChar) return codeLine[i];
  return {};
}

}  // namespace callcontext
