#pragma once

#include <optional>

#include "base/ContentHash.h"
#include "base/PostedCalls.h"
#include "base/ui/DocumentWindow.h"
#include "editor/FileOnDisk.h"
#include "editor/SelectionRange.h"
#include "language/SourceText.h"
#include "toolchain/ToolchainHost.h"

class CodeEditor;
class DocumentHost;
class DocumentLanguage;
class EditorAssist;
class TextDocument;
struct EditorLanguage;

// A source document window: one Fenix source (or untitled text) in its own
// tab. It ties three parts together: the TextDocument (the file: name,
// encoding, line ends, saved state), the CodeEditor `Cs` (the view over
// QScintilla) and the EditorAssist (completion list and call tip).
class frmDoc : public DocumentWindow, public SourceDocument {
  Q_OBJECT
 public:
  frmDoc(DocumentHost& host, const EditorLanguage* language, QWidget* parent = nullptr);

  CodeEditor* Cs() const { return cs_; }
  TextDocument& document() const { return *document_; }
  EditorAssist& assist() const { return *assist_; }
  // The prototypes and word splitter shared by every document; without them
  // no call tip shows for built-in functions and edits mark no rescan.
  void setLanguage(const DocumentLanguage* language);
  void setIsDirty(bool dirty);
  const std::optional<SelectionRange>& rangoActual() const { return rangoActual_; }
  bool mustRefresh() const { return mustRefresh_; }
  // A scan read the document's text: its declarations are known again.
  void symbolsScanned();

  // Loads a file's text; the document stays unmodified.
  bool loadFile(const QString& path, QString* error = nullptr);
  // Saves the text (through Save As for untitled and read-only files);
  // true when it was written. A failed write says why; characters the
  // file's encoding cannot store and a file changed by another program are
  // asked about first.
  bool SaveDocument(bool bSaveAs = false) override;
  // "> " for the main source, the caption text, "(deleted)" when the file
  // is gone from the disk, "*" when modified, then the check note.
  void MakeCaption() override;
  // A note the tab shows after the caption ("error in engine.inc:12"); empty for none.
  void setCheckNote(const QString& note);

  // The name lives in the TextDocument.
  QString filename() const override;
  void setFilename(const QString& path) override;

  // Looks whether another program changed or deleted the file: a document
  // without unsaved edits reloads silently, one with edits asks first.
  void checkFileOnDisk(FileOnDisk::Look look);
  bool isDeletedOnDisk() const { return deletedOnDisk_; }

  // What compiling and the compiler's diagnostics use.
  bool IsDirty() const override;
  int lineCount() const override;
  void goToLine(int line) override;
  void setHighlightedLine(int line) override;

  // The window became, or stopped being, the active document.
  void activated();
  void deactivated();

 signals:
  // `filename` changed (saving under another name).
  void filenameChanged();
  // The text was edited; sent after the editor's notice has returned, once
  // for the edits of one event.
  void textEdited();
  // The text was written to its file.
  void saved();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void onTextChanged();
  void checkDeclarationEdit();
  void onSelectionChanged(const SelectionRange& range);
  void refreshSymbolsLater();
  void ShowHelp();
  bool isReadOnlyFile() const;
  QString chooseSaveName();
  bool confirmClose();
  bool mayOverwriteFile();
  bool settleUnstorableCharacters(const QString& target, QString& text, SourceFormat& format);
  bool writeTo(const QString& target, const QString& text, const SourceFormat& format);
  void lookAtFileOnDisk(FileOnDisk::Look look);
  bool askReloadOverEdits();
  void reloadFrom(const QByteArray& bytes);
  void setDeletedOnDisk(bool deleted);

  DocumentHost& host_;
  TextDocument* document_;
  CodeEditor* cs_;
  EditorAssist* assist_;
  const DocumentLanguage* language_ = nullptr;
  bool mustRefresh_ = false;
  // The text the last scan read: an edit undone leaves nothing to rescan.
  std::optional<ContentHash> scannedText_;
  // Work that the editor's notices start, run once they return.
  PostedCalls afterEdit_{*this};
  bool declarationCheckDue_ = false;
  bool editReportDue_ = false;
  QString checkNote_;
  bool refreshDue_ = false;
  std::optional<SelectionRange> rangoActual_;
  bool deletedOnDisk_ = false;
  // A question about the file is open: further checks wait for its answer.
  bool busyWithFile_ = false;
  bool lookAgain_ = false;
};
