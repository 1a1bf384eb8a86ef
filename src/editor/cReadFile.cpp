#include "editor/cReadFile.h"

#include "editor/OpenDocumentTexts.h"
#include "editor/SourceText.h"
#include "editor/TextLines.h"

void cReadFile::setFilename(const QString& path) {
  filename_ = path;
  canRead_ = true;
}

void cReadFile::start() {
  started_ = true;
  if (openDocuments_) {
    if (const auto text = openDocuments_->textOf(filename_)) {
      // An editor shows one more (empty) line after a final line break.
      lines_ = textlines::editorLines(*text);
      return;
    }
  }
  if (const auto source = readSourceFile(filename_)) {
    lines_ = textlines::fileLines(source->text);
    return;
  }
  failed_ = true;
}

QString cReadFile::getLine() {
  if (!started_) start();
  if (!canRead_ || lineCounter_ >= lines_.size()) {
    canRead_ = false;
    return {};
  }
  return lines_.at(lineCounter_++);
}
