#include "inspector/ProgramInspector.h"

#include "language/AssistWordLists.h"
#include "inspector/DeclarationFinder.h"
#include "inspector/ScannerHost.h"

ProgramInspector::ProgramInspector(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host,
                                   QString functionsLanPath)
    : store_(store), host_(host), scanner_(store, language, host), functionsLanPath_(std::move(functionsLanPath)) {
  // Before any scan completion already knows the built-in functions.
  wordLists_ = EditorWordLists::build(builtinFunctionNames(functionsLanPath_), {});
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

void ProgramInspector::copyWordListsTo(AssistWordLists& lists) const {
  lists.functionNames = wordLists_.functionNames;
  lists.builtInCount = wordLists_.builtinFunctionCount;
  lists.parameters = wordLists_.parameters;
  lists.userWords = wordLists_.userWords;
}

void ProgramInspector::clearTree() {
  tree_ = InspectorTree();
  rootFile_.clear();
}
