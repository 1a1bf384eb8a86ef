#pragma once

#include <QString>
#include <QStringList>
#include <functional>

#include "language/FunctionPrototypeFile.h"
#include "language/Tokenizer.h"

// What a source document knows of Fenix beyond its colours, built once and
// shared by every document: the built-in prototypes (Help/functions.lan) for
// call tips, and the scanner's word splitter over the definition's symbols
// for the word before the caret and for telling declarations apart.
class DocumentLanguage {
 public:
  DocumentLanguage(const QStringList& symbols, const FunctionPrototypeFile& prototypes)
      : tokenizer_(symbols), prototypes_(prototypes) {}

  const FunctionPrototypes& prototypes() const { return prototypes_.current(); }

  // The scanner's last token of a text whose control characters count as spaces.
  QString lastWord(QStringView text) const;

  // Whether an edit on this line may have changed a declaration (see
  // DeclarationSection.h).
  bool IsInDeclarationSection(int lineIndex, const std::function<QString(int)>& lineAt,
                              const std::function<bool(int)>& startsInBlockComment) const;

 private:
  Tokenizer tokenizer_;
  const FunctionPrototypeFile& prototypes_;
};
