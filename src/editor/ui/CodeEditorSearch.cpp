// Find and replace of CodeEditor.
#include <QApplication>

#include "editor/ui/CodeEditor.h"
#include "editor/ui/FindReplaceDialog.h"

int CodeEditor::searchFlags(const SearchOptions& options) const {
  return (options.matchCase ? SCFIND_MATCHCASE : 0) | (options.wholeWord ? SCFIND_WHOLEWORD : 0);
}

// Selects the first match in [from, to); false when there is none.
bool CodeEditor::searchRange(const SearchOptions& options, long from, long to) {
  // The text is converted to UTF-8 because Scintilla searches and counts positions in bytes.
  const QByteArray needle = options.text.toUtf8();
  SendScintilla(SCI_SETSEARCHFLAGS, searchFlags(options));
  SendScintilla(SCI_SETTARGETSTART, from);
  SendScintilla(SCI_SETTARGETEND, to);
  // A match moves the target onto itself, so the target end read next is the end of the match.
  const long found =
      SendScintilla(SCI_SEARCHINTARGET, static_cast<uintptr_t>(needle.size()), needle.constData());
  if (found < 0) return false;
  const long end = SendScintilla(SCI_GETTARGETEND);
  // The match's line is unfolded and scrolled into view under the visibility policy before it is
  // selected.
  SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, SendScintilla(SCI_LINEFROMPOSITION, found));
  SendScintilla(SCI_SETSEL, static_cast<unsigned long>(found), end);
  SendScintilla(SCI_SCROLLCARET);
  return true;
}

bool CodeEditor::find(const SearchOptions& options) {
  if (options.text.isEmpty()) return false;
  lastSearch_ = options;
  const long length = SendScintilla(SCI_GETLENGTH);
  const long from = SendScintilla(SCI_GETSELECTIONEND);
  // The search starts at the selection end, which skips the current match, and then wraps around.
  // With the selection ending at 500 in an 800-byte text, 500 to 800 is searched before 0 to 500.
  const bool found = searchRange(options, from, length) || searchRange(options, 0, from);
  if (findDialog_) findDialog_->showStatus(found ? QString() : tr("\"%1\" was not found.").arg(options.text));
  // The beep is used only when no visible dialog can show the not-found status.
  if (!found && !(findDialog_ && findDialog_->isVisible())) QApplication::beep();
  return found;
}

bool CodeEditor::findNext() {
  // With no earlier search there is nothing to repeat, so the dialog opens instead.
  if (lastSearch_.text.isEmpty()) {
    showFindDialog();
    return false;
  }
  return find(lastSearch_);
}

bool CodeEditor::selectionMatches(const SearchOptions& options) const {
  if (!hasSelectedText()) return false;
  const QString selected = selectedText();
  if (selected.compare(options.text, options.matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive) != 0)
    return false;
  if (!options.wholeWord) return true;
  const long start = SendScintilla(SCI_GETSELECTIONSTART);
  const long end = SendScintilla(SCI_GETSELECTIONEND);
  // A whole word holds when the selection starts at a word start and the word holding its last
  // character ends exactly at the selection end.
  return SendScintilla(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(start), 1L) == start &&
         SendScintilla(SCI_WORDENDPOSITION, static_cast<unsigned long>(end - 1), 1L) == end;
}

bool CodeEditor::replaceAndFindNext(const SearchOptions& options, const QString& replacement) {
  if (options.text.isEmpty() || isReadOnly()) return false;
  // A selection that is not a match is left alone, so the first press only finds.
  if (selectionMatches(options)) replaceSelectedText(replacement);
  return find(options);
}

int CodeEditor::replaceAll(const SearchOptions& options, const QString& replacement) {
  // An empty search text never reaches the loop, and neither does a read-only document.
  if (options.text.isEmpty() || isReadOnly()) return 0;
  lastSearch_ = options;
  const QByteArray needle = options.text.toUtf8();
  const QByteArray bytes = replacement.toUtf8();
  int count = 0;
  long from = 0;
  // Everything goes into one undo action, so a single undo reverts every replacement. The search
  // starts from the top whatever is selected.
  SendScintilla(SCI_BEGINUNDOACTION);
  SendScintilla(SCI_SETSEARCHFLAGS, searchFlags(options));
  // Told of each replacement as it is made, QScintilla would count the text
  // from its start every time: thousands of replacements took minutes.
  quietEdits_.run([&] {
    while (true) {
      SendScintilla(SCI_SETTARGETSTART, from);
      // The end is read again on each pass, because every replacement changes the length.
      SendScintilla(SCI_SETTARGETEND, SendScintilla(SCI_GETLENGTH));
      if (SendScintilla(SCI_SEARCHINTARGET, static_cast<uintptr_t>(needle.size()), needle.constData()) < 0) break;
      SendScintilla(SCI_REPLACETARGET, static_cast<uintptr_t>(bytes.size()), bytes.constData());
      // Go on after the inserted text, so a replacement that holds the
      // searched text is not replaced again.
      from = SendScintilla(SCI_GETTARGETEND);
      // Replacing "a" with "aa" in "a a": the second search starts at 2, giving "aa aa" and a
      // count of 2.
      ++count;
    }
  });
  SendScintilla(SCI_ENDUNDOACTION);
  if (findDialog_) findDialog_->showStatus(tr("%n replacement(s) made.", nullptr, count));
  return count;
}

FindReplaceDialog* CodeEditor::ensureFindDialog() {
  if (!findDialog_) {
    // The dialog is created once, with the editor as its Qt parent. Its signals are connected only
    // here, so they are never doubled.
    findDialog_ = new FindReplaceDialog(this);
    connect(findDialog_, &FindReplaceDialog::findNextRequested, this, &CodeEditor::find);
    connect(findDialog_, &FindReplaceDialog::replaceRequested, this, &CodeEditor::replaceAndFindNext);
    connect(findDialog_, &FindReplaceDialog::replaceAllRequested, this, &CodeEditor::replaceAll);
  }
  // Start from the selected text, or from the last search.
  const QString selected = selectedText();
  // A selection spanning lines is not used as the search text; the last search's text stays
  // instead.
  const bool oneLine = !selected.isEmpty() && !selected.contains(u'\n') && !selected.contains(u'\r');
  SearchOptions start = lastSearch_;
  if (oneLine) start.text = selected;
  findDialog_->setOptions(start);
  return findDialog_;
}

void CodeEditor::showFindDialog() { ensureFindDialog()->showFor(FindReplaceDialog::Mode::Find); }

void CodeEditor::showReplaceDialog() { ensureFindDialog()->showFor(FindReplaceDialog::Mode::Replace); }
