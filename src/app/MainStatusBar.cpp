/*
 * Creates five labels on the status bar and keeps panels 2 to 5 in step with the active source
 * document. Activating a sub-window calls follow, which moves the connections from the previously
 * followed document to the new one. Each caret, overwrite or format change then redraws the labels
 * through showDocument. Panel 1 changes only through setText.
 */
#include "app/MainStatusBar.h"

#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>

#include "app/Workspace.h"
#include "editor/ui/CodeEditor.h"
#include "editor/TextDocument.h"
#include "editor/ui/frmDoc.h"

namespace {

constexpr int kTextPanelMinimumWidth = 64;

QString encodingText(const SourceFormat& format) {
  // Windows-1252 is shown by name; any other encoding is shown as UTF-8, noting a byte order mark
  // when present.
  if (format.encoding == TextEncoding::Windows1252) return QStringLiteral("Windows-1252");
  return format.byteOrderMark ? QStringLiteral("UTF-8 with BOM") : QStringLiteral("UTF-8");
}

QString caretText(const CodeEditor& editor) {
  const CodeEditor::CaretPlace caret = editor.caretPlace();
  return QStringLiteral("Ln %1, Col %2").arg(caret.line + 1).arg(caret.column + 1);
}

}  // namespace

MainStatusBar::MainStatusBar(QStatusBar& bar, Workspace& workspace) : QObject(&bar), workspace_(workspace) {
  for (int i = 1; i <= kPanelCount; ++i) {
    auto* label = new QLabel(&bar);
    label->setObjectName(QStringLiteral("panel%1").arg(i));
    label->setContentsMargins(6, 0, 6, 0);
    // Only the first label stretches, in the bar's normal area; the others sit at the right as
    // permanent widgets.
    if (i == 1) {
      label->setMinimumWidth(kTextPanelMinimumWidth);
      bar.addWidget(label, 1);
    } else {
      bar.addPermanentWidget(label);
    }
    panels_ << label;
  }
  connect(workspace.documentArea(), &QMdiArea::subWindowActivated, this,
          [this] { follow(qobject_cast<frmDoc*>(workspace_.activeDocument())); });
  showDocument();
}

void MainStatusBar::setText(const QString& text) { panels_[0]->setText(text); }

QString MainStatusBar::panelText(int panel) const {
  return panel >= 1 && panel <= kPanelCount ? panels_[panel - 1]->text() : QString();
}

void MainStatusBar::follow(frmDoc* doc) {
  // Following the same document again does nothing, unless there are no connections; in that case,
  // as with null, the panels are still redrawn.
  if (doc == followed_ && !connections_.isEmpty()) return;
  for (const auto& connection : connections_) disconnect(connection);
  connections_.clear();
  followed_ = doc;
  if (doc) {
    // Caret moves are reported from inside the editor's paint too: the labels follow after it.
    connections_ << connect(doc->Cs(), &CodeEditor::selectionRangeChanged, this, &MainStatusBar::showDocument,
                            Qt::QueuedConnection)
                 << connect(doc->Cs(), &CodeEditor::overwriteModeChanged, this, &MainStatusBar::showDocument)
                 << connect(&doc->document(), &TextDocument::formatChanged, this, &MainStatusBar::showDocument)
                 << connect(doc, &QObject::destroyed, this, [this] { follow(nullptr); });
  }
  showDocument();
}

void MainStatusBar::showDocument() {
  const frmDoc* doc = followed_.data();
  const CodeEditor* editor = doc ? doc->Cs() : nullptr;
  // panels_ counts from 0, so panels_[1] is panel 2.
  panels_[1]->setText(editor ? caretText(*editor) : QString());
  panels_[2]->setText(editor ? (editor->overwriteMode() ? QStringLiteral("OVR") : QStringLiteral("INS")) : QString());
  panels_[3]->setText(doc ? encodingText(doc->document().format()) : QString());
  panels_[4]->setText(doc ? lineEndingName(doc->document().format().lineEnding) : QString());
}
