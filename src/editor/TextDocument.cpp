#include "editor/TextDocument.h"

void TextDocument::setFilename(const QString& path) {
  if (path == filename_) return;
  filename_ = path;
  emit filenameChanged(filename_);
}

void TextDocument::setFormat(const SourceFormat& format) {
  format_ = format;
  emit formatChanged();
}

void TextDocument::setIsDirty(bool dirty) {
  if (dirty == dirty_) return;
  dirty_ = dirty;
  emit dirtyChanged(dirty_);
}

std::optional<QString> TextDocument::load(const QString& path, QString* error) {
  std::optional<SourceText> source = readSourceFile(path, error);
  if (!source) return std::nullopt;
  setFormat(source->format);
  setFilename(path);
  setIsDirty(false);
  return std::move(source->text);
}

bool TextDocument::save(const QString& path, const QString& text, QString* error) {
  SourceFormat format = format_;
  if (!writeSourceFile(path, text, format, error)) return false;
  if (format != format_) setFormat(format);
  setFilename(path);
  setIsDirty(false);
  return true;
}
