#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "inspector/ProgramTree.h"
#include "inspector/SourceScanner.h"

struct AssistWordLists;

// The program inspector as the IDE uses it: the scanner over the
// program-wide symbol store, and the tree and editor word lists rebuilt
// after every scan. The panel renders tree(); the editor reads wordLists().
class ProgramInspector {
 public:
  // `functionsLanPath` is Help/functions.lan of the program folder, read
  // afresh at every rebuild.
  ProgramInspector(SymbolStore& store, const LanguageDefinition& language, ScannerHost& host,
                   QString functionsLanPath);

  // What a document asks for when it becomes active, or when the caret leaves
  // an edited declaration line: scan the program it belongs to (reading only
  // what changed) and rebuild the tree and the word lists.
  void ScanFile(const QString& file);
  bool HasSymbols(const QString& file) const { return scanner_.HasSymbols(file); }
  bool IsInDeclarationSection(int lineIndex, const std::function<QString(int)>& lineAt) {
    return scanner_.IsInDeclarationSection(lineIndex, lineAt);
  }
  // The 1-based line of the declaration of a tree node's record (see DeclarationFinder.h).
  std::optional<int> declarationLine(const QString& key) const;

  const InspectorTree& tree() const { return tree_; }
  const EditorWordLists& wordLists() const { return wordLists_; }
  // The word lists as the source documents' completion and call tips read them.
  void copyWordListsTo(AssistWordLists& lists) const;
  // The last source document closed: nothing is shown until the next scan.
  void clearTree();
  // The file the last scan started from: the main source of the program shown.
  const QString& rootFile() const { return rootFile_; }
  const SymbolStore& store() const { return store_; }

 private:
  SymbolStore& store_;
  ScannerHost& host_;
  SourceScanner scanner_;
  QString functionsLanPath_;
  QString rootFile_;
  InspectorTree tree_;
  EditorWordLists wordLists_;
};
