// The workspace as the program inspector sees it: the scans the source
// documents ask for, the open documents' texts and refresh marks, and the
// jump from an inspector node to its declaration.
#include <QGuiApplication>
#include <utility>

#include "app/AppContext.h"
#include "app/Workspace.h"
#include "base/ui/FirstPaint.h"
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

void Workspace::ScanFile(const QString& file) {
  if (!app_.inspector || file.isEmpty()) return;
  // Each scan replaces the tree, so only the last one asked for matters.
  if (scansHeld_ > 0) {
    heldScan_ = file;
    return;
  }
  app_.inspector->ScanFile(file);
  app_.wordLists = app_.inspector->wordLists();
  emit programTreeChanged();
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
  app_.inspector->clearTree();
  emit programTreeChanged();
}

std::optional<bool> Workspace::mustRefresh(const QString& path) const {
  if (const auto* doc = qobject_cast<const frmDoc*>(FindOpenDocument(path))) return doc->mustRefresh();
  return std::nullopt;
}

void Workspace::fileScanned(const QString& path) {
  if (auto* doc = qobject_cast<frmDoc*>(FindOpenDocument(path))) doc->symbolsScanned();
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
