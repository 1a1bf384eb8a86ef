// The completion list and call tip drawing of CodeEditor. What they show is
// decided by the document's EditorAssist.
#include "editor/ui/CodeEditor.h"

#include "editor/CallContext.h"

// --- Completion list ---

void CodeEditor::showCompletionEntries(const QStringList& entries, const QString& selected) {
  QStringList shown = entries;
  for (QString& entry : shown) entry.replace(u'\n', u' ');
  const long caret = caretPosition();
  const long wordStart = SendScintilla(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(caret), 1L);
  SendScintilla(SCI_AUTOCSETSEPARATOR, static_cast<unsigned long>('\n'));
  SendScintilla(SCI_AUTOCSETIGNORECASE, 1UL);
  SendScintilla(SCI_AUTOCSETORDER, static_cast<unsigned long>(SC_ORDER_CUSTOM));
  SendScintilla(SCI_AUTOCSETAUTOHIDE, 0UL);
  SendScintilla(SCI_AUTOCSETCANCELATSTART, 0UL);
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
  afterNotice_.post([this, entry] { emit completionEntryChosen(entry); });
}

void CodeEditor::onCompletionCancelled() {
  if (!completionShown_) return;
  completionShown_ = false;
  afterNotice_.post([this] { emit completionEntriesCancelled(); });
}

// --- Call tip ---

void CodeEditor::showCallTipText(long position, const QString& text, qsizetype highlightFrom, qsizetype highlightTo) {
  const QByteArray bytes = text.toUtf8();
  if (!callTipShown_ || bytes != shownCallTip_ || !SendScintilla(SCI_CALLTIPACTIVE)) {
    closingCallTip_ = true;
    const long at = qMin(position, SendScintilla(SCI_GETLENGTH));
    SendScintilla(SCI_CALLTIPSHOW, static_cast<uintptr_t>(at), bytes.constData());
    closingCallTip_ = false;
    shownCallTip_ = bytes;
    callTipShown_ = true;
  }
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
  afterNotice_.post([this, direction] {
    if (callTipShown_) emit callTipArrowClicked(direction == 1);
  });
}

// The editor itself closes a tip on some keys (Escape, Enter, moving away).
void CodeEditor::noticeCallTipCancelled() {
  if (!callTipShown_ || closingCallTip_ || SendScintilla(SCI_CALLTIPACTIVE)) return;
  callTipShown_ = false;
  shownCallTip_.clear();
  emit callTipClosedByEditor();
}

// --- What the assistance reads ---

namespace {

constexpr long kLongestCallContext = 64 * 1024;

}  // namespace

SelectionRange CodeEditor::caretRange() const {
  const long caret = caretPosition();
  const int line = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret)));
  const int column = columnOf(caret);
  return SelectionRange{line, column, line, column};
}

QStringList CodeEditor::codeLinesBeforeCaret(int fromLine) const {
  const long caret = caretPosition();
  // On a line of megabytes only the last stretch before the caret is read:
  // no call's argument list runs that long.
  const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(qMax(fromLine, 0)));
  if (lineStart < 0 || lineStart > caret) return {};
  const long from = qMax(lineStart, caret - kLongestCallContext);
  // Colouring runs lazily on paint; the styles up to the caret must be known.
  const long styled = SendScintilla(SCI_GETENDSTYLED);
  if (styled < caret) SendScintilla(SCI_COLOURISE, static_cast<unsigned long>(styled), caret);
  // Cells of two bytes: the character, then its style; two NULs end it.
  QByteArray cells((caret - from) * 2 + 2, '\0');
  SendScintilla(SCI_GETSTYLEDTEXT, from, caret, cells.data());
  QByteArray code(caret - from, '\0');
  for (qsizetype i = 0; i < code.size(); ++i) {
    const char c = cells[2 * i];
    const TokenKind kind = tokenKindOfStyle(static_cast<unsigned char>(cells[2 * i + 1]));
    const bool masked = kind == TokenKind::String || kind == TokenKind::LineComment || kind == TokenKind::BlockComment;
    code[i] = masked && c != '\n' && c != '\r' ? char(callcontext::kMaskedChar.unicode()) : c;
  }
  QStringList lines = QString::fromUtf8(code).split(u'\n');
  for (QString& line : lines)
    if (line.endsWith(u'\r')) line.chop(1);
  return lines;
}

void CodeEditor::selectCurrentWord() {
  const long caret = caretPosition();
  const long start = SendScintilla(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(caret), 1L);
  const long end = SendScintilla(SCI_WORDENDPOSITION, static_cast<unsigned long>(caret), 1L);
  SendScintilla(SCI_SETSEL, static_cast<unsigned long>(start), end);
}
