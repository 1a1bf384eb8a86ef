#include "editor/FenixLexer.h"

#include <Qsci/qsciscintilla.h>

FenixLexer::FenixLexer(const EditorLanguage& language, QObject* parent)
    : QsciLexerCustom(parent), languageName_(language.name.toUtf8()), tokenizer_(language) {}

QColor FenixLexer::background() { return QColor(255, 254, 225); }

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

QFont FenixLexer::defaultFont(int style) const {
  QFont font(QStringLiteral("Verdana"), 10);
  if (style == static_cast<int>(TokenKind::Keyword) || style == static_cast<int>(TokenKind::Preprocessor))
    font.setBold(true);
  return font;
}

void FenixLexer::styleText(int start, int end) {
  QsciScintilla* sci = editor();
  if (!sci || end <= start) return;
  // Restart at a line start, in the state the previous line ended in.
  int line = static_cast<int>(sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, start));
  const int lastLine = static_cast<int>(sci->SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, end));
  int state = line > 0 ? static_cast<int>(sci->SendScintilla(QsciScintillaBase::SCI_GETLINESTATE, line - 1)) : 0;
  const int firstPos = static_cast<int>(sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  startStyling(firstPos);
  for (; line <= lastLine; ++line) {
    const int from = static_cast<int>(sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    const int to = static_cast<int>(sci->SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line + 1));
    if (to <= from) break;
    // The range call writes a terminating NUL after the text.
    QByteArray bytes(to - from + 1, '\0');
    sci->SendScintilla(QsciScintillaBase::SCI_GETTEXTRANGE, static_cast<long>(from), static_cast<long>(to),
                       bytes.data());
    bytes.chop(1);
    state = tokenizer_.tokenizeLine(bytes, state, [this](qsizetype, qsizetype length, TokenKind kind) {
      setStyling(static_cast<int>(length), static_cast<int>(kind));
    });
    sci->SendScintilla(QsciScintillaBase::SCI_SETLINESTATE, line, state);
  }
}
