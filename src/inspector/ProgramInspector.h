#pragma once

#include <QString>
#include <optional>

#include "inspector/ProgramTree.h"
#include "inspector/SourceScanner.h"

class FunctionPrototypeFile;

// The program inspector as the IDE uses it: the scanner over the
// program-wide symbol store, and the tree and editor word lists rebuilt
// after every scan. The panel renders tree(); the editor reads wordLists().
class ProgramInspector {
 public:
  // `builtinFunctions` is Help/functions.lan: its sections begin the
  // function names (read again when the file changed).
  ProgramInspector(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host,
                   const FunctionPrototypeFile& builtinFunctions);

  // What a document asks for when it becomes active, or when the caret leaves
  // an edited declaration line: scan the program it belongs to (reading only
  // what changed) and rebuild the tree and the word lists.
  void ScanFile(const QString& file);
  // The same scan a slice at a time (see SourceScanner::beginScan): the tree
  // and the word lists are rebuilt when it ends, and stay as they were until then.
  bool beginScan(const QString& file);
  bool continueScan(int lines);
  bool scanning() const { return scanner_.scanning(); }
  void abandonScan() { scanner_.abandonScan(); }
  bool HasSymbols(const QString& file) const { return scanner_.HasSymbols(file); }
  // The 1-based line of the declaration of a tree node's record (see DeclarationFinder.h).
  std::optional<int> declarationLine(const QString& key) const;

  // Fills the word lists with the built-in functions alone, unless a scan
  // already did (start-up puts this off until its window is on screen).
  void readBuiltinFunctions();

  const InspectorTree& tree() const { return tree_; }
  const EditorWordLists& wordLists() const { return wordLists_; }
  // The last source document closed: nothing is shown until the next scan.
  void clearTree();
  // The file the last scan started from: the main source of the program shown.
  const QString& rootFile() const { return rootFile_; }
  const SymbolStore& store() const { return store_; }

 private:
  void rebuild();

  SymbolStore& store_;
  ScannerHost& host_;
  SourceScanner scanner_;
  const FunctionPrototypeFile& builtinFunctions_;
  QString rootFile_;
  InspectorTree tree_;
  EditorWordLists wordLists_;
};
