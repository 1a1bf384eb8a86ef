#include "editor/ui/FenixLexer.h"

#include <Qsci/qsciscintilla.h>

FenixLexer::FenixLexer(const EditorLanguage& language, QObject* parent)
    : QsciLexerCustom(parent), languageName_(language.name.toUtf8()), tokenizer_(language) {}

QColor FenixLexer::background() { return QColor(255, 254, 225); }

// A look-alike style (see splitLongRuns) is described and looks as its token kind.
QString FenixLexer::description(int style) const {
  switch (tokenKindOfStyle(style)) {
    case TokenKind::Default: return tr("Default");
    case TokenKind::Identifier: return tr("Identifier");
    case TokenKind::Keyword: return tr("Keyword");
    case TokenKind::Operator: return tr("Operator");
    case TokenKind::LineComment: return tr("Line comment");
    case TokenKind::BlockComment: return tr("Block comment");
    case TokenKind::String: return tr("String");
    case TokenKind::Number: return tr("Number");
    case TokenKind::Preprocessor: return tr("Preprocessor");
  }
  return {};
}

QColor FenixLexer::defaultColor(int style) const {
  switch (tokenKindOfStyle(style)) {
    case TokenKind::Keyword:
    case TokenKind::Preprocessor: return QColor(82, 17, 0);
    case TokenKind::Operator: return QColor(255, 128, 0);
    case TokenKind::LineComment:
    case TokenKind::BlockComment: return QColor(80, 83, 146);
    case TokenKind::String: return QColor(51, 89, 49);
    case TokenKind::Number: return QColor(130, 65, 130);
    case TokenKind::Default:
    case TokenKind::Identifier: break;
  }
  return QColor(49, 42, 44);
}

QColor FenixLexer::defaultPaper(int) const { return background(); }

QFont FenixLexer::defaultFont(int style) const {
  QFont font(QStringLiteral("Verdana"), 10);
  const TokenKind kind = tokenKindOfStyle(style);
  if (kind == TokenKind::Keyword || kind == TokenKind::Preprocessor) font.setBold(true);
  return font;
}

long FenixLexer::send(unsigned int message, unsigned long wParam, long lParam) const {
  return editor()->SendScintilla(message, wParam, lParam);
}

// Edits are announced before they are made (even while the editor keeps
// its other change notices back); the lines they add show once made.
void FenixLexer::setEditor(QsciScintilla* editor) {
  QObject::disconnect(changeNotices_);
  QsciLexerCustom::setEditor(editor);
  styledLines_ = StyledLines();
  lineEndStates_.clear();
  comingChange_.reset();
  if (!editor) return;
  changeNotices_ = connect(editor, &QsciScintillaBase::SCN_MODIFIED, this,
                           [this](int position, int type, const char*, int, int, int, int, int, int, int) {
                             if (type & (QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE))
                               noteComingChange(position);
                           });
}

void FenixLexer::noteComingChange(int position) {
  settleComingChange();  // the one before is made by now
  comingChange_ = ComingChange{static_cast<int>(send(QsciScintillaBase::SCI_LINEFROMPOSITION, position)),
                               send(QsciScintillaBase::SCI_GETLINECOUNT)};
}

// The lines an edit adds come after its first line, and the lines it takes
// out go from there: the states of the lines after it move along.
void FenixLexer::settleComingChange() {
  if (!comingChange_) return;
  const int line = comingChange_->line;
  const long added = send(QsciScintillaBase::SCI_GETLINECOUNT) - comingChange_->linesBefore;
  comingChange_.reset();
  styledLines_.changed(line, static_cast<int>(added));
  const auto after = static_cast<qsizetype>(qMin<size_t>(line + 1, lineEndStates_.size()));
  if (added > 0)
    lineEndStates_.insert(lineEndStates_.begin() + after, static_cast<size_t>(added), 0);
  else
    lineEndStates_.erase(lineEndStates_.begin() + after,
                         lineEndStates_.begin() + qMin<qsizetype>(after - added, lineEndStates_.size()));
}

// One state a line. A count that does not match (a lexer given a text it did
// not see made) trusts no colour: the text is coloured again from its start.
bool FenixLexer::matchLineCount() {
  settleComingChange();
  const auto lines = static_cast<size_t>(send(QsciScintillaBase::SCI_GETLINECOUNT));
  if (lineEndStates_.size() == lines) return true;
  lineEndStates_.assign(lines, 0);
  styledLines_ = StyledLines();
  send(QsciScintillaBase::SCI_STARTSTYLING, 0);
  return false;
}

int FenixLexer::lineEndState(int line) {
  if (!editor() || line < 0) return 0;
  if (!matchLineCount())
    send(QsciScintillaBase::SCI_COLOURISE, 0, send(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1));
  return static_cast<size_t>(line) < lineEndStates_.size() ? lineEndStates_[line] : 0;
}

// Styles whole lines from the one holding `start`, each starting in the
// state the line before ended in (lineEndStates_), so an edit
// only restyles from its own line; on that line, from the last plain blank
// before the edit when there is one close by. Once past the edited lines, a
// line that ends in the state it ended in before leaves the lines after it
// as they are, as far as they were right (see StyledLines): an edit near the
// top of a long program does not colour it all again.
void FenixLexer::styleText(int start, int end) {
  if (!editor() || end <= start) return;
  if (!matchLineCount()) start = 0;
  const long firstLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
  const long lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
  const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine);
  const long endPos = send(QsciScintillaBase::SCI_POSITIONFROMLINE, lastLine + 1);
  // QScintilla rounds the start down to its line's start; the edit that
  // left the text unstyled is at the editor's end of styling.
  const long edited = qBound<long>(lineStart, send(QsciScintillaBase::SCI_GETENDSTYLED), end);
  styledLines_.colouringStartsAt(static_cast<int>(firstLine));
  Run run = colourLines(firstLine, lastLine, restartPosition(lineStart, edited), endPos);
  while (run.stopped) {
    styledLines_.coloured(static_cast<int>(run.lastLine), true);
    const long resume = styledLines_.consistentEnd();
    const long resumePos = send(QsciScintillaBase::SCI_POSITIONFROMLINE, resume);
    if (resume > lastLine || resumePos < 0) {
      // Everything asked for, and more, is right: the editor need not ask again.
      send(QsciScintillaBase::SCI_STARTSTYLING, resumePos < 0 ? endPos : qMax(resumePos, endPos));
      return;
    }
    run = colourLines(resume, lastLine, resumePos, endPos);
  }
  styledLines_.coloured(static_cast<int>(run.lastLine), false);
}

// Colours from `firstPos` (on `firstLine`) to the end of `lastLine`, or less
// when a line past the edits ends as it ended before. The styles go to the
// editor in one buffer and one call: a call per token would notify and update
// the widget for every token.
FenixLexer::Run FenixLexer::colourLines(long firstLine, long lastLine, long firstPos, long endPos) {
  const Run nothing{firstLine - 1, false};  // claims no line
  if (endPos <= firstPos) return nothing;
  const auto* text = reinterpret_cast<const char*>(
      send(QsciScintillaBase::SCI_GETRANGEPOINTER, firstPos, endPos - firstPos));
  if (!text) return nothing;
  const long lineStart = send(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine);
  styles_.resize(endPos - firstPos);
  char* styles = styles_.data();
  int state = firstLine > 0 ? lineEndStates_[firstLine - 1] : 0;
  long from = firstPos;
  Run run{lastLine, false};
  for (long line = firstLine; line <= lastLine && from < endPos; ++line) {
    const long to = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    const QByteArrayView bytes(text + (from - firstPos), to - from);
    char* lineStyles = styles + (from - firstPos);
    state = from == firstPos && firstPos > lineStart ? tokenizer_.styleRestOfLine(bytes, lineStyles)
                                                     : tokenizer_.styleLine(bytes, state, lineStyles);
    ++linesColoured_;
    const bool mayStop = styledLines_.mayStopAfter(static_cast<int>(line));
    const bool sameEnd = mayStop && lineEndStates_[line] == state;
    lineEndStates_[line] = state;
    from = to;
    if (sameEnd) {
      run = {line, true};
      break;
    }
  }
  send(QsciScintillaBase::SCI_STARTSTYLING, firstPos);
  send(QsciScintillaBase::SCI_SETSTYLINGEX, from - firstPos, reinterpret_cast<long>(styles));
  return run;
}

// Just after a space or tab coloured as plain code before `start`, with a
// non-blank before it on the line: the code there is in no comment or string,
// and no token before it depends on what follows, so colouring can start
// there and a key typed at the end of a long line colours only its end. The
// line's start when there is no such blank near `start`.
long FenixLexer::restartPosition(long lineStart, long start) const {
  constexpr long kSearched = 256;
  const long lowest = qMax(lineStart, start - kSearched);
  const auto isBlank = [this](long position) {
    const long c = send(QsciScintillaBase::SCI_GETCHARAT, position);
    return c == ' ' || c == '\t';
  };
  for (long blank = start - 1; blank > lowest; --blank) {
    if (!isBlank(blank) ||
        tokenKindOfStyle(static_cast<int>(send(QsciScintillaBase::SCI_GETSTYLEAT, blank))) != TokenKind::Default)
      continue;
    for (long before = blank - 1; before >= lowest; --before)
      if (!isBlank(before)) return blank + 1;
    break;
  }
  return lineStart;
}
