#pragma once

#include <QString>
#include <QStringList>

class OpenDocumentTexts;

// Reads one source front to back, line by line: from its open document when
// there is one (unsaved text included), otherwise from the file on disk.
// Create a fresh reader for every file and set its filename once.
class cReadFile {
 public:
  explicit cReadFile(const OpenDocumentTexts* openDocuments = nullptr) : openDocuments_(openDocuments) {}

  const QString& filename() const { return filename_; }
  void setFilename(const QString& path);

  // The next line without its line break; the empty text once the end is
  // reached, after which canRead() is false.
  QString getLine();
  // How many lines were delivered so far, as decimal digits.
  QString lineNumber() const { return QString::number(lineCounter_); }
  bool canRead() const { return canRead_; }
  // True when the file could not be read at all.
  bool failed() const { return failed_; }

 private:
  void start();

  const OpenDocumentTexts* openDocuments_;
  QString filename_;
  QStringList lines_;
  bool started_ = false;
  bool canRead_ = false;
  bool failed_ = false;
  qint32 lineCounter_ = 0;
};
