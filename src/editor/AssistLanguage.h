#pragma once

#include <QString>
#include <QStringList>

#include "language/FunctionPrototypes.h"
#include "language/Tokenizer.h"

// What completion and call tips know of the language itself, built once and
// shared by every document: the built-in prototypes (Help/functions.lan) and
// the scanner's word splitter over the definition's symbols.
class AssistLanguage {
 public:
  AssistLanguage(const QStringList& symbols, FunctionPrototypes prototypes)
      : tokenizer_(symbols), prototypes_(std::move(prototypes)) {}

  const FunctionPrototypes& prototypes() const { return prototypes_; }

  // The scanner's last token of a text whose control characters count as spaces.
  QString lastWord(QStringView text) const;

 private:
  Tokenizer tokenizer_;
  FunctionPrototypes prototypes_;
};
