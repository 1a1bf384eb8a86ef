/*
 * Finds where a symbol is declared by reading its source again. The symbol is turned into a
 * sequence of keywords and names. That sequence is then matched token by token against the file's
 * lines, from the open editor text when there is one.
 */
#include "inspector/DeclarationFinder.h"

#include <QStringList>

#include "language/cReadFile.h"
#include "language/SourceLine.h"
#include "inspector/SymbolStore.h"
#include "language/Tokenizer.h"

namespace {

// The keywords and names that lead to the declaration, in order.
QStringList searchSequence(const SymbolStore& store, const staticNode& record) {
  // For example, a private variable "x" of process "p" gives "process", "p", "private", "x". A
  // record of another kind, or a private one whose owner is not in the store, gives nothing to
  // search for.
  if (record.varType == u"process") return {QStringLiteral("process"), record.Name};
  if (record.varType != u"var") return {};
  if (record.varAmbient == u"private") {
    const staticNode* owner = store.byKey(record.father);
    if (!owner) return {};
    return {QStringLiteral("process"), owner->Name, QStringLiteral("private"), record.Name};
  }
  if (record.varAmbient == u"const" || record.varAmbient == u"global" || record.varAmbient == u"local")
    return {record.varAmbient, record.Name};
  return {};
}

}  // namespace

std::optional<int> declarationLine(const SymbolStore& store, const QString& key, const Tokenizer& tokenizer,
                                   const OpenDocumentTexts* openDocuments) {
  const staticNode* record = store.byKey(key);
  if (!record) return std::nullopt;
  QStringList sequence = searchSequence(store, *record);
  if (sequence.isEmpty()) return std::nullopt;
  // Tokens are lowered too, so matching ignores letter case.
  for (QString& word : sequence) word = word.toLower();
  cReadFile reader(openDocuments);
  reader.setFilename(record->filename);
  int matched = 0;
  while (reader.canRead()) {
    const QString text = reader.getLine();
    QString normalized;
    QStringView rest = sourceline::normalize(text, normalized);
    while (!rest.isEmpty()) {
      const QString low = tokenizer.nextToken(rest).toString().toLower();
      // Tokens that are only white space neither match nor break the sequence.
      if (low.trimmed().isEmpty()) continue;
      // A token that fits nowhere keeps the progress made, so other tokens may stand between the
      // words. Only "begin" or "end" start over, so a private name is not matched in another
      // process's body.
      if (low != sequence.at(matched)) {
        if (low == u"end" || low == u"begin") matched = 0;
      } else if (matched == sequence.size() - 1) {
        // The line of the last word of the sequence is the answer, not the line where the sequence
        // began.
        return reader.lineNumber().toInt();
      } else {
        ++matched;
      }
    }
  }
  return std::nullopt;
}

int declarationEditorLine(int declarationLine, int editorLineCount) {
  return editorLineCount > declarationLine - 1 ? declarationLine - 1 : editorLineCount - 1;
}
