// The completion list and call tip drawing of CodeEditor. What they show is
// decided by the document's EditorAssist.
#include "editor/CodeEditor.h"

// --- Completion list ---

void CodeEditor::showCompletionEntries(const QStringList& entries, const QString& selected) {
  QStringList shown = entries;
  // '\n' is set as the list separator below, so an entry containing one would otherwise split into
  // two.
  for (QString& entry : shown) entry.replace(u'\n', u' ');
  const long caret = caretPosition();
  // The distance from the word start to the caret tells Scintilla how much typed text the list
  // already matches.
  const long wordStart = SendScintilla(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(caret), 1L);
  SendScintilla(SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>('\n'));
  SendScintilla(SCI_AUTOCSETIGNORECASE, 1UL);
  // A custom order keeps entries in the order given, so they need not be sorted.
  SendScintilla(SCI_AUTOCSETORDER, static_cast<unsigned long>(SC_ORDER_CUSTOM));
  SendScintilla(SCI_AUTOCSETAUTOHIDE, 0UL);
  SendScintilla(SCI_AUTOCSETCANCELATSTART, 0UL);
  // Marks the list as one of ours, so the selection and cancel handlers report on it.
  completionShown_ = true;
  SendScintilla(SCI_AUTOCSHOW, static_cast<uintptr_t>(caret - wordStart), shown.join(u'\n').toUtf8().constData());
  if (!selected.isEmpty()) SendScintilla(SCI_AUTOCSELECT, 0UL, selected.toUtf8().constData());
}

void CodeEditor::cancelCompletionEntries() {
  completionShown_ = false;
  SendScintilla(SCI_AUTOCCANCEL);
}

bool CodeEditor::isCompletionShown() const { return SendScintilla(SCI_AUTOCACTIVE) != 0; }

// Only lists shown through showCompletionEntries are reported.
void CodeEditor::onCompletionSelected(const char* selection) {
  if (!completionShown_) return;
  const QString entry = QString::fromUtf8(selection);
  cancelCompletionEntries();  // keeps the editor from inserting it itself
  emit completionEntryChosen(entry);
}

void CodeEditor::onCompletionCancelled() {
  if (!completionShown_) return;
  completionShown_ = false;
  emit completionEntriesCancelled();
}

// --- Call tip ---

void CodeEditor::showCallTipText(long position, const QString& text, qsizetype highlightFrom, qsizetype highlightTo) {
  const QByteArray bytes = text.toUtf8();
  // The tip is reopened only when its text changed or Scintilla closed it; otherwise only the
  // highlight moves.
  if (!callTipShown_ || bytes != shownCallTip_ || !SendScintilla(SCI_CALLTIPACTIVE)) {
    // Set around the show, so a cancel Scintilla raises while replacing a tip is not taken for a
    // close by the editor.
    closingCallTip_ = true;
    // Clamped to the document length, so a position left over from a shortened text stays valid.
    const long at = qMin(position, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_CALLTIPSHOW, static_cast<uintptr_t>(at), bytes.constData());
    closingCallTip_ = false;
    shownCallTip_ = bytes;
    callTipShown_ = true;
  }
  // Scintilla takes highlight bounds as UTF-8 byte offsets; e.g. with text "é(a", character 2
  // becomes byte 3.
  const long from = text.left(highlightFrom).toUtf8().size();
  const long to = text.left(highlightTo).toUtf8().size();
  SendScintilla(SCI_CALLTIPSETHLT, static_cast<unsigned long>(from), to);
}

void CodeEditor::cancelCallTipText() {
  if (!callTipShown_) return;
  closingCallTip_ = true;
  callTipShown_ = false;
  shownCallTip_.clear();
  SendScintilla(SCI_CALLTIPCANCEL);
  closingCallTip_ = false;
}

bool CodeEditor::isCallTipShown() const { return callTipShown_; }

void CodeEditor::onCallTipClicked(int direction) {
  if (callTipShown_) emit callTipArrowClicked(direction == 1);
}

// The editor itself closes a tip on some keys (Escape, Enter, moving away).
void CodeEditor::noticeCallTipCancelled() {
  // Ignored while this class is itself closing or replacing a tip, and while Scintilla still shows
  // one.
  if (!callTipShown_ || closingCallTip_ || SendScintilla(SCI_CALLTIPACTIVE)) return;
  callTipShown_ = false;
  shownCallTip_.clear();
  emit callTipClosedByEditor();
}
