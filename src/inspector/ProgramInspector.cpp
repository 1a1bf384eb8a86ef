/*
 * Wraps the source scanner so that each finished scan is followed by a rebuild. The rebuild sets
 * the root file, collects the records of the root and its includes, and makes the tree and word
 * lists from them. Between slices of a sliced scan, the last results stay shown.
 */
#include "inspector/ProgramInspector.h"

#include "inspector/DeclarationFinder.h"
#include "inspector/ScannerHost.h"
#include "language/FunctionPrototypeFile.h"

ProgramInspector::ProgramInspector(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host,
                                   const FunctionPrototypeFile& builtinFunctions)
    : store_(store), host_(host), scanner_(store, language, host), builtinFunctions_(builtinFunctions) {}

void ProgramInspector::readBuiltinFunctions() {
  // A non-empty rootFile_ means a rebuild already filled the lists, built-in names included.
  if (rootFile_.isEmpty()) wordLists_ = programWordLists(builtinFunctions_.current().names(), {});
}

void ProgramInspector::ScanFile(const QString& file) {
  scanner_.ScanFile(file);
  rebuild();
}

bool ProgramInspector::beginScan(const QString& file) {
  if (scanner_.beginScan(file)) return true;
  // When the scanner starts no sliced scan, the tree is rebuilt right away.
  rebuild();
  return false;
}

bool ProgramInspector::continueScan(int lines) {
  // The rebuild happens only when the scanner's continueScan returns true, and that result is
  // passed on.
  if (!scanner_.continueScan(lines)) return false;
  rebuild();
  return true;
}

void ProgramInspector::rebuild() {
  rootFile_ = scanner_.scanRoot();
  const QList<const staticNode*> records = programRecords(store_, rootFile_);
  tree_ = InspectorTree::build(records);
  wordLists_ = programWordLists(builtinFunctions_.current().names(), records);
}

std::optional<int> ProgramInspector::declarationLine(const QString& key) const {
  return ::declarationLine(store_, key, scanner_.tokenizer(), &host_);
}

void ProgramInspector::clearTree() {
  // The word lists are kept. A later readBuiltinFunctions would now replace them, since the root
  // is empty.
  tree_ = InspectorTree();
  rootFile_.clear();
}
