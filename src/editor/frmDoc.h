#pragma once

#include <optional>

#include "base/ui/DocumentWindow.h"
#include "editor/SelectionRange.h"
#include "toolchain/ToolchainHost.h"

class CodeEditor;
class DocumentHost;
struct EditorLanguage;

// A source document: one Fenix source (or untitled text) in its own tab.
class frmDoc : public DocumentWindow, public SourceDocument {
  Q_OBJECT
 public:
  frmDoc(DocumentHost& host, const EditorLanguage* language, QWidget* parent = nullptr);

  CodeEditor* Cs() const { return cs_; }
  bool IsDirty() const { return dirty_; }
  void setIsDirty(bool dirty) { dirty_ = dirty; }
  const std::optional<SelectionRange>& rangoActual() const { return rangoActual_; }
  bool mustRefresh() const { return mustRefresh_; }

  // Loads a file's text; the document stays unmodified.
  bool loadFile(const QString& path, QString* error = nullptr);
  // Saves the text (through Save As for untitled and read-only files);
  // true when it was written.
  bool SaveDocument(bool bSaveAs = false);
  // "> " for the main source, the caption text, "*" when modified.
  void MakeCaption() override;

  // What compiling and the compiler's diagnostics use.
  QString fileName() const override { return filename(); }
  bool isDirty() const override { return dirty_; }
  bool saveDocument() override { return SaveDocument(false); }
  int lineCount() const override;
  void goToLine(int line) override;
  void setHighlightedLine(int line) override;

  // The window became, or stopped being, the active document.
  void activated();
  void deactivated();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void onTextChanged();
  void onSelectionChanged(const SelectionRange& range);
  bool isReadOnlyFile() const;
  QString chooseSaveName();
  bool confirmClose();

  DocumentHost& host_;
  CodeEditor* cs_;
  bool dirty_ = false;
  bool mustRefresh_ = false;
  std::optional<SelectionRange> rangoActual_;
};
