/*
 * Takes a text's last scanner token with its control characters treated as spaces, and passes
 * declaration-section checks on with the shared tokenizer.
 */
#include "editor/DocumentLanguage.h"

#include "editor/CallContext.h"
#include "language/DeclarationSection.h"

QString DocumentLanguage::lastWord(QStringView text) const {
  const QString spaced = callcontext::controlsAsSpaces(text);
  QStringView rest(spaced);
  return tokenizer_.lastToken(rest).toString();
}

bool DocumentLanguage::IsInDeclarationSection(int lineIndex, const std::function<QString(int)>& lineAt,
                                              const std::function<bool(int)>& startsInBlockComment) const {
  // The leading :: calls the free function of the same name rather than this member.
  return ::IsInDeclarationSection(tokenizer_, lineIndex, lineAt, startsInBlockComment);
}
