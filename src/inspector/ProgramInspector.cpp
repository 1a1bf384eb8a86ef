#include "inspector/ProgramInspector.h"

#include "inspector/DeclarationFinder.h"
#include "inspector/ScannerHost.h"

ProgramInspector::ProgramInspector(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host,
                                   QString functionsLanPath)
    : store_(store), host_(host), scanner_(store, language, host), functionsLanPath_(std::move(functionsLanPath)) {
  wordLists_ = EditorWordLists::build({}, {});
}

void ProgramInspector::ScanFile(const QString& file) {
  rootFile_ = scanner_.ScanFile(file);
  const QList<const staticNode*> records = programRecords(store_, rootFile_);
  tree_ = InspectorTree::build(records);
  wordLists_ = EditorWordLists::build(builtinFunctionNames(functionsLanPath_), records);
}

std::optional<int> ProgramInspector::declarationLine(const QString& key) const {
  return ::declarationLine(store_, key, scanner_.tokenizer(), &host_);
}
