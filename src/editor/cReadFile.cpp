#include "editor/cReadFile.h"

#include "base/Utf16Search.h"
#include "editor/OpenDocumentTexts.h"
#include "editor/SourceText.h"

void cReadFile::setFilename(const QString& path) {
  filename_ = path;
  canRead_ = true;
}

void cReadFile::start() {
  started_ = true;
  if (openDocuments_) {
    if (auto text = openDocuments_->textOf(filename_)) {
      text_ = std::move(*text);
      editorLines_ = true;
      return;
    }
  }
  if (auto source = readSourceFile(filename_, &error_)) {
    text_ = std::move(source->text);
    return;
  }
  failed_ = true;
}

// Lines end at LF, CR LF or a lone CR.
QStringView cReadFile::nextLine() {
  if (!started_) start();
  // Past the last break, only an editor has one more line; position_ beyond
  // the text marks that it was delivered.
  const bool atEnd = editorLines_ ? position_ > text_.size() : position_ >= text_.size();
  if (!canRead_ || failed_ || atEnd) {
    canRead_ = false;
    return {};
  }
  const char16_t* const text = reinterpret_cast<const char16_t*>(text_.constData());
  const qsizetype size = text_.size();
  const qsizetype begin = position_;
  const qsizetype end = utf16search::find(
      text, begin, size, [](std::uint64_t word) { return utf16search::anyUnitBelow(word, u'\r' + 1); },
      [](char16_t c) { return c == u'\n' || c == u'\r'; });
  position_ = end + 1;
  if (end + 1 < size && text[end] == u'\r' && text[end + 1] == u'\n') ++position_;
  ++lineCounter_;
  return QStringView(text_).sliced(begin, end - begin);
}
