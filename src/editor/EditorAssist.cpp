/*
 * Drives the completion list and call tip of one CodeEditor. Editor commands and notifications
 * arrive through the connections made in the constructor. Listeners fill a CompletionList or
 * CallTip through signals before the editor is told what to show. activeCodeList_ and activeTip_
 * own whatever is currently open, and null means nothing is. Each reset either goes with a cancel
 * sent to the editor or follows the editor's own close. The tip is redrawn whenever the caret
 * context changes or an arrow is clicked, after listeners have had a chance to update it.
 */
#include "editor/EditorAssist.h"

#include "editor/CodeEditor.h"

// Parented to the editor, so it is deleted along with it.
EditorAssist::EditorAssist(CodeEditor& editor) : QObject(&editor), editor_(editor) {
  connect(&editor_, &CodeEditor::assistCommand, this, &EditorAssist::onCommand);
  connect(&editor_, &CodeEditor::completionEntryChosen, this, &EditorAssist::onCompletionChosen);
  connect(&editor_, &CodeEditor::completionEntriesCancelled, this, &EditorAssist::onCompletionCancelled);
  connect(&editor_, &CodeEditor::completionEntryHighlighted, this, &EditorAssist::completionSelectionChanged);
  connect(&editor_, &CodeEditor::callTipArrowClicked, this, &EditorAssist::onCallTipArrow);
  connect(&editor_, &CodeEditor::callTipClosedByEditor, this, &EditorAssist::onCallTipClosedByEditor);
  connect(&editor_, &CodeEditor::callTipContextChanged, this, &EditorAssist::onEditorUpdated);
}

void EditorAssist::onCommand(int command) {
  if (command == CodeEditor::OpenCompletionList) showCompletionList();
  if (command == CodeEditor::OpenCallTip) showCallTip();
}

// --- Completion list ---

void EditorAssist::showCompletionList() {
  auto list = std::make_unique<CompletionList>();
  bool show = true;
  // Listeners may fill the list and may clear `show` to veto it.
  emit completionListRequested(*list, show);
  // A vetoed or empty list leaves any list already active untouched.
  if (!show || list->count() == 0) return;
  activeCodeList_ = std::move(list);
  editor_.showCompletionEntries(activeCodeList_->items(), activeCodeList_->selectedText());
}

void EditorAssist::closeCompletionList() {
  activeCodeList_.reset();
  editor_.cancelCompletionEntries();
}

bool EditorAssist::isCompletionListActive() const { return activeCodeList_ && editor_.isCompletionShown(); }

// The chosen entry is handed on; inserting it is the listener's job.
void EditorAssist::onCompletionChosen(const QString& entry) {
  activeCodeList_.reset();
  emit completionChosen(entry);
}

void EditorAssist::onCompletionCancelled() {
  activeCodeList_.reset();
  emit completionCancelled();
}

// --- Call tip ---

void EditorAssist::showCallTip() {
  // Any earlier tip is closed first, so an empty answer below leaves no tip open.
  closeCallTip();
  auto tip = std::make_unique<CallTip>();
  emit callTipKindRequested(*tip);
  // Both signals may change the tip; an empty text afterwards means no listener supplies one.
  emit callTipOpened(*tip);
  if (tip->text().isEmpty()) return;
  activeTip_ = std::move(tip);
  // The tip stays anchored where the caret was when it opened; later redraws reuse this position.
  tipPosition_ = editor_.caretPosition();
  redrawCallTip();
}

void EditorAssist::closeCallTip() {
  if (!activeTip_) return;
  activeTip_.reset();
  editor_.cancelCallTipText();
}

void EditorAssist::redrawCallTip() {
  if (!activeTip_) return;
  if (activeTip_->text().isEmpty()) {
    closeCallTip();
    return;
  }
  // Arrows (\001 up, \002 down) let the user step through the prototypes.
  QString prefix;
  // Example: prototype 2 of 3 gives the prefix "\001 2 of 3 \002 ", and the highlight offsets
  // below are shifted by its length.
  if (activeTip_->prototypeCount() > 1)
    prefix = QStringLiteral("\001 %1 of %2 \002 ").arg(activeTip_->currentPrototype() + 1).arg(activeTip_->prototypeCount());
  const auto [start, end] = activeTip_->argumentSpan();
  editor_.showCallTipText(tipPosition_, prefix + activeTip_->text(), prefix.size() + start, prefix.size() + end);
}

void EditorAssist::onCallTipArrow(bool up) {
  if (!activeTip_) return;
  // Up steps back one prototype, down steps forward, wrapping at both ends.
  activeTip_->stepPrototype(up ? -1 : 1);
  // Listeners refill the text for the new prototype before it is drawn.
  emit callTipUpdateRequested(*activeTip_);
  redrawCallTip();
}

// The editor itself closes a tip on some keys (Escape, Enter, moving away).
void EditorAssist::onCallTipClosedByEditor() {
  if (!activeTip_) return;
  activeTip_.reset();
  emit callTipCancelled();
}

// Caret or text changes let listeners move the argument highlight, or clear the text to close the
// tip.
void EditorAssist::onEditorUpdated() {
  if (!activeTip_) return;
  emit callTipUpdateRequested(*activeTip_);
  redrawCallTip();
}
