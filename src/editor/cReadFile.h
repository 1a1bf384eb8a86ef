#pragma once

#include <QString>
#include <QStringView>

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
  QString getLine() { return nextLine().toString(); }
  // The same line as a view into the reader's text, valid while the reader
  // lives: a whole program is read without copying a line.
  QStringView nextLine();
  // How many lines were delivered so far, as decimal digits.
  QString lineNumber() const { return QString::number(lineCounter_); }
  bool canRead() const { return canRead_; }
  // True when the file could not be read at all, and why.
  bool failed() const { return failed_; }
  const QString& error() const { return error_; }

 private:
  void start();

  const OpenDocumentTexts* openDocuments_;
  QString filename_;
  QString text_;
  qsizetype position_ = 0;
  // An editor shows one more (empty) line after a final line break; a file
  // read line by line does not.
  bool editorLines_ = false;
  bool started_ = false;
  bool canRead_ = false;
  bool failed_ = false;
  QString error_;
  qint32 lineCounter_ = 0;
};
