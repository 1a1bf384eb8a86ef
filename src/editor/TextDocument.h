#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <optional>

#include "editor/FileOnDisk.h"
#include "language/SourceText.h"

// The file behind a source document: its name, how its bytes are stored
// (encoding, byte order mark, line ends), what was last read from or written
// to it (to notice changes other programs make), and whether the text changed
// since. Loading and writing go through here, so the stored form is kept byte
// for byte. The text itself lives in the editor view: loading hands it out,
// writing takes it in.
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
  // The file as last read or written here.
  FileOnDisk& disk() { return disk_; }

  // Reads a file and hands out its text; the document takes the file's name,
  // format and bytes and is clean. Nothing changes when it cannot be read.
  std::optional<QString> load(const QString& path, QString* error = nullptr);
  // Takes bytes another program wrote to the file; hands out their text.
  QString reload(const QByteArray& bytes);
  // Writes the text to `path` in `format` (atomically); the document takes
  // the name, format and bytes and is clean. Nothing changes when it fails.
  bool write(const QString& path, const QString& text, const SourceFormat& format, QString* error = nullptr);

 signals:
  void filenameChanged(const QString& path);
  void formatChanged();
  void dirtyChanged(bool dirty);

 private:
  QString filename_;
  SourceFormat format_;
  bool dirty_ = false;
  FileOnDisk disk_;
};
