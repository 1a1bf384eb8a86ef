/*
 * A source document window. A CodeEditor fills it, a TextDocument holds its file, name, format and
 * dirty state, and the DocumentHost provides messages, dialogs, the edit menu and symbol scanning.
 * A format change passes its line ending to the editor, and a dirty change redraws the caption.
 * mustRefresh_ marks that the file's symbols must be scanned again once the caret leaves the line
 * being edited.
 */
#include "editor/frmDoc.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QVBoxLayout>

#include "base/Paths.h"
#include "base/UserInterface.h"
#include "editor/CodeEditor.h"
#include "editor/DocumentHost.h"
#include "editor/EditorAssist.h"
#include "editor/TextDocument.h"

namespace {

const char* const kSaveFilter =
    "PRG Fenix project files (*.prg)|*.prg|Include Files (*.inc)|*.inc|Header Files (*.h)|*.h|All Files (*.*)|*.*";

}  // namespace

frmDoc::frmDoc(DocumentHost& host, const EditorLanguage* language, QWidget* parent)
    : DocumentWindow(parent), host_(host), document_(new TextDocument(this)) {
  setObjectName(QStringLiteral("frmDoc"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  cs_ = new CodeEditor(this);
  cs_->setObjectName(QStringLiteral("Cs"));
  if (language) cs_->setUpForFenix(*language);
  assist_ = new EditorAssist(*cs_);
  // New line breaks the editor makes follow the style the file was stored with.
  connect(document_, &TextDocument::formatChanged, cs_, [this] { cs_->setLineEnding(document_->format().lineEnding); });
  connect(document_, &TextDocument::dirtyChanged, this, [this] { MakeCaption(); });
  layout->addWidget(cs_);
  setFocusProxy(cs_);
  connect(cs_, &CodeEditor::changed, this, &frmDoc::onTextChanged);
  connect(cs_, &CodeEditor::selectionRangeChanged, this, &frmDoc::onSelectionChanged);
  connect(cs_, &CodeEditor::filesDropped, this, [this](const QList<QUrl>& files) { host_.openDroppedFiles(files); });
  connect(cs_, &CodeEditor::contextMenuRequested, this, [this](const QPoint& pos) { host_.showEditMenu(pos); });
}

bool frmDoc::loadFile(const QString& path, QString* error) {
  const std::optional<QString> text = document_->load(path, error);
  if (!text) return false;
  // The editor gets the text only once the document has read the file, so a failed load leaves it
  // untouched.
  cs_->loadText(*text);
  return true;
}

QString frmDoc::filename() const { return document_->filename(); }

void frmDoc::setFilename(const QString& path) { document_->setFilename(path); }

bool frmDoc::IsDirty() const { return document_->IsDirty(); }

void frmDoc::setIsDirty(bool dirty) { document_->setIsDirty(dirty); }

int frmDoc::lineCount() const { return cs_->lineCount(); }

void frmDoc::goToLine(int line) { cs_->ExecuteCmd(CodeEditor::GoToLine, line); }

void frmDoc::setHighlightedLine(int line) { cs_->setHighlightedLine(line); }

void frmDoc::MakeCaption() {
  // A main source "main.prg" with unsaved changes is shown as "> main.prg*".
  QString caption = host_.isMainSource(this) ? QStringLiteral("> ") + captionText() : captionText();
  if (document_->IsDirty()) caption += '*';
  setWindowTitle(caption);
}

bool frmDoc::isReadOnlyFile() const {
  const QFileInfo info(filename());
  if (filename().isEmpty() || !info.exists()) return false;
  // A file is read-only when the owner write bit is missing or it cannot be written; an untitled
  // or missing file is not read-only, so saving goes ahead.
  return !(info.permissions() & QFileDevice::WriteOwner) || !info.isWritable();
}

QString frmDoc::chooseSaveName() {
  FileDialogRequest request;
  request.filter = QString::fromLatin1(kSaveFilter);
  request.defaultExtension = QStringLiteral("TXT");
  request.confirmOverwrite = true;
  if (!filename().isEmpty()) request.initialFolder = paths::folderOf(filename());
  return host_.ui().chooseSaveFile(request);
}

bool frmDoc::SaveDocument(bool bSaveAs) {
  if (isReadOnlyFile()) {
    host_.ui().message(filename() + QStringLiteral("\r\n\r\nThis file is read-only. You must save to a different filename"),
                       MsgIcon::Warning);
    bSaveAs = true;
  }
  // An empty target means the dialog was cancelled, and nothing is saved.
  const QString target = (!filename().isEmpty() && !bSaveAs) ? filename() : chooseSaveName();
  if (target.isEmpty() || !document_->save(target, cs_->wholeText())) return false;
  cs_->setModified(false);
  setCaptionText(paths::fileName(target));
  MakeCaption();
  return true;
}

bool frmDoc::confirmClose() {
  // While the host shuts down, a changed text closes without any question.
  if (host_.isShuttingDown() || !document_->IsDirty()) return true;
  const QString name = QFileInfo(filename()).completeBaseName();
  const MsgResult answer = host_.ui().message(
      QStringLiteral("Document: ") + name + QStringLiteral("\nDo you wish to save?"), MsgIcon::Question,
      MsgButtons::YesNoCancel, QStringLiteral("Save"));
  // Cancel keeps the window open; No closes it without saving.
  if (answer == MsgResult::Cancel) return false;
  // A save that did not happen (dialog cancelled, write failed) keeps the text open.
  if (answer == MsgResult::Yes) return SaveDocument(false);
  return true;
}

void frmDoc::closeEvent(QCloseEvent* event) {
  if (!confirmClose()) {
    event->ignore();
    return;
  }
  event->accept();
  host_.sourceDocumentClosed(this);
}

void frmDoc::activated() {
  MakeCaption();
  // mustRefresh_ stays true during the scan only when the host has no symbols for this file.
  if (!host_.HasSymbols(filename())) mustRefresh_ = true;
  host_.ScanFile(filename());
  mustRefresh_ = false;
}

void frmDoc::deactivated() { MakeCaption(); }

void frmDoc::onTextChanged() {
  document_->setIsDirty(true);
  // Nothing is checked before the first caret position is known, or while a rescan is already due.
  if (!rangoActual_ || mustRefresh_) return;
  // Typing a name in the declaration section can change the symbols, so a rescan is due once the
  // caret leaves the line.
  if (host_.IsInDeclarationSection(rangoActual_->startLine) && cs_->caretOnIdentifierOrKeyword()) mustRefresh_ = true;
}

void frmDoc::onSelectionChanged(const SelectionRange& range) {
  // Any caret move clears the highlighted line.
  cs_->setHighlightedLine(-1);
  // The rescan that is due and the closing of the call tip happen only when the caret moves to
  // another line.
  if (rangoActual_ && range.startLine != rangoActual_->startLine) {
    if (mustRefresh_) {
      host_.ScanFile(filename());
      mustRefresh_ = false;
    }
    if (assist_->isCallTipActive()) assist_->closeCallTip();
  }
  rangoActual_ = range;
}
