// The completion list and the call tip of CodeEditor.
#include "editor/CodeEditor.h"

// --- Completion list ---

void CodeEditor::showCompletionList() {
  auto list = std::make_unique<CompletionList>();
  bool show = true;
  emit completionListRequested(*list, show);
  if (!show || list->count() == 0) return;
  completion_ = std::move(list);
  QStringList entries = completion_->items();
  for (QString& entry : entries) entry.replace(u'\n', u' ');
  const long caret = caretPosition();
  const long wordStart = SendScintilla(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(caret), 1L);
  SendScintilla(SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>('\n'));
  SendScintilla(SCI_AUTOCSETIGNORECASE, 1UL);
  SendScintilla(SCI_AUTOCSETORDER, static_cast<unsigned long>(SC_ORDER_CUSTOM));
  SendScintilla(SCI_AUTOCSETAUTOHIDE, 0UL);
  SendScintilla(SCI_AUTOCSETCANCELATSTART, 0UL);
  SendScintilla(SCI_AUTOCSHOW, static_cast<uintptr_t>(caret - wordStart), entries.join(u'\n').toUtf8().constData());
  if (completion_->selectedItem() >= 0)
    SendScintilla(SCI_AUTOCSELECT, 0UL, completion_->selectedText().toUtf8().constData());
}

void CodeEditor::closeCompletionList() {
  completion_.reset();
  SendScintilla(SCI_AUTOCCANCEL);
}

bool CodeEditor::isCompletionListActive() const { return completion_ && SendScintilla(SCI_AUTOCACTIVE) != 0; }

// The chosen entry is handed on; inserting it is the listener's job.
void CodeEditor::onCompletionSelected(const char* selection) {
  if (!completion_) return;
  const QString entry = QString::fromUtf8(selection);
  completion_.reset();
  SendScintilla(SCI_AUTOCCANCEL);  // keeps the editor from inserting it itself
  emit completionChosen(entry);
}

// --- Call tip ---

void CodeEditor::showCallTip() {
  closeCallTip();
  auto tip = std::make_unique<CallTip>();
  emit callTipKindRequested(*tip);
  emit callTipOpened(*tip);
  if (tip->text().isEmpty()) return;
  callTip_ = std::move(tip);
  callTipPosition_ = caretPosition();
  shownCallTip_.clear();
  redrawCallTip();
}

void CodeEditor::closeCallTip() {
  if (!callTip_) return;
  closingCallTip_ = true;
  callTip_.reset();
  shownCallTip_.clear();
  SendScintilla(SCI_CALLTIPCANCEL);
  closingCallTip_ = false;
}

void CodeEditor::redrawCallTip() {
  if (!callTip_) return;
  if (callTip_->text().isEmpty()) {
    closeCallTip();
    return;
  }
  // Arrows (\001 up, \002 down) let the user step through the prototypes.
  QString prefix;
  if (callTip_->prototypeCount() > 1)
    prefix = QStringLiteral("\001 %1 of %2 \002 ").arg(callTip_->currentPrototype() + 1).arg(callTip_->prototypeCount());
  const QString shown = prefix + callTip_->text();
  const QByteArray bytes = shown.toUtf8();
  if (bytes != shownCallTip_ || !SendScintilla(SCI_CALLTIPACTIVE)) {
    closingCallTip_ = true;
    const long position = qMin(callTipPosition_, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_CALLTIPSHOW, static_cast<uintptr_t>(position), bytes.constData());
    closingCallTip_ = false;
    shownCallTip_ = bytes;
  }
  const auto [start, end] = callTip_->argumentSpan();
  const long from = (prefix + callTip_->text().left(start)).toUtf8().size();
  const long to = (prefix + callTip_->text().left(end)).toUtf8().size();
  SendScintilla(SCI_CALLTIPSETHLT, static_cast<unsigned long>(from), to);
}

void CodeEditor::onCallTipClicked(int direction) {
  if (!callTip_) return;
  callTip_->stepPrototype(direction == 1 ? -1 : 1);
  emit callTipUpdateRequested(*callTip_);
  redrawCallTip();
}

// The editor itself closes a tip on some keys (Escape, Enter, moving away).
void CodeEditor::noticeCallTipCancelled() {
  if (!callTip_ || closingCallTip_ || SendScintilla(SCI_CALLTIPACTIVE)) return;
  callTip_.reset();
  shownCallTip_.clear();
  emit callTipCancelled();
}
