#pragma once

#include <QObject>
#include <QString>
#include <optional>

#include "editor/SourceText.h"

// The file behind a source document: its name, how its bytes are stored
// (encoding, byte order mark, line ends) and whether the text changed since
// it was last loaded or saved. Loading and saving go through here, so the
// stored form is kept byte for byte. The text itself lives in the editor
// view: loading hands it out, saving takes it in.
class TextDocument : public QObject {
  Q_OBJECT
 public:
  using QObject::QObject;

  // Absolute path, or empty for an untitled text.
  const QString& filename() const { return filename_; }
  void setFilename(const QString& path);
  const SourceFormat& format() const { return format_; }
  void setFormat(const SourceFormat& format);
  // Changed since it was last loaded or saved.
  bool IsDirty() const { return dirty_; }
  void setIsDirty(bool dirty);

  // Reads a file and hands out its text; the document takes the file's name
  // and format and is clean. Nothing changes when the file cannot be read.
  std::optional<QString> load(const QString& path, QString* error = nullptr);
  // Writes the text to `path` in the document's format (atomically); the
  // document takes the name and is clean. Nothing changes when it fails.
  bool save(const QString& path, const QString& text, QString* error = nullptr);

 signals:
  void filenameChanged(const QString& path);
  void formatChanged();
  void dirtyChanged(bool dirty);

 private:
  QString filename_;
  SourceFormat format_;
  bool dirty_ = false;
};
