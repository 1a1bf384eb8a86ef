/*
 * Holds a document's file name, format and clean state, and signals only when a value really
 * changes. load, reload and write all end the same way: they take the format (load and write also
 * the name), remember the exact bytes in disk_, and mark the document clean. Each one changes
 * nothing when reading or writing fails.
 */
#include "editor/TextDocument.h"

#include "base/AtomicFile.h"
#include "base/FileReading.h"

void TextDocument::setFilename(const QString& path) {
  if (path == filename_) return;
  filename_ = path;
  emit filenameChanged(filename_);
}

void TextDocument::setFormat(const SourceFormat& format) {
  if (format == format_) return;
  format_ = format;
  emit formatChanged();
}

void TextDocument::setIsDirty(bool dirty) {
  if (dirty == dirty_) return;
  dirty_ = dirty;
  emit dirtyChanged(dirty_);
}

std::optional<QString> TextDocument::load(const QString& path, QString* error) {
  QByteArray bytes;
  if (!readWholeFile(path, &bytes, error)) return std::nullopt;
  SourceText source = decodeSource(bytes);
  setFormat(source.format);
  setFilename(path);
  disk_.remember(path, bytes);
  setIsDirty(false);
  return std::move(source.text);
}

// The file name stays as it is; only the format, bytes and clean state change.
QString TextDocument::reload(const QByteArray& bytes) {
  SourceText source = decodeSource(bytes);
  setFormat(source.format);
  disk_.remember(filename_, bytes);
  setIsDirty(false);
  return std::move(source.text);
}

bool TextDocument::write(const QString& path, const QString& text, const SourceFormat& format, QString* error) {
  const QByteArray bytes = encodeSource(text, format);
  // The state is updated only after the bytes are on disk.
  if (!writeFileAtomically(path, bytes, error)) return false;
  setFormat(format);
  setFilename(path);
  disk_.remember(path, bytes);
  setIsDirty(false);
  return true;
}
