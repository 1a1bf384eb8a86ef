// The workspace as the program inspector sees it: the scans the source
// documents ask for, the open documents' texts and refresh marks, and the
// jump from an inspector node to its declaration.
#include <QGuiApplication>
#include <QTimer>
#include <limits>
#include <utility>

#include "app/AppContext.h"
#include "app/Workspace.h"
#include "base/ui/FirstPaint.h"
#include "editor/ui/CodeEditor.h"
#include "editor/ui/frmDoc.h"
#include "inspector/DeclarationFinder.h"

void Workspace::setUpInspector() {
  if (!app_.language) return;
  app_.inspector = std::make_unique<ProgramInspector>(app_.symbols, *app_.language, *this, builtinFunctions_);
}

void Workspace::readBuiltinFunctions() {
  if (!app_.inspector) return;
  app_.inspector->readBuiltinFunctions();
  app_.wordLists = app_.inspector->wordLists();
}

// An untitled document belongs to no program: it never asks for a rescan.
bool Workspace::HasSymbols(const QString& file) {
  return !app_.inspector || file.isEmpty() || app_.inspector->HasSymbols(file);
}

namespace {

// A few milliseconds of reading: the window answers between slices.
constexpr int kLinesPerSlice = 4000;

}  // namespace

void Workspace::ScanFile(const QString& file) {
  if (!app_.inspector || file.isEmpty()) return;
  noteMarkedDocuments();
  // Each scan replaces the tree, so only the last one asked for matters.
  if (scansHeld_ > 0) {
    heldScan_ = file;
    return;
  }
  if (app_.inspector->scanning()) {
    queuedScan_ = file;
    return;
  }
  startScan(file);
}

// A document that asks for a scan takes its mark back at once: the mark
// must still reach the scan, however much later it starts.
void Workspace::noteMarkedDocuments() {
  for (const frmDoc* doc : sourceDocuments())
    if (doc->mustRefresh()) markedAtRequest_.insert(doc->filename());
}

// A program that fits in a slice is scanned before this returns.
void Workspace::startScan(const QString& file) {
  markedForScan_ = std::exchange(markedAtRequest_, {});
  revisionRead_.clear();
  if (app_.inspector->beginScan(file) && !app_.inspector->continueScan(kLinesPerSlice)) {
    scanSlices_->start();
    return;
  }
  scanEnded();
}

void Workspace::continueScan() {
  if (app_.inspector->continueScan(kLinesPerSlice)) scanEnded();
}

void Workspace::scanEnded() {
  scanSlices_->stop();
  markedForScan_.clear();
  revisionRead_.clear();
  app_.wordLists = app_.inspector->wordLists();
  emit programTreeChanged();
  if (!queuedScan_.isEmpty()) startScan(std::exchange(queuedScan_, QString()));
}

void Workspace::finishScans() {
  if (!app_.inspector) return;
  while (app_.inspector->scanning())
    if (app_.inspector->continueScan(std::numeric_limits<int>::max())) scanEnded();
}

void Workspace::scanNow(const QString& file) {
  if (!app_.inspector || file.isEmpty()) return;
  finishScans();
  noteMarkedDocuments();
  startScan(file);
  finishScans();
}

void Workspace::holdScansUntilPainted(QWidget& window) {
  ++scansHeld_;
  firstpaint::whenFirstPainted(window, [this] {
    if (--scansHeld_ == 0 && !heldScan_.isEmpty()) ScanFile(std::exchange(heldScan_, QString()));
  });
}

void Workspace::refreshActiveProgram() {
  frmDoc* doc = activeSource();
  if (!doc) return;
  ScanFile(doc->filename());
  doc->symbolsScanned();
}

void Workspace::clearInspectorTree() {
  if (!app_.inspector) return;
  finishScans();
  app_.inspector->clearTree();
  emit programTreeChanged();
}

std::optional<bool> Workspace::mustRefresh(const QString& path) const {
  const auto* doc = qobject_cast<const frmDoc*>(FindOpenDocument(path));
  if (!doc) return std::nullopt;
  return doc->mustRefresh() || markedForScan_.contains(doc->filename());
}

// An edit made after the scan took the text is not in its records: the
// document keeps whatever mark that edit left.
void Workspace::fileScanned(const QString& path) {
  auto* doc = qobject_cast<frmDoc*>(FindOpenDocument(path));
  if (!doc) return;
  const auto read = revisionRead_.constFind(doc->filename());
  if (read != revisionRead_.cend() && *read == doc->Cs()->textRevision()) doc->symbolsScanned();
}

const cProject* Workspace::CurrentProject() const { return app_.project.CurrentProject(); }

// A scan that reads files runs between a text and an empty one: the busy
// cursor and the status text say so while it lasts.
void Workspace::setStatusText(const QString& text) {
  const bool busy = !text.isEmpty();
  if (busy != scanning_) {
    scanning_ = busy;
    if (busy)
      QGuiApplication::setOverrideCursor(Qt::BusyCursor);
    else
      QGuiApplication::restoreOverrideCursor();
  }
  // What the scan could not read stays in the status bar once it ends.
  emit statusTextChanged(text.isEmpty() && !scanNote_.isEmpty() ? std::exchange(scanNote_, QString()) : text);
}

void Workspace::scanProblem(const QString& text) { scanNote_ = text; }

void Workspace::openDeclaration(const QString& key) {
  if (!app_.inspector) return;
  finishScans();
  const staticNode* record = app_.symbols.byKey(key);
  const std::optional<int> line = record ? app_.inspector->declarationLine(key) : std::nullopt;
  if (!line) return;
  // Opening the file may rescan and replace the record: keep its path first.
  const QString path = record->filename;
  frmDoc* doc = OpenSource(path, false);
  if (!doc) return;
  const int editorLine = declarationEditorLine(*line, doc->lineCount());
  doc->goToLine(editorLine);
  doc->setHighlightedLine(editorLine);
}
