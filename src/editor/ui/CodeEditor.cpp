#include "editor/ui/CodeEditor.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMetaMethod>
#include <QMimeData>
#include <algorithm>
#include <utility>

#include "editor/ui/CodeEditorAccessible.h"
#include "editor/ui/CodeEditorMarks.h"
#include "editor/ui/FenixLexer.h"
#include "editor/ui/FindReplaceDialog.h"
#include "editor/ui/GoToLineDialog.h"

using namespace codeeditormarks;

namespace {

const QColor kMarginBackground(244, 241, 226);
const QColor kLineNumberColour(140, 130, 120);
const QColor kHighlightColour(254, 251, 243);

}  // namespace

CodeEditor::CodeEditor(QWidget* parent) : QsciScintilla(parent) {
  installCodeEditorAccessibleFactory();
  setUtf8(true);
  setUpAppearance();
  setUpMarkers();
  // Scintilla sends its notices from inside its own paint and edits: they
  // only record what happened here, and what follows runs from afterNotice_.
  connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, &CodeEditor::onUpdateUi);
  connect(this, &QsciScintilla::textChanged, this, [this] {
    ++textRevision_;
    if (!loading_) emit changed();
  });
  connect(this, &QsciScintilla::linesChanged, this, [this] {
    if (std::exchange(lineNumberWidthDue_, true)) return;
    afterNotice_.post([this] {
      lineNumberWidthDue_ = false;
      updateLineNumberWidth();
    });
  });
  connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
          [this](int position, int type, const char*, int, int, int, int, int, int, int) {
            if (type & (SC_MOD_BEFOREINSERT | SC_MOD_BEFOREDELETE | SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) {
              columns_.edited(position);
              displayColumns_.edited(position);
            }
          });
  connect(this, qOverload<const char*, int>(&QsciScintillaBase::SCN_AUTOCSELECTION), this,
          [this](const char* selection, int) { onCompletionSelected(selection); });
  connect(this, &QsciScintillaBase::SCN_AUTOCCANCELLED, this, &CodeEditor::onCompletionCancelled);
  connect(this, &QsciScintillaBase::SCN_AUTOCSELECTIONCHANGE, this, [this](const char* selection, int, int) {
    afterNotice_.post([this, entry = QString::fromUtf8(selection)] { emit completionEntryHighlighted(entry); });
  });
  // The base class steps through call tips of its own and fails on ours.
  disconnect(this, SIGNAL(SCN_CALLTIPCLICK(int)), this, SLOT(handleCallTipClick(int)));
  connect(this, &QsciScintillaBase::SCN_CALLTIPCLICK, this, &CodeEditor::onCallTipClicked);
  connect(this, &QsciScintilla::marginClicked, this, [this](int margin, int line, Qt::KeyboardModifiers) {
    if (margin != kSymbolMargin) return;
    afterNotice_.post([this, line] {
      setCursorPosition(line, 0);
      toggleBookmark();
    });
  });
}

CodeEditor::~CodeEditor() = default;

void CodeEditor::setUpAppearance() {
  setPaper(FenixLexer::background());
  setColor(QColor(49, 42, 44));
  setFont(QFont(QStringLiteral("Verdana"), 10));
  setTabWidth(4);
  setAutoIndent(true);
  setIndentationsUseTabs(false);
  setCaretForegroundColor(QColor(49, 42, 44));
  setSelectionBackgroundColor(QColor(198, 214, 236));
  // Call tips: the prototype in a dark grey that reads well, the argument being typed in blue.
  setCallTipsForegroundColor(QColor(88, 82, 78));
  setCallTipsHighlightColor(QColor(0, 72, 170));
  setMarginsBackgroundColor(kMarginBackground);
  setMarginsForegroundColor(kLineNumberColour);
  setMarginsFont(QFont(QStringLiteral("Verdana"), 9));
  setMarginType(kLineNumberMargin, NumberMargin);
  setMarginLineNumbers(kLineNumberMargin, true);
  setMarginType(kSymbolMargin, SymbolMargin);
  setMarginWidth(kSymbolMargin, 18);
  setMarginSensitivity(kSymbolMargin, true);
  setMarginMarkerMask(kSymbolMargin, (1 << kBookmarkMarker) | (1 << kHighlightArrowMarker) | (1 << kErrorMarker));
  setFolding(NoFoldStyle);
  setEolMode(EolUnix);
  // Text above the shown lines that needs colouring first (after an edit
  // near the top, Ctrl+End) is coloured in idle time, a slice at a time.
  SendScintilla(SCI_SETIDLESTYLING, SC_IDLESTYLING_TOVISIBLE);
  // Keep the layout of every shown line, not only the caret's: a very long
  // line is measured whole, and would be again on each key typed beside it.
  SendScintilla(SCI_SETLAYOUTCACHE, SC_CACHE_PAGE);
  // Room for the distinct short runs of a very long line (a 3 MB comment is
  // cut into some two thousand), which are measured again on every key when
  // the cache is smaller: the default is 1024.
  SendScintilla(SCI_SETPOSITIONCACHE, 4096);
  SendScintilla(SCI_SETSCROLLWIDTHTRACKING, 1);
  SendScintilla(SCI_SETSCROLLWIDTH, 1);
  updateLineNumberWidth();
}

void CodeEditor::setUpMarkers() {
  markerDefine(Bookmark, kBookmarkMarker);
  setMarkerBackgroundColor(QColor(52, 101, 164), kBookmarkMarker);
  setMarkerForegroundColor(QColor(52, 101, 164), kBookmarkMarker);
  markerDefine(Background, kHighlightMarker);
  setMarkerBackgroundColor(kHighlightColour, kHighlightMarker);
  // The highlight colour is close to the paper, so an arrow marks the line too.
  markerDefine(RightArrow, kHighlightArrowMarker);
  setMarkerBackgroundColor(QColor(204, 0, 0), kHighlightArrowMarker);
  setMarkerForegroundColor(QColor(150, 0, 0), kHighlightArrowMarker);
  setUpErrorMark();
}

void CodeEditor::updateLineNumberWidth() {
  const QString widest = QString(QString::number(qMax(lines(), 1)).size() + 1, u'9');
  setMarginWidth(kLineNumberMargin, widest);
}

void CodeEditor::setUpForFenix(const EditorLanguage& fenix) {
  setLanguage(fenix);
  registerCommand(kShowHelpCommand, QStringLiteral("ShowHelp"),
                  QStringLiteral("Shows the help about the current word in the control."), QKeySequence(Qt::Key_F1));
}

void CodeEditor::setLanguage(const EditorLanguage& language) {
  auto* lexer = new FenixLexer(language, this);
  lexer->setDefaultPaper(FenixLexer::background());
  lexer->setDefaultColor(QColor(49, 42, 44));
  lexer->setDefaultFont(QFont(QStringLiteral("Verdana"), 10));
  QsciLexer* previous = this->lexer();
  setLexer(lexer);
  delete previous;
  languageName_ = language.name;
  setMarginsFont(QFont(QStringLiteral("Verdana"), 9));
  setMarginsBackgroundColor(kMarginBackground);
  setMarginsForegroundColor(kLineNumberColour);
  updateLineNumberWidth();
}

// --- Text ---

void CodeEditor::reloadText(const QString& text) {
  const ViewPlace place = viewPlace();
  loadText(text);
  restoreViewPlace(place);
}

void CodeEditor::replaceWholeText(const QString& text) {
  const ViewPlace place = viewPlace();
  const QByteArray bytes = text.toUtf8();
  beginUndoAction();
  SendScintilla(SCI_CLEARALL);
  SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
  endUndoAction();
  restoreViewPlace(place);
}

CodeEditor::ViewPlace CodeEditor::viewPlace() const {
  ViewPlace place{firstVisibleLine(), 0, 0};
  getCursorPosition(&place.caretLine, &place.caretIndex);
  return place;
}

void CodeEditor::restoreViewPlace(const ViewPlace& place) {
  const int line = qBound(0, place.caretLine, lines() - 1);
  const int index = qMin(place.caretIndex, static_cast<int>(lineText(line).size()));
  setCursorPosition(line, index);
  setFirstVisibleLine(place.firstLine);
}

void CodeEditor::setLineEnding(LineEnding ending) {
  switch (ending) {
    case LineEnding::CrLf: setEolMode(EolWindows); break;
    case LineEnding::Cr: setEolMode(EolMac); break;
    case LineEnding::Lf: setEolMode(EolUnix); break;
  }
}

void CodeEditor::loadText(const QString& text) {
  loading_ = true;
  const QByteArray bytes = text.toUtf8();
  const bool readOnly = isReadOnly();
  setReadOnly(false);
  SendScintilla(SCI_CLEARALL);
  SendScintilla(SCI_APPENDTEXT, static_cast<uintptr_t>(bytes.size()), bytes.constData());
  setReadOnly(readOnly);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  setModified(false);
  // Caret and view back to the start without moving the caret, which lays its
  // line out: the first paint does that once, and the layout kept for the
  // caret's line would not survive the paint's resizing of the layout cache.
  // The first line is coloured now for a caret move that comes before the
  // paint (a reload): uncoloured, a very long line is one run of one style
  // that Qt measures character by character, not short runs that Scintilla's
  // position cache mostly knows.
  SendScintilla(SCI_COLOURISE, 0L, SendScintilla(SCI_GETLINEENDPOSITION, 0L));
  SendScintilla(SCI_SETEMPTYSELECTION, 0L);
  SendScintilla(SCI_SETXOFFSET, 0L);
  loading_ = false;
  lastRange_.reset();
  setHighlightedLine(-1);
  clearErrorMark();
}

QString CodeEditor::wholeText() const {
  const long length = SendScintilla(SCI_GETLENGTH);
  return QString::fromUtf8(textRange(0, length));
}

QByteArray CodeEditor::utf8Text() const {
  const long length = SendScintilla(SCI_GETLENGTH);
  const auto* text = reinterpret_cast<const char*>(SendScintilla(SCI_GETCHARACTERPOINTER));
  return text ? QByteArray(text, length) : QByteArray();
}

QByteArray CodeEditor::textRange(long from, long to) const {
  if (to <= from) return {};
  QByteArray bytes(to - from + 1, '\0');  // the call adds a terminating NUL
  SendScintilla(SCI_GETTEXTRANGE, from, to, bytes.data());
  bytes.chop(1);
  return bytes;
}

int CodeEditor::lineCount() const { return lines(); }

QString CodeEditor::lineText(int line) const {
  if (line < 0 || line >= lines()) return {};
  const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
  return QString::fromUtf8(textRange(start, end));
}

QString CodeEditor::currentWord() const {
  const long caret = caretPosition();
  const long start = SendScintilla(SCI_WORDSTARTPOSITION, static_cast<unsigned long>(caret), 1L);
  const long end = SendScintilla(SCI_WORDENDPOSITION, static_cast<unsigned long>(caret), 1L);
  return QString::fromUtf8(textRange(start, end));
}

// --- Positions: columns count characters of the line's text ---

long CodeEditor::caretPosition() const { return SendScintilla(SCI_GETCURRENTPOS); }

// Counted by the editor itself, from the nearest column already known on the
// line: every caret move asks, and on a long line counting from its start
// would cost as much as the line.
int CodeEditor::columnOf(long position) const {
  const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
  const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  return static_cast<int>(columns_.column(start, position, [this](long from, long to, long column) {
    return column + SendScintilla(SCI_COUNTCODEUNITS, static_cast<unsigned long>(from), to);
  }));
}

// As Scintilla counts a column for the screen: one per character, a tab to
// the next tab stop; read in place, from the nearest column already known.
int CodeEditor::displayColumnOf(long position) const {
  const long line = SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position));
  const long start = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long tabWidth = qMax(1L, SendScintilla(SCI_GETTABWIDTH));
  return static_cast<int>(displayColumns_.column(start, position, [&](long from, long to, long column) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(
        SendScintilla(SCI_GETRANGEPOINTER, static_cast<unsigned long>(from), to - from));
    if (!bytes) return column;
    for (long i = 0; i < to - from; ++i) {
      if (bytes[i] == '\t') column = (column / tabWidth + 1) * tabWidth;
      else if ((bytes[i] & 0xC0) != 0x80) ++column;  // not a UTF-8 continuation byte
    }
    return column;
  }));
}

CodeEditor::CaretPlace CodeEditor::caretPlace() const {
  const long caret = caretPosition();
  return {static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(caret))),
          displayColumnOf(caret)};
}

long CodeEditor::positionOf(int line, int column) const {
  line = qBound(0, line, qMax(lines() - 1, 0));
  const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
  const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
  if (column <= 0) return start;
  // Past the end of the text the editor answers 0.
  const long position = SendScintilla(SCI_POSITIONRELATIVECODEUNITS, static_cast<unsigned long>(start), column);
  return position <= start ? end : qMin(position, end);
}

SelectionRange CodeEditor::selectionRange() const {
  const long a = SendScintilla(SCI_GETSELECTIONSTART);
  const long b = SendScintilla(SCI_GETSELECTIONEND);
  SelectionRange range;
  range.startLine = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(a)));
  range.startColumn = columnOf(a);
  range.endLine = static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(b)));
  range.endColumn = columnOf(b);
  return range;
}

void CodeEditor::setSelectionRange(const SelectionRange& range, bool scrollIntoView) {
  const long anchor = positionOf(range.startLine, range.startColumn);
  const long caret = positionOf(range.endLine, range.endColumn);
  SendScintilla(SCI_SETSEL, static_cast<unsigned long>(anchor), caret);
  if (scrollIntoView) SendScintilla(SCI_SCROLLCARET);
  reportSelection();
}

void CodeEditor::replaceSelection(const QString& text) { replaceSelectedText(text); }

void CodeEditor::insertAtCaret(const QString& text) {
  const QByteArray bytes = text.toUtf8();
  const long caret = caretPosition();
  SendScintilla(SCI_INSERTTEXT, static_cast<unsigned long>(caret), bytes.constData());
  SendScintilla(SCI_GOTOPOS, static_cast<unsigned long>(caret + bytes.size()));
}

bool CodeEditor::CanPaste() const {
  const QMimeData* data = QApplication::clipboard()->mimeData();
  return !isReadOnly() && data && data->hasText();
}

// --- Commands ---

bool CodeEditor::ExecuteCmd(int code, std::optional<int> data) {
  switch (code) {
    case SelectAll: selectAll(true); return true;
    case GoToIndentation: goToIndentation(); return true;
    case GoToLine:
      if (!data || *data == -1)
        askForLine();
      else if (*data >= 0)
        goToLine(*data);
      return true;
    case Replace: showReplaceDialog(); return true;
    case FindNext: findNext(); return true;
    case Find: showFindDialog(); return true;
    case BookmarkToggle: toggleBookmark(); return true;
    case BookmarkPrevious: previousBookmark(); return true;
    case BookmarkNext: nextBookmark(); return true;
    case BookmarkClearAll: clearBookmarks(); return true;
    case OpenCompletionList:
    case OpenCallTip: emit assistCommand(code); return true;
    default: break;
  }
  if (commands_.count(code) == 0) return false;
  emit commandRun(code);
  return true;
}

void CodeEditor::goToLine(int line) {
  line = qBound(0, line, qMax(lines() - 1, 0));
  SendScintilla(SCI_ENSUREVISIBLEENFORCEPOLICY, line);
  SendScintilla(SCI_GOTOLINE, line);
  reportSelection();
}

GoToLineDialog* CodeEditor::goToLineDialog() const { return goToLineDialog_; }

FindReplaceDialog* CodeEditor::findReplaceDialog() const { return findDialog_; }

void CodeEditor::askForLine() {
  if (!goToLineDialog_) {
    goToLineDialog_ = new GoToLineDialog(this);
    connect(goToLineDialog_, &GoToLineDialog::lineChosen, this, [this](int line) {
      goToLine(line);
      setFocus();
    });
  }
  int line = 0;
  int index = 0;
  getCursorPosition(&line, &index);
  goToLineDialog_->ask(line, lines());
}

void CodeEditor::goToIndentation() {
  int line = 0;
  int index = 0;
  getCursorPosition(&line, &index);
  SendScintilla(SCI_GOTOPOS, SendScintilla(SCI_GETLINEINDENTPOSITION, line));
}

void CodeEditor::toggleBookmark() {
  int line = 0;
  int index = 0;
  getCursorPosition(&line, &index);
  if (hasBookmark(line))
    markerDelete(line, kBookmarkMarker);
  else
    markerAdd(line, kBookmarkMarker);
}

bool CodeEditor::hasBookmark(int line) const { return (markersAtLine(line) & (1u << kBookmarkMarker)) != 0; }

QList<int> CodeEditor::bookmarkedLines() const {
  QList<int> result;
  for (int line = markerFindNext(0, 1 << kBookmarkMarker); line >= 0;
       line = markerFindNext(line + 1, 1 << kBookmarkMarker))
    result.append(line);
  return result;
}

// Both directions wrap around the ends of the document.
void CodeEditor::nextBookmark() {
  int line = 0;
  int index = 0;
  getCursorPosition(&line, &index);
  int target = markerFindNext(line + 1, 1 << kBookmarkMarker);
  if (target < 0) target = markerFindNext(0, 1 << kBookmarkMarker);
  if (target >= 0) goToLine(target);
}

void CodeEditor::previousBookmark() {
  int line = 0;
  int index = 0;
  getCursorPosition(&line, &index);
  int target = line > 0 ? markerFindPrevious(line - 1, 1 << kBookmarkMarker) : -1;
  if (target < 0) target = markerFindPrevious(lines() - 1, 1 << kBookmarkMarker);
  if (target >= 0) goToLine(target);
}

void CodeEditor::clearBookmarks() { markerDeleteAll(kBookmarkMarker); }

// The mark is found and removed through its marker handles: every caret move
// clears it, and a walk over all lines would make that cost grow with the file.
int CodeEditor::highlightedLine() const {
  if (highlightHandle_ < 0) return -1;
  return static_cast<int>(SendScintilla(SCI_MARKERLINEFROMHANDLE, highlightHandle_));
}

void CodeEditor::setHighlightedLine(int line) {
  if (highlightHandle_ >= 0) {
    SendScintilla(SCI_MARKERDELETEHANDLE, highlightHandle_);
    SendScintilla(SCI_MARKERDELETEHANDLE, highlightArrowHandle_);
    highlightHandle_ = highlightArrowHandle_ = -1;
  }
  if (line < 0 || line >= lines()) return;
  highlightHandle_ = markerAdd(line, kHighlightMarker);
  highlightArrowHandle_ = markerAdd(line, kHighlightArrowMarker);
}

TokenKind CodeEditor::tokenKindAtCaret() const {
  const long caret = caretPosition();
  const long position = caret > 0 ? caret - 1 : 0;
  if (SendScintilla(SCI_GETLENGTH) == 0) return TokenKind::Default;
  // Colouring runs lazily on paint; make sure the caret's text is coloured.
  const long styled = SendScintilla(SCI_GETENDSTYLED);
  if (styled <= position) SendScintilla(SCI_COLOURISE, static_cast<unsigned long>(styled), position + 1);
  const long style = SendScintilla(SCI_GETSTYLEAT, static_cast<unsigned long>(position));
  // Scintilla hands the style byte back sign-extended.
  const TokenKind kind = tokenKindOfStyle(static_cast<int>(style & 0xFF));
  return static_cast<int>(kind) < kTokenKindCount ? kind : TokenKind::Default;
}

bool CodeEditor::lineStartsInBlockComment(int line) const {
  if (line <= 0 || line >= lines()) return false;
  // Colouring runs lazily on paint: the line before must be coloured.
  const long lineStart = SendScintilla(SCI_POSITIONFROMLINE, static_cast<unsigned long>(line));
  const long styled = SendScintilla(SCI_GETENDSTYLED);
  if (styled < lineStart) SendScintilla(SCI_COLOURISE, static_cast<unsigned long>(styled), lineStart);
  auto* fenix = dynamic_cast<FenixLexer*>(lexer());
  return fenix && FenixTokenizer::isInBlockComment(fenix->lineEndState(line - 1));
}

// --- Registered commands ---

void CodeEditor::registerCommand(int number, const QString& name, const QString& description,
                                 const QKeySequence& key) {
  commands_[number] = RegisteredCommand{name, description, key};
}

QString CodeEditor::commandName(int number) const {
  const auto it = commands_.find(number);
  return it == commands_.end() ? QString() : it->second.name;
}

QString CodeEditor::commandDescription(int number) const {
  const auto it = commands_.find(number);
  return it == commands_.end() ? QString() : it->second.description;
}

bool CodeEditor::runRegisteredKey(QKeyEvent* event) {
  const QKeySequence pressed(event->keyCombination());
  for (const auto& [number, command] : commands_) {
    if (!command.key.isEmpty() && command.key == pressed) {
      emit commandRun(number);
      return true;
    }
  }
  if (pressed == QKeySequence(Qt::Key_F3)) {
    findNext();
    return true;
  }
  return false;
}

// --- Events ---

void CodeEditor::keyPressEvent(QKeyEvent* event) {
  emit keyDown(event->key(), event->modifiers());
  if (runRegisteredKey(event)) {
    event->accept();
    return;
  }
  const QString text = event->text();
  const bool shortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // Keys that work the open completion list are not typed characters.
  const bool listKey = completionShown_ && isCompletionShown() && !text.isEmpty() && text.at(0).unicode() < 32;
  if (!text.isEmpty() && !shortcut && !listKey && !isReadOnly()) emit keyPressed(text.at(0).unicode());
  const bool overwriting = overwriteMode();
  quietEdits_.run([&] { QsciScintilla::keyPressEvent(event); });
  noticeCallTipCancelled();
  // Insert switches it without a notice of Scintilla's own.
  if (overwriteMode() != overwriting) emit overwriteModeChanged(overwriteMode());
}

void CodeEditor::inputMethodEvent(QInputMethodEvent* event) {
  quietEdits_.run([&] { QsciScintilla::inputMethodEvent(event); });
}

void CodeEditor::mousePressEvent(QMouseEvent* event) {
  emit mouseDown(event->button(), event->globalPosition().toPoint());
  if (event->button() == Qt::LeftButton && (event->modifiers() & Qt::ControlModifier)) {
    const QPoint at = event->position().toPoint();
    const long position =
        SendScintilla(SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(std::max(at.x(), 0)), static_cast<long>(at.y()));
    if (position >= 0)
      emit linkClicked(static_cast<int>(SendScintilla(SCI_LINEFROMPOSITION, static_cast<unsigned long>(position))),
                       columnOf(position));
  }
  QsciScintilla::mousePressEvent(event);
}

void CodeEditor::contextMenuEvent(QContextMenuEvent* event) {
  if (isSignalConnected(QMetaMethod::fromSignal(&CodeEditor::contextMenuRequested))) {
    emit contextMenuRequested(event->globalPos());
    event->accept();
    return;
  }
  QsciScintilla::contextMenuEvent(event);
}

// Scintilla reports selection changes when it next paints; a move made by the
// program is reported at once, so that what the caller does next (such as
// marking a line) is not undone by the late report.
void CodeEditor::reportSelection() {
  const SelectionRange range = selectionRange();
  if (!lastRange_ || *lastRange_ != range) {
    lastRange_ = range;
    emit selectionRangeChanged(range);
  }
}

// Sent from inside the editor's paint: anything that reacts to it may paint,
// open a window or change another widget, so it runs once the paint is over.
void CodeEditor::onUpdateUi(int updated) {
  // Updates caused by showing or closing the tip itself move no context.
  if (!closingCallTip_) tipContextUpdate_ |= updated & (SC_UPDATE_CONTENT | SC_UPDATE_SELECTION);
  if (std::exchange(updateDue_, true)) return;
  afterNotice_.post([this] { settleUpdate(); });
}

void CodeEditor::settleUpdate() {
  updateDue_ = false;
  const bool tipContextMoved = std::exchange(tipContextUpdate_, 0) != 0;
  reportSelection();
  noticeCallTipCancelled();
  if (callTipShown_ && tipContextMoved) emit callTipContextChanged();
}

namespace {

bool carriesLocalFiles(const QMimeData* data) {
  if (!data || !data->hasUrls()) return false;
  for (const QUrl& url : data->urls())
    if (url.isLocalFile()) return true;
  return false;
}

}  // namespace

void CodeEditor::dragEnterEvent(QDragEnterEvent* event) {
  if (carriesLocalFiles(event->mimeData()))
    event->acceptProposedAction();
  else
    QsciScintilla::dragEnterEvent(event);
}

void CodeEditor::dragMoveEvent(QDragMoveEvent* event) {
  if (carriesLocalFiles(event->mimeData()))
    event->acceptProposedAction();
  else
    QsciScintilla::dragMoveEvent(event);
}

void CodeEditor::dropEvent(QDropEvent* event) {
  if (takeDroppedFiles(event->mimeData()))
    event->acceptProposedAction();
  else
    QsciScintilla::dropEvent(event);
}

bool CodeEditor::takeDroppedFiles(const QMimeData* data) {
  if (!carriesLocalFiles(data)) return false;
  emit filesDropped(data->urls());
  return true;
}
