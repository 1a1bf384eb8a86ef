#pragma once

#include <Qsci/qscilexercustom.h>

#include <vector>

#include "language/EditorLanguage.h"
#include "editor/FenixTokenizer.h"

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

  static QColor background();

 private:
  long send(unsigned int message, unsigned long wParam = 0, long lParam = 0) const;
  long restartPosition(long lineStart, long start) const;

  QByteArray languageName_;
  FenixTokenizer tokenizer_;
  std::vector<char> styles_;  // reused between calls
};
