/*
 * Takes a text's last scanner token once its control characters have become spaces.
 */
#include "editor/AssistLanguage.h"

#include "editor/CallContext.h"

QString AssistLanguage::lastWord(QStringView text) const {
  const QString spaced = callcontext::controlsAsSpaces(text);
  QStringView rest(spaced);
  return tokenizer_.lastToken(rest).toString();
}
