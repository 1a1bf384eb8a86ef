#include "inspector/ProgramInspector.h"

#include "inspector/DeclarationFinder.h"
#include "inspector/ScannerHost.h"
#include "language/FunctionPrototypeFile.h"

ProgramInspector::ProgramInspector(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host,
                                   const FunctionPrototypeFile& builtinFunctions)
    : store_(store), host_(host), scanner_(store, language, host), builtinFunctions_(builtinFunctions) {}

void ProgramInspector::readBuiltinFunctions() {
  if (rootFile_.isEmpty()) wordLists_ = programWordLists(builtinFunctions_.current().names(), {});
}

void ProgramInspector::ScanFile(const QString& file) {
  rootFile_ = scanner_.ScanFile(file);
  const QList<const staticNode*> records = programRecords(store_, rootFile_);
  tree_ = InspectorTree::build(records);
  wordLists_ = programWordLists(builtinFunctions_.current().names(), records);
}

std::optional<int> ProgramInspector::declarationLine(const QString& key) const {
  return ::declarationLine(store_, key, scanner_.tokenizer(), &host_);
}

void ProgramInspector::clearTree() {
  tree_ = InspectorTree();
  rootFile_.clear();
}
