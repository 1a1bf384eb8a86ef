#include "editor/ui/frmDoc.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QVBoxLayout>
#include <utility>

#include "base/UserInterface.h"
#include "editor/DocumentLanguage.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/DocumentHost.h"
#include "editor/ui/EditorAssist.h"
#include "editor/HelpPages.h"
#include "editor/TextDocument.h"

frmDoc::frmDoc(DocumentHost& host, const EditorLanguage* language, QWidget* parent)
    : DocumentWindow(parent), host_(host), document_(new TextDocument(this)) {
  setObjectName(QStringLiteral("frmDoc"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  cs_ = new CodeEditor(this);
  cs_->setObjectName(QStringLiteral("Cs"));
  if (language) cs_->setUpForFenix(*language);
  assist_ = new EditorAssist(*cs_);
  connect(document_, &TextDocument::formatChanged, cs_, [this] { cs_->setLineEnding(document_->format().lineEnding); });
  // The flag changes inside the editor's edit notice; the tab's caption follows after it.
  connect(document_, &TextDocument::dirtyChanged, this, [this] { MakeCaption(); }, Qt::QueuedConnection);
  connect(document_, &TextDocument::filenameChanged, this, [this] { emit filenameChanged(); });
  layout->addWidget(cs_);
  setFocusProxy(cs_);
  connect(cs_, &CodeEditor::changed, this, &frmDoc::onTextChanged);
  connect(cs_, &CodeEditor::selectionRangeChanged, this, &frmDoc::onSelectionChanged);
  connect(cs_, &CodeEditor::filesDropped, this, [this](const QList<QUrl>& files) { host_.openDroppedFiles(files); });
  connect(cs_, &CodeEditor::contextMenuRequested, this, [this](const QPoint& pos) { host_.showEditMenu(pos); });
  connect(cs_, &CodeEditor::commandRun, this, [this](int command) {
    if (command == CodeEditor::kShowHelpCommand) ShowHelp();
  });
}

// F1: the help page of the word at the caret.
void frmDoc::ShowHelp() {
  const std::optional<HelpPage> help = helpPageFor(cs_->currentWord());
  if (help) host_.OpenHelpPage(help->page, help->caption, help->fallback);
}

void frmDoc::setLanguage(const DocumentLanguage* language) {
  language_ = language;
  assist_->setLanguage(language);
}

QString frmDoc::filename() const { return document_->filename(); }

void frmDoc::setFilename(const QString& path) { document_->setFilename(path); }

bool frmDoc::IsDirty() const { return document_->IsDirty(); }

void frmDoc::setIsDirty(bool dirty) { document_->setIsDirty(dirty); }

int frmDoc::lineCount() const { return cs_->lineCount(); }

void frmDoc::goToLine(int line) { cs_->ExecuteCmd(CodeEditor::GoToLine, line); }

void frmDoc::setHighlightedLine(int line) { cs_->setHighlightedLine(line); }

void frmDoc::MakeCaption() {
  QString caption = host_.isMainSource(this) ? QStringLiteral("> ") + captionText() : captionText();
  if (deletedOnDisk_) caption += QStringLiteral(" (deleted)");
  if (document_->IsDirty()) caption += '*';
  if (!checkNote_.isEmpty()) caption += QStringLiteral(" \u2014 ") + checkNote_;
  setWindowTitle(caption);
}

void frmDoc::setCheckNote(const QString& note) {
  if (note == checkNote_) return;
  checkNote_ = note;
  MakeCaption();
}

bool frmDoc::confirmClose() {
  if (host_.isShuttingDown() || !document_->IsDirty()) return true;
  const QString name = QFileInfo(filename()).completeBaseName();
  const MsgResult answer = host_.ui().message(
      QStringLiteral("Document: ") + name + QStringLiteral("\nDo you wish to save?"), MsgIcon::Question,
      MsgButtons::YesNoCancel, QStringLiteral("Save"));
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
  checkFileOnDisk(FileOnDisk::Look::Quick);
  MakeCaption();
  if (!host_.HasSymbols(filename())) mustRefresh_ = true;
  host_.ScanFile(filename());
  mustRefresh_ = false;
}

void frmDoc::deactivated() { MakeCaption(); }

// Sent from inside the editor's edit: only the state changes here.
void frmDoc::onTextChanged() {
  document_->setIsDirty(true);
  if (!std::exchange(editReportDue_, true)) {
    afterEdit_.post([this] {
      editReportDue_ = false;
      emit textEdited();
    });
  }
  if (!rangoActual_ || mustRefresh_ || std::exchange(declarationCheckDue_, true)) return;
  afterEdit_.post([this] {
    declarationCheckDue_ = false;
    checkDeclarationEdit();
  });
}

// A name typed in a declaration is scanned once the caret leaves its line.
// The caret's token is looked at first: the walk up the lines costs more.
void frmDoc::checkDeclarationEdit() {
  if (!rangoActual_ || mustRefresh_ || !language_ || !cs_->caretOnIdentifierOrKeyword()) return;
  const CodeEditor& editor = *cs_;
  if (language_->IsInDeclarationSection(
          rangoActual_->startLine, [&editor](int line) { return editor.lineText(line); },
          [&editor](int line) { return editor.lineStartsInBlockComment(line); }))
    mustRefresh_ = true;
}

void frmDoc::onSelectionChanged(const SelectionRange& range) {
  cs_->setHighlightedLine(-1);
  if (rangoActual_ && range.startLine != rangoActual_->startLine) {
    if (mustRefresh_) refreshSymbolsLater();
    if (assist_->isCallTipActive()) assist_->closeCallTip();
  }
  rangoActual_ = range;
}

// Edited declarations reach the inspector, which shows the active document's
// program (this one, or one that includes it). The scan rebuilds the tree and
// word lists and writes the status bar: it runs after the caller (a caret
// move reported from the editor's paint, a save, a reload) has returned.
void frmDoc::refreshSymbolsLater() {
  if (std::exchange(refreshDue_, true)) return;
  afterEdit_.post([this] {
    refreshDue_ = false;
    if (!mustRefresh_) return;
    // A declaration typed and taken back (a typo, Undo) changed nothing the scan knows.
    if (scannedText_ && *scannedText_ == ContentHash::of(cs_->utf8Text())) {
      mustRefresh_ = false;
      return;
    }
    host_.refreshActiveProgram();
  });
}

void frmDoc::symbolsScanned() {
  mustRefresh_ = false;
  scannedText_ = ContentHash::of(cs_->utf8Text());
}
