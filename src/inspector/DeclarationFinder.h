#pragma once

#include <QString>
#include <optional>

class OpenDocumentTexts;
class SymbolStore;
class Tokenizer;

// Where a double click in the inspector leads: the 1-based line of the
// declaration of the record with this key, read from its open document or
// from disk. Processes and process-private, constant, global and local
// variables are found by their keywords and name (other tokens may stand
// between them, across lines; "begin" and "end" start the search over);
// other kinds, unknown keys and unreadable files give nothing.
std::optional<int> declarationLine(const SymbolStore& store, const QString& key, const Tokenizer& tokenizer,
                                   const OpenDocumentTexts* openDocuments);

// The 0-based editor line to go to and highlight for a declaration line,
// kept inside a document that may have lost lines since the scan.
int declarationEditorLine(int declarationLine, int editorLineCount);
