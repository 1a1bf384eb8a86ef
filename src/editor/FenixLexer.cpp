/*
 * Colours a QScintilla editor for one EditorLanguage. styleText widens each range to whole lines,
 * has FenixTokenizer write a style byte for every text byte, and stores each line's end state as
 * Scintilla's line state so a later restyle can resume on any line. The description, colour and
 * font methods give each TokenKind style its look, and every style shares one paper colour.
 */
#include "editor/FenixLexer.h"

#include <Qsci/qsciscintilla.h>

FenixLexer::FenixLexer(const EditorLanguage& language, QObject* parent)
    : QsciLexerCustom(parent), languageName_(language.name.toUtf8()), tokenizer_(language) {}

QColor FenixLexer::background() { return QColor(255, 254, 225); }

// The style number is read as a TokenKind, and a number outside the listed kinds gets an empty
// description.
QString FenixLexer::description(int style) const {
  switch (static_cast<TokenKind>(style)) {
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

// Default, Identifier and any style number outside the listed kinds all fall through to the colour
// after the switch.
QColor FenixLexer::defaultColor(int style) const {
  switch (static_cast<TokenKind>(style)) {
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

// Keywords and preprocessor directives are bold; every other style keeps the same face and size.
QFont FenixLexer::defaultFont(int style) const {
  QFont font(QStringLiteral("Verdana"), 10);
  if (style == static_cast<int>(TokenKind::Keyword) || style == static_cast<int>(TokenKind::Preprocessor))
    font.setBold(true);
  return font;
}

long FenixLexer::send(unsigned int message, unsigned long wParam, long lParam) const {
  return editor()->SendScintilla(message, wParam, lParam);
}

// Styles whole lines from the one holding `start`, each starting in the state
// the line before ended in (kept as that line's line state), so an edit only
// restyles from its own line. The styles of the range are gathered in one
// buffer and handed over in one call: a call per token would notify and
// update the widget for every token.
void FenixLexer::styleText(int start, int end) {
  if (!editor() || end <= start) return;
  const long firstLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, start);
  const long lastLine = send(QsciScintillaBase::SCI_LINEFROMPOSITION, end);
  const long firstPos = send(QsciScintillaBase::SCI_POSITIONFROMLINE, firstLine);
  const long endPos = send(QsciScintillaBase::SCI_POSITIONFROMLINE, lastLine + 1);
  if (endPos <= firstPos) return;
  const auto* text = reinterpret_cast<const char*>(
      send(QsciScintillaBase::SCI_GETRANGEPOINTER, firstPos, endPos - firstPos));
  if (!text) return;
  // styles_ is a member, so its capacity is reused from call to call instead of being allocated
  // for each restyle.
  styles_.resize(endPos - firstPos);
  char* styles = styles_.data();
  // Resumes from the state stored on the line before; the document's first line starts in state 0,
  // which is normal code.
  int state = firstLine > 0 ? static_cast<int>(send(QsciScintillaBase::SCI_GETLINESTATE, firstLine - 1)) : 0;
  long from = firstPos;
  for (long line = firstLine; line <= lastLine && from < endPos; ++line) {
    const long to = send(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1);
    const QByteArrayView bytes(text + (from - firstPos), to - from);
    state = tokenizer_.styleLine(bytes, state, styles + (from - firstPos));
    send(QsciScintillaBase::SCI_SETLINESTATE, line, state);
    from = to;
  }
  send(QsciScintillaBase::SCI_STARTSTYLING, firstPos);
  send(QsciScintillaBase::SCI_SETSTYLINGEX, endPos - firstPos, reinterpret_cast<long>(styles));
}
