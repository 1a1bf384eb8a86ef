#pragma once

#include <Qsci/qsciscintilla.h>

#include <QKeySequence>
#include <QUrl>
#include <QList>
#include <QPointer>
#include <map>
#include <memory>
#include <optional>

#include "base/PostedCalls.h"
#include "editor/ui/CodeEditorAccessible.h"
#include "language/EditorLanguage.h"
#include "editor/FenixTokenizer.h"
#include "editor/LineColumns.h"
#include "editor/SearchOptions.h"
#include "editor/SelectionRange.h"
#include "language/SourceText.h"

class FindReplaceDialog;
class QMimeData;
class GoToLineDialog;

// The source editor of a document window, an adapter over QScintilla: text,
// selection, numbered commands, bookmarks, the highlighted line, find and
// replace, drawing the completion list and the call tip (what they show is
// the document's EditorAssist's business), and the events the window reacts
// to. The file behind the text (name, encoding, saved state) is the
// document's TextDocument.
class CodeEditor : public QsciScintilla {
  Q_OBJECT

 public:
  // Numbered commands run through ExecuteCmd.
  enum Command {
    SelectAll = 137,
    GoToIndentation = 167,
    GoToLine = 168,
    Replace = 169,
    FindNext = 176,
    Find = 178,
    BookmarkToggle = 204,
    BookmarkPrevious = 205,
    BookmarkNext = 206,
    BookmarkClearAll = 207,
    OpenCompletionList = 242,
    OpenCallTip = 243,
  };

  // The help command, run by F1 once the editor is set up for Fenix.
  static constexpr int kShowHelpCommand = 1000;

  explicit CodeEditor(QWidget* parent = nullptr);

  // Colours the Fenix language and binds F1 to the ShowHelp command.
  void setUpForFenix(const EditorLanguage& fenix);
  ~CodeEditor() override;

  // Where the view stands: the first line shown and the caret. Restoring
  // keeps within the text.
  struct ViewPlace {
    int firstLine;
    int caretLine;
    int caretIndex;
  };
  ViewPlace viewPlace() const;
  void restoreViewPlace(const ViewPlace& place);

  // --- Text ---
  // The same for a file that changed on disk: the caret and the scroll
  // position stay where they were, as far as the new text allows.
  void reloadText(const QString& text);
  // Replaces the whole text as one edit that can be undone, keeping the caret
  // and the scroll position.
  void replaceWholeText(const QString& text);
  // Replaces the whole content without making the document modified.
  void loadText(const QString& text);
  // The whole text, NUL characters included.
  QString wholeText() const;
  // Goes up with every change of the text, loading included: whether the
  // text is still the one read at some earlier moment.
  int textRevision() const { return textRevision_; }
  // The same as the editor holds it, in UTF-8: one copy of its buffer.
  QByteArray utf8Text() const;
  // The line end that Enter inserts.
  void setLineEnding(LineEnding ending);
  int lineCount() const;
  // Line n (0-based) without its line break; empty outside the text.
  QString lineText(int line) const;
  // The word at the caret, and its length.
  QString currentWord() const;
  int currentWordLength() const { return static_cast<int>(currentWord().size()); }

  // --- Selection ---
  SelectionRange selectionRange() const;
  // Reports a selection change that the editor would only report when it
  // next paints (selectionRangeChanged).
  void reportSelection();
  void setSelectionRange(const SelectionRange& range, bool scrollIntoView = true);
  void replaceSelection(const QString& text);
  void insertAtCaret(const QString& text);

  // --- Editing ---
  void Undo() { quietEdits_.run([this] { undo(); }); }
  void Redo() { quietEdits_.run([this] { redo(); }); }
  void Cut() { quietEdits_.run([this] { cut(); }); }
  void Copy() { copy(); }
  void Paste() { quietEdits_.run([this] { paste(); }); }
  bool CanUndo() const { return isUndoAvailable(); }
  bool CanRedo() const { return isRedoAvailable(); }
  bool CanCut() const { return hasSelectedText() && !isReadOnly(); }
  bool CanCopy() const { return hasSelectedText(); }
  bool CanPaste() const;

  // --- Numbered commands ---
  // Runs a command of the Command list or a registered one; false for an
  // unknown number. GoToLine takes a 0-based line, or -1 (or nothing) to ask.
  bool ExecuteCmd(int code, std::optional<int> data = std::nullopt);

  void goToLine(int line);
  void goToIndentation();
  void toggleBookmark();
  void nextBookmark();
  void previousBookmark();
  void clearBookmarks();
  bool hasBookmark(int line) const;
  QList<int> bookmarkedLines() const;

  // --- Highlighted line: one line drawn in the highlight colour, or -1 ---
  // The mark follows its line when lines are added or removed above it.
  int highlightedLine() const;
  void setHighlightedLine(int line);

  // --- The background check's error: a squiggle under the characters
  // [fromColumn, toColumn) of a line, a mark in the symbol margin, and the
  // message as the tooltip of both. They follow edits; a new mark replaces
  // the last. ---
  struct ErrorMark {
    int line;
    int fromColumn;
    int toColumn;
    QString message;
  };
  void setErrorMark(int line, int fromColumn, int toColumn, const QString& message);
  void clearErrorMark();
  // Where the mark is now, if there is one.
  std::optional<ErrorMark> errorMark() const;

  // --- The token at the caret (the one the caret stands after) ---
  TokenKind tokenKindAtCaret() const;
  bool caretOnIdentifierOrKeyword() const { return isIdentifierOrKeyword(tokenKindAtCaret()); }
  // Whether the line (0-based) starts inside a block comment, as the
  // colouring found it.
  bool lineStartsInBlockComment(int line) const;

  // --- Appearance ---
  void setLanguage(const EditorLanguage& language);
  QString languageName() const { return languageName_; }

  // --- Registered commands: a key runs the command and reports commandRun ---
  void registerCommand(int number, const QString& name, const QString& description, const QKeySequence& key);
  QString commandName(int number) const;
  QString commandDescription(int number) const;

  // Dropped data that names local files reports them through filesDropped
  // (true) instead of pasting their names; anything else is left to the editor.
  bool takeDroppedFiles(const QMimeData* data);

  // --- Find and replace ---
  const SearchOptions& lastSearch() const { return lastSearch_; }
  void setLastSearch(const SearchOptions& options) { lastSearch_ = options; }
  // Finds the next match after the selection, wrapping at the end, and
  // selects it. Opens the find dialog when nothing was searched yet.
  bool findNext();
  bool find(const SearchOptions& options);
  // Replaces the selection when it is a match, then finds the next one.
  bool replaceAndFindNext(const SearchOptions& options, const QString& replacement);
  // One undo step; returns the number of replacements.
  int replaceAll(const SearchOptions& options, const QString& replacement);
  void showFindDialog();
  void showReplaceDialog();
  void askForLine();
  FindReplaceDialog* findReplaceDialog() const;
  GoToLineDialog* goToLineDialog() const;

  // --- Drawing the completion list and the call tip ---
  // Shows the entries as a list for the word at the caret, `selected` (when
  // not empty) highlighted.
  void showCompletionEntries(const QStringList& entries, const QString& selected);
  void cancelCompletionEntries();
  bool isCompletionShown() const;
  // Shows a tip at a position with the characters [from, to) of its text
  // highlighted; an unchanged text is not drawn again.
  void showCallTipText(long position, const QString& text, qsizetype highlightFrom, qsizetype highlightTo);
  void cancelCallTipText();
  bool isCallTipShown() const;
  long caretPosition() const;
  // The caret's line and column, as a range that starts and ends there.
  SelectionRange caretRange() const;
  // The caret's line and its column on the screen (0-based), where a tab
  // reaches the next tab stop: what the status bar shows.
  struct CaretPlace {
    int line;
    int column;
  };
  CaretPlace caretPlace() const;
  // Lines from `fromLine` to the caret's line, without their line breaks, the
  // last one up to the caret (at most the last 64 KB before the caret);
  // characters of strings and comments are replaced by callcontext::kMaskedChar.
  QStringList codeLinesBeforeCaret(int fromLine) const;
  // Selects the word at the caret (to be replaced by a completion).
  void selectCurrentWord();

 signals:
  // Local files were dropped on the editor.
  void filesDropped(const QList<QUrl>& files);
  // The text changed by an edit (not by loading). Sent from inside the
  // editor's own notice: listeners record state and post any work.
  void changed();
  void selectionRangeChanged(const SelectionRange& range);
  // A character is about to enter the text.
  void keyPressed(int charCode);
  void keyDown(int key, Qt::KeyboardModifiers modifiers);
  void mouseDown(Qt::MouseButton button, const QPoint& globalPos);
  // A click with Ctrl held on a character (line and UTF-16 column), sent
  // before the editor handles the click: what it opens must wait until then.
  void linkClicked(int line, int column);
  // When connected, replaces the editor's own context menu.
  void contextMenuRequested(const QPoint& globalPos);
  void commandRun(int number);
  // OpenCompletionList or OpenCallTip was run.
  void assistCommand(int command);
  // Reports of the drawn list and tip.
  void completionEntryChosen(const QString& entry);
  void completionEntriesCancelled();
  void completionEntryHighlighted(const QString& entry);
  void callTipArrowClicked(bool up);
  void callTipClosedByEditor();
  // The text or the caret moved while a tip is shown.
  void callTipContextChanged();
  // The Insert key switched between inserting and overwriting.
  void overwriteModeChanged(bool overwrite);

 protected:
  // Files dragged from a file manager are opened, not pasted as text.
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dragMoveEvent(QDragMoveEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  // Hovering over the error mark shows its message.
  bool viewportEvent(QEvent* event) override;

 private:
  struct RegisteredCommand {
    QString name;
    QString description;
    QKeySequence key;
  };

  void setUpAppearance();
  void setUpMarkers();
  void setUpErrorMark();
  bool isOverErrorMark(const QPoint& point) const;
  void updateLineNumberWidth();
  void onUpdateUi(int updated);
  void settleUpdate();
  void onCompletionSelected(const char* selection);
  void onCompletionCancelled();
  void onCallTipClicked(int direction);
  void noticeCallTipCancelled();
  bool runRegisteredKey(QKeyEvent* event);
  QByteArray textRange(long from, long to) const;
  long positionOf(int line, int column) const;
  int columnOf(long position) const;
  int displayColumnOf(long position) const;
  bool selectionMatches(const SearchOptions& options) const;
  bool searchRange(const SearchOptions& options, long from, long to);
  int searchFlags(const SearchOptions& options) const;
  FindReplaceDialog* ensureFindDialog();

  QuietEditNotices quietEdits_{*this};
  // What Scintilla's notices start runs from here (see onUpdateUi).
  PostedCalls afterNotice_{*this};
  bool updateDue_ = false;
  int tipContextUpdate_ = 0;
  bool lineNumberWidthDue_ = false;
  mutable LineColumns columns_;
  mutable LineColumns displayColumns_;
  QString languageName_;
  bool loading_ = false;
  int textRevision_ = 0;
  std::optional<SelectionRange> lastRange_;
  std::map<int, RegisteredCommand> commands_;
  SearchOptions lastSearch_;
  QPointer<FindReplaceDialog> findDialog_;
  QPointer<GoToLineDialog> goToLineDialog_;
  bool completionShown_ = false;
  bool callTipShown_ = false;
  int highlightHandle_ = -1;
  int highlightArrowHandle_ = -1;
  int errorHandle_ = -1;
  QString errorMessage_;
  bool closingCallTip_ = false;
  QByteArray shownCallTip_;
};
