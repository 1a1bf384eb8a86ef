/*
 * Walks upward from a line, stripping the comments of each line and reading its words from the
 * last to the first, until a word settles whether the line lies in a declaration section.
 */
#include "language/DeclarationSection.h"

#include "language/SourceLine.h"
#include "language/Tokenizer.h"

bool IsInDeclarationSection(const Tokenizer& tokenizer, int lineIndex, const std::function<QString(int)>& lineAt,
                            const std::function<bool(int)>& startsInBlockComment) {
  for (int i = lineIndex; i >= 0; --i) {
    const QString text = lineAt(i);
    bool inBlockComment = startsInBlockComment(i);
    QString normalized;
    QString stripped;
    QStringView rest = sourceline::stripComments(sourceline::normalize(text, normalized), inBlockComment, stripped);
    while (!rest.isEmpty()) {
      const QString low = tokenizer.lastToken(rest).toString().toLower();
      if (low == u"end" || low == u"begin" || low == u"program") return false;
      // A process or function header counts only on the line asked about, and the same header
      // found on a line above means the asked line is in the body.
      if (low == u"process" || low == u"function") return i == lineIndex;
      if (low == u"local" || low == u"private" || low == u"const" || low == u"global" || low == u"struct" ||
          low == u"type")
        return true;
    }
  }
  // Reaching the first line without a deciding word means the line is not in a section.
  return false;
}
