#pragma once

#include <Qsci/qscilexercustom.h>

#include <optional>
#include <vector>

#include "language/EditorLanguage.h"
#include "editor/FenixTokenizer.h"
#include "editor/StyledLines.h"

// Colours a registered language (normally "Fenix") in the editor. Styles are
// the values of TokenKind.
class FenixLexer : public QsciLexerCustom {
  Q_OBJECT

 public:
  explicit FenixLexer(const EditorLanguage& language, QObject* parent = nullptr);

  const char* language() const override { return languageName_.constData(); }
  QString description(int style) const override;
  QColor defaultColor(int style) const override;
  QColor defaultPaper(int style) const override;
  QFont defaultFont(int style) const override;
  void styleText(int start, int end) override;
  void setEditor(QsciScintilla* editor) override;

  // How many lines the colouring has gone through since the lexer was made.
  qint64 linesColoured() const { return linesColoured_; }
  // The tokenizer's state at the end of a line coloured (FenixTokenizer).
  int lineEndState(int line);

  static QColor background();

 private:
  // An edit announced but not yet made: where, and the line count before it.
  struct ComingChange {
    int line;
    long linesBefore;
  };
  struct Run {
    long lastLine;  // the last line coloured
    bool stopped;   // the lines after it are right as they are
  };

  long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
  long restartPosition(long lineStart, long start) const;
  void noteComingChange(int position);
  void settleComingChange();
  bool matchLineCount();
  Run colourLines(long firstLine, long lastLine, long firstPos, long endPos);

  QByteArray languageName_;
  FenixTokenizer tokenizer_;
  std::vector<char> styles_;  // reused between calls
  StyledLines styledLines_;
  // The state each line ended in when last coloured, kept here rather than
  // as Scintilla's line states: Scintilla redraws the whole view for every
  // line state that changes, which is nearly every line of a first colouring.
  std::vector<int> lineEndStates_;
  std::optional<ComingChange> comingChange_;
  QMetaObject::Connection changeNotices_;
  qint64 linesColoured_ = 0;
};
